// The bridge project: alignments, girder-arrangement options, segments and
// supports, with the header values every geometry query starts from.
#pragma once

#include "platform/afx/afx.h"
#include "util/Point.h"

class CLineInfo;
class CLineInfoApp;
class CBeamArrange;
class CSegData;
class CSpanData;
class CJijumData;
class CHDanData;
class CGuardWall;

class CKorvaneData : public CObject {
public:
    CKorvaneData();
    ~CKorvaneData() override;
    CKorvaneData& operator=(const CKorvaneData& obj);

    void Serialize(CArchive& ar) override;

    // --- header ---------------------------------------------------------------
    long MakeSegData(long n);
    double GetStationBridgeStt() const { return m_dStationBridgeStt; }
    double GetLenBridge() const { return m_dLenBridge; }
    double GetStationBridgeEnd() const { return m_dStationBridgeStt + m_dLenBridge; }
    long GetQtyJijum() const { return m_nQtyJigan + 1; }
    void SetQtyJigan(long n) { m_nQtyJigan = n; }
    long GetSizeSpan() const { return m_nQtyJigan; }
    CLineInfo* GetLineByNumber(long n) const;
    CLineInfo* GetLineBase() const;
    CLineInfoApp* GetLineInfoApp() const { return m_pLineInfoApp; }
    CBeamArrange* GetBeamArrange() const { return m_pBeamArrange; }
    BOOL IsRailDesign() const { return m_bRailDesign; }
    void SetStationBridgeStt(double sta);
    void SetLenBridge(double len);
    void SetStaOnJijumByStaBridgeSttChange(double sta);
    void SetDataDefaultAngle();

    // --- supports ---------------------------------------------------------------
    long MakeJijum(long n);
    void SetDataDefaultJijum();
    CJijumData* GetJijum(long n) const;
    double GetStaOnJijum(long n) const;
    CDPoint GetAngOnJijum(long n) const;
    double GetLengthJigan(long n) const;
    double GetStaBridgeMid(long nSeg) const;
    BOOL IsSkew() const;
    double GetRadiusMinTotalBridge() const;
    BOOL IsLineSimpleOne() const { return 0; }
    long GetNumJijumBySta(double sta) const;
    long GetNumJijumByNearest(double sta, double dis) const;

    // --- segments ---------------------------------------------------------------
    long GetQtySeg() const { return static_cast<long>(m_arrSeg.GetSize()); }
    CSegData* GetSegData(long n) const;
    long GetQtySegByJijumInput() const;
    long GetNumJijumBySeg(long nSeg, int bStt) const;
    long GetNumSegByStation(double sta) const;
    CSegData* GetSegDataBySpan(long nSpan) const;
    CSegData* GetSegDataByJijum(long nJijum, long nSide) const;
    CSegData* GetSegDataByStation(double sta) const;
    long GetJijumNumberStt(long nSeg) const;
    long GetJijumNumberEnd(long nSeg) const;
    BOOL GetSegAndSpanByNumberOfJijum(long nJijum, long& nSeg, long& nSpan) const;
    BOOL IsExistBeamBridge() const;

    // --- spans ------------------------------------------------------------------
    long GetSpanNoAtSeg(long nSpan, long& nSeg) const;
    long GetNumberSegBySpanNumber(long nSpan) const;
    CSpanData* GetSpanAtSeg(long nSpan) const;
    CSpanData* GetSpanDataByStation(double sta) const;
    BOOL IsBeamTypeSpan(long nSpan) const;

    // --- support angles -----------------------------------------------------------
    void SetAllJijumAngBy90();
    void SetAllJijumAngWithSttJijum();
    void SetAllJijumAngWithBaseJijumByOffset();
    void SetAllJijumAngWithBaseJijumByDeviation();
    void SetStaAngByBaseJijum(double sta, CDPoint dir);

    // --- cross-section elements of a segment ----------------------------------------
    double GetDisBaseElevation(long seg) const;
    void SetDisBaseElevation(long seg, double d);
    double GetDisBaseElevationRL(long seg) const;
    void SetDisBaseElevationRL(long seg, double d);
    double GetLenRailByLine(long seg, long k) const;
    void SetLengthRailByLine(long seg, long k, double d);
    double GetHeightRail(long seg) const;
    void SetHeightRail(long seg, double d);
    long GetQtyRailNode(long seg) const;
    void SetQtyRailNode(long seg, long n);
    long GetNumRailLine(long seg, long k) const;
    void SetRailLineNumber(long seg, long k, long n);
    double GetSlopeDosang(long seg) const;
    void SetSlopeDosang(long seg, double d);
    double GetHeightDosangUnderTie(long seg) const;
    void SetHeightDosang(long seg, double d);
    BOOL IsLevelFrRoadCenterToEdge(long seg) const;
    void SetLevelFrRoadCenterToEdge(long seg, BOOL b);
    BOOL IsApplyLineSlope(long seg) const;
    void SetApplyLineSlope(long seg, BOOL b);
    long GetQtyHDan(long seg) const;
    void SetQtyHDan(long seg, long n);
    double GetLenHDan(long seg, long i) const;
    void SetLengthHDan(long seg, long i, double d);
    void SetLevelHDan(long seg, long i, BOOL b);
    double GetSlopeHDan(long seg, long i) const;
    void SetSlopeHDan(long seg, long i, double d);
    long GetTypeHDan(long seg, long i) const;
    void SetTypeHDan(long seg, long i, long n);
    BOOL IsVariableLenHDan(long seg, long i) const;
    void SetHDanVariableLen(long seg, long i, BOOL b);
    void SetQtyHDanRoad(long seg, long n);
    void SetLengthHDanRoad(long seg, long i, double d);
    void SetLevelHDanRoad(long seg, long i, BOOL b);
    void SetSlopeHDanRoad(long seg, long i, double d);
    void SetTypeHDanRoad(long seg, long i, long n);
    double GetThickPave(long seg) const;

    BOOL IsLevelHDanApplyLineSlope(long seg, long i) const;
    long GetQtyHDanVariableLen(long seg) const;
    long GetQtyGuardWall(long seg) const;
    CGuardWall* GetGuardWallByHDan(long seg, long i) const;
    void MakeGuardWall(long seg, long n);
    void SetHDanRoad(long seg, long nQty, long nAt);

    CGuardWall* GetGuardWallRoadFootway(long seg, long n) const;
    CGuardWall* GetGuardWallRoadGuardFenceAndCentralWall(long seg, long n) const;
    CGuardWall* GetGuardWallRoadFootwayBlock(long seg, long n) const;
    CGuardWall* GetGuardWallRoadSoundProof(long seg, long n) const;
    CGuardWall* GetGuardWallRoadRetainingWall(long seg, long n) const;
    CGuardWall* GetGuardWallRoadHandRail(long seg, long n) const;
    CGuardWall* GetGuardWallRoadRailDike(long seg, long n) const;
    CGuardWall* GetGuardWallRailGuardFence(long seg, long n) const;
    CGuardWall* GetGuardWallRailDetectGravel(long seg, long n) const;
    CGuardWall* GetGuardWallRailDetectGravel2(long seg, long n) const;
    CGuardWall* GetGuardWallRailFootway(long seg, long n) const;
    CGuardWall* GetGuardWallRailFootwayBlock(long seg, long n) const;
    CGuardWall* GetGuardWallRailHole(long seg, long n) const;
    CGuardWall* GetGuardWallRailHoleFootway(long seg, long n) const;

    long GetQtyHDanRoadFootway(long seg) const;
    long GetQtyHDanRoadFootwayBlock(long seg) const;
    long GetQtyHDanRoadSoundProof(long seg) const;
    long GetQtyHDanRoadRetainingWall(long seg) const;
    long GetQtyHDanRoadHandRail(long seg) const;
    long GetQtyHDanRoadRailDike(long seg) const;
    long GetQtyHDanRoadGuardFence(long seg) const;
    long GetQtyHDanRoadCentralWallFull(long seg) const;
    long GetQtyHDanRoadCentralWallHalf(long seg) const;
    long GetQtyHDanTotalGuardFence(long seg) const;
    long GetQtyHDanRailGuardFence(long seg) const;
    long GetQtyHDanRailDetectGravel(long seg) const;
    long GetQtyHDanRailDetectGravel2(long seg) const;
    long GetQtyHDanRailFootway(long seg) const;
    long GetQtyHDanRailFootwayBlock(long seg) const;
    long GetQtyHDanRailHole(long seg) const;
    long GetQtyHDanRailHoleFootway(long seg) const;
    long GetQtyHDanRailDosangVer(long seg) const;
    long GetQtyHDanRailDosangGravel(long seg) const;

    // --- data ---------------------------------------------------------------------
    CLineInfoApp* m_pLineInfoApp;
    CString m_sNameBridge;
    long m_nReserved;
    long m_nQtyJigan;
    BOOL m_bFixXyBearing;
    int m_nReserved2;
    int m_nTypeAngShoe;
    BOOL m_bTypeAngShoeByJijum;
    BOOL m_bTypeAngShoeFixJijum;
    CWordArray m_arrTypeAngShoe;
    BOOL m_bApplyHeightJongPscSeat;
    BOOL m_bApplyHeightSeatOffset;
    long m_nNumJijumBase;
    long m_nReserved3;
    BOOL m_bRailDesign;
    long m_nNumLineBase;
    int m_nReserved4;
    double m_dReserved1;
    double m_dReserved2;
    double m_dReserved3;
    double m_dDisLevelLeft;
    double m_dDisLevelRight;
    CObArray m_arrSeg;
    CObArray m_arrJijum;
    CBeamArrange* m_pBeamArrange;
    double m_dStationBridgeStt;
    double m_dLenBridge;

    // The version this library writes.
    static constexpr int nArchiveVersion = 7;

private:
    // The support or segment at n; raises CInvalidArgException when n is
    // outside the list (a number the caller must keep in range).
    CJijumData* JijumAt(long n) const;
    CHDanData* HDanAt(long seg) const;
    // The last support number to visit of 0 .. nLast: the span count may
    // exceed the support list (a host's or an archive's value), and supports
    // beyond the list are skipped.
    long LastJijumToVisit(long nLast) const;
    void ResetSearchWindow();
};

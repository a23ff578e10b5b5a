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

// A line across the slab at a support side: the support line, the blockout
// line or the slab end, at the start of a segment (0 to 2; 3 names no line)
// or at its end (4 to 6).
enum TARGET_IN_ONE_SLAB {
    TARGET_STT_JIJUM = 0,
    TARGET_STT_BLOCKOUT = 1,
    TARGET_STT_SLABEND = 2,
    TARGET_END_JIJUM = 4,
    TARGET_END_BLOCKOUT = 5,
    TARGET_END_SLABEND = 6,
};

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
    // Default layout (KorvaneBearing.cpp): the bridge length shared out
    // over the spans (whole millimetres) from the start station, the
    // segment ends' gaps and, unless bKeepGirderEnd keeps a girder side's
    // values, their girder-end distances; each support's default span
    // length less the shoe distances at the segment ends; then the shoe
    // points of every girder on its own alignment (not for a girder-bridge
    // segment when bKeepGirderEnd is set). Nothing happens without a span.
    void SetDataDefaultSpan(BOOL bKeepGirderEnd);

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
    // The first support (of 0 .. m_nQtyJigan - 1) whose station is sta or
    // after it, else m_nQtyJigan; and the support whose station on the
    // support line at offset dis lies nearest to sta, the first on a tie.
    // Both are what a scan of the supports in order finds, whatever order
    // the stations are in (a host may be in the middle of editing them).
    // Within one call of a whole-bridge member (a bridge seat, a girder top,
    // a node list) the supports' stations are read once: while they do not
    // decrease, the lookups of that call search them by halves, which finds
    // the scan's answer; otherwise they scan. Nothing is kept after the call.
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

    // =============================================================================
    // Slab geometry. Stations and offsets in millimetres; vAng is a section or
    // skew direction relative to the base alignment's tangent ((0, 1) square);
    // bLeft nonzero names the left slab edge; nSide 0 is the span ending at a
    // support, 1 the span starting at it; "BySeg" members work at the segment's
    // first support on side 1 (bStt nonzero) or at its last support on side 0.
    // Members that start from a station work at the first support at or
    // beyond it, side 0, or at support 0, side 1, for a station at or before
    // support 0; their segment is the one holding the station. Support,
    // segment and alignment numbers outside their lists raise
    // CInvalidArgException.

    // --- slab plan at supports ----------------------------------------------------
    double GetStaSlabBaseLine(long nJijum, long nSide) const;
    double GetStaSlabBaseLineBySeg(long nSeg, BOOL bStt) const;
    CDPoint GetAngSlabBaseLine(long nJijum, long nSide) const;
    CDPoint GetAngSlabBaseLineBySeg(long nSeg, BOOL bStt) const;
    double GetStaBlockoutBaseLine(long nJijum, long nSide) const;
    // The stored blockout width and height of that side, unsigned.
    double GetWidBlockOutBySeg(long nSeg, BOOL bStt) const;
    double GetHeightBlockOutBySeg(long nSeg, BOOL bStt) const;
    // The alignment a slab edge follows; NULL for a number outside the set.
    CLineInfo* GetLineSlab(long nJijum, long nSide, BOOL bLeft) const;
    // TRUE when a slab edge or a girder of that side follows another
    // alignment than the base.
    BOOL IsExtLineByJijum(long nJijum, long nSide) const;
    BOOL IsExtLine() const;
    BOOL IsExtLine(long nSeg) const;

    // The skew line through a base station meets a slab edge (dDist moves the
    // edge inwards): the station on the edge's alignment, 0 when they do not
    // meet; the direction there relative to that alignment, (0, 1) when they
    // do not meet; the point.
    double GetStaScMatchSlabEdge(double sta, CDPoint vAng, BOOL bLeft, double dDist = 0) const;
    CDPoint GetAngScMatchSlabEdge(double sta, CDPoint vAng, BOOL bLeft) const;
    CDPoint GetXySlabEdge(double sta, CDPoint vAng, BOOL bLeft) const;
    // Distance from the base alignment to a slab edge along the skew line,
    // negative on the left, rounded to 3 decimals.
    double GetDisSlabAct(double sta, CDPoint vAng, BOOL bLeft) const;
    double GetDisSlabLeftAct(double sta, CDPoint vAng) const;
    double GetDisSlabRightAct(double sta, CDPoint vAng) const;
    // Perpendicular offset of the slab-edge point from the base alignment.
    double GetDisSlabVertical(double sta, CDPoint vAng, BOOL bLeft) const;
    // Distance between the two edge points, rounded to 3 decimals.
    double GetWidSlabAct(double sta, CDPoint vAng) const;
    // Middle of the slab along a square line (bSquare) or along the nearest
    // support's skew.
    double GetDisSlabCenFrLineBase(double sta, BOOL bSquare) const;

    // A line moved dMove along the alignment from the support line (carried
    // parallel with bParallel) meets a slab edge of that support side.
    double GetStaScMatchSlabEdgeByMove(long nJijum, long nSide, BOOL bLeft, double dMove, BOOL bParallel) const;
    CDPoint GetAngScMatchSlabEdgeByMove(long nJijum, long nSide, BOOL bLeft, double dMove, BOOL bParallel) const;
    // The same for a TARGET_IN_ONE_SLAB line; any other value gives station 0
    // and direction (0, 1).
    double GetStaScMatchSlabEdgeByTarget(long nJijum, long nSide, long nTarget, BOOL bLeft) const;
    CDPoint GetAngScMatchSlabEdgeByTarget(long nJijum, long nSide, long nTarget, BOOL bLeft) const;
    // Four points of the target line: left, left, right, right.
    void GetXyPlanTarget(long nJijum, long nSide, long nTarget, CDPoint* xyFour) const;
    void GetXyPlanTargetBySeg(long nSeg, long nTarget, CDPoint* xyFour) const;
    // Slab-end corner of one edge, and the slab-end station on that edge.
    CDPoint GetXySlabLeftRight(long nJijum, long nSide, BOOL bLeft) const;
    double GetStaSlabEdgeSlabLine(long nJijum, long nSide, BOOL bLeft) const;
    double GetStaSlabEdgeSlabLineBySeg(long nSeg, BOOL bStt, BOOL bLeft) const;
    // A slab-end corner moved d square to the slab-end chord.
    CDPoint GetXyMoveStraightBySlabEdge(long nJijum, long nSide, BOOL bLeft, double d) const;
    // Where the slab end meets the parallel at offset d of a slab-edge
    // alignment, the base alignment or girder nG's alignment; 0 when they do
    // not meet.
    double GetStaMatchSlabSttEndBySlabLine(long nJijum, long nSide, BOOL bLeft, double d) const;
    double GetStaMatchSlabSttEndByBaseLine(long nJijum, long nSide, double d) const;
    double GetStaMatchSlabSttEndByGirderLine(long nJijum, long nSide, long nG, double d) const;

    // The nearest support's skew carried parallel to sta.
    CDPoint GetAngByOffsetWidth(double sta) const;
    CDPoint GetXyDis(double sta, double dis, CDPoint vAng) const;
    CDPoint GetXyDisOnJijum(long nJijum, double dis) const;
    // The rotation that turns the bridge chord onto the +x axis.
    CDPoint GetXyDirRotateSkvByBridgeSttEndXy() const;
    // Fillet of radius R between the lines through the corner along vDir1 and
    // vDir2: its centre and its touching points on the two lines. 0, with the
    // corner in all three outputs, for a radius within 0.00001 of 0 or lines
    // in the same direction.
    static int GetXyTanOfArc(CDPoint xyCorner, CDPoint vDir1, CDPoint vDir2, double R, CDPoint& xyCen,
                             CDPoint& xyTan1, CDPoint& xyTan2);

    // --- actual element widths and slab upper surface -------------------------------
    // A slab node list: the caller's array of nMaxSlabNode points, (offset
    // along the section line, elevation). Node 0 is the left slab edge, then
    // the right end of each actual element; an element that the base
    // alignment cuts strictly inside is split there by one more node. The
    // list ends after nMaxSlabNode nodes, so it covers at most
    // nMaxSlabNode - 1 actual elements: GetQtyHDanAct never counts more, and
    // elements beyond are left out of the list. nOpt is passed along unused.
    static constexpr long nMaxSlabNode = 30;

    // Actual width of element n along the section line; vRate receives vAng
    // with the width ratio of the element in y. A section line along the
    // tangent (vAng.y 0) crosses no element: 0, and vRate is vAng.
    double GetLenHDanAct(double sta, CDPoint vAng, long n, int nOpt, CDPoint& vRate) const;
    double GetLenHDanAct(double sta, CDPoint vAng, long n, int nOpt = 0) const;
    // Nominal width over the width along the skew line (vAng.y for an
    // element of no width).
    double GetRateHDanAct(double sta, CDPoint vAng, long n) const;
    // Sum of the square actual widths of elements 0 to n - 1, and the offset
    // of the left end of element n.
    double GetLenHDanActSum(double sta, long n) const;
    double GetDisSlabFrCenToHDanLeft(double sta, long n) const;
    // Index of the element that the base alignment splits, or -1.
    long IsSpliteHDanInput(double sta) const;
    long GetQtyHDanAct(double sta) const;
    // Node index of the left end of element n.
    long GetNumSlabNodeAct(double sta, long n, int nOpt = 0) const;
    void GetXySlabUpperAct(double sta, CDPoint vAng, CDPoint* xyNodes, int nOpt = 0) const;
    void GetXySlabUpperAct90(double sta, CDPoint* xyNodes, int nOpt = 0) const;
    void GetXySlabUpperActAngle(double sta, CDPoint vAng, CDPoint* xyNodes, int nOpt = 0) const;
    // Surface point on the vertical at offset dist of the square section, and
    // at distance dist along a skewed section line.
    CDPoint GetXySlabUpperActByDist(double sta, double dist, int nOpt = 0, BOOL bExtend = 0, BOOL bCenEl = 0) const;
    CDPoint GetXySlabUpperActByDistAngle(double sta, double dist, CDPoint vAng, int nOpt = 0) const;
    // Where the line through xy along vDir meets the upper (or lower) surface
    // of the square section or of the section along vAngSec: 1 and xyOut, or
    // 0 with xyOut untouched. Beyond the slab edges the result is the edge
    // node, the end element's line continued (bExtend), or the planned
    // elevation less the pavement at xy.x (bCenEl).
    int GetXySlabUpperActByPointAngle(double sta, CDPoint xy, CDPoint vDir, CDPoint& xyOut, int nOpt = 0,
                                      BOOL bExtend = 0, BOOL bCenEl = 0) const;
    int GetXySlabUpperActAngleByPointAngle(double sta, CDPoint vAngSec, CDPoint xy, CDPoint vDir, CDPoint& xyOut,
                                           int nOpt = 0, BOOL bExtend = 0, BOOL bCenEl = 0) const;
    int GetXySlabLowerActByPointAngle(double sta, CDPoint xy, CDPoint vDir, CDPoint& xyOut, int nOpt = 0,
                                      BOOL bExtend = 0, BOOL bCenEl = 0) const;
    int GetXySlabLowerActAngleByPointAngle(double sta, CDPoint vAngSec, CDPoint xy, CDPoint vDir, CDPoint& xyOut,
                                           int nOpt = 0, BOOL bExtend = 0, BOOL bCenEl = 0) const;
    // Surface node at the left end of element n; (0, 0) beyond the list.
    CDPoint GetXySlabHDanLeft(double sta, CDPoint vAng, long n, int nOpt = 0) const;
    // The node reached by a point dDist in from the left (or right) slab edge:
    // the right (or left) node of the actual element under it, 0 left of the
    // slab and GetQtyHDanAct right of it.
    long GetNumHDanByDist(double sta, CDPoint vAng, double dDist, BOOL bRight) const;
    double GetElMaxSlabUpper(double sta, CDPoint vAng) const;
    double GetElMinSlabUpper(double sta, CDPoint vAng) const;
    // Cross slope of element n (rise per unit width away from the base
    // alignment); nPrev names the element whose level flag counts (-1: n).
    double GetSlopeHDanByStation(double sta, long n, long nPrev = -1) const;
    BOOL IsLeftHDan(long nSeg, long n) const;
    // Elements that take up width changes when none is flagged variable.
    long GetNumHdanVariableLenAutoLeft(long nSeg) const;
    long GetNumHdanVariableLenAutoRight(long nSeg) const;
    int IsVariableLenHdanAuto(long nSeg, long i) const;
    // Length of a barrier element along the bridge, whole millimetres.
    long GetLenGuardWallInSeg(long nSeg, CGuardWall* pWall) const;

    // --- level distances ------------------------------------------------------------
    double GetDisSlabLeftLevelAct(double sta, CDPoint vAng) const;
    // Level distance right of the base alignment along the section line; 0
    // along the tangent (vAng.y 0), where the line crosses no element.
    double GetDisSlabRightLevelAct(double sta, CDPoint vAng) const;
    double GetDisLevelLeft(long nJijum, long nSide, double sta) const;
    double GetDisLevelActShoe(long nJijum, long nSide, double dOff) const;

    // --- track bed and pavement surface ------------------------------------------------
    // A track-bed outline: six section points, [0] = [1] the left foot on the
    // slab surface, [2] and [3] the top corners, [4] = [5] the right foot; all
    // (0, 0) when the segment has no layout or, on a rail track bed, no rail
    // line. A pavement node list is a slab node list (nMaxSlabNode points)
    // whose heights are relative to the base alignment, or to the point at
    // the base-elevation offset, without the planned elevation.
    void GetXyDosangBase(double sta, CDPoint vAng, long n, CDPoint* xySix) const;
    // The outline cut back where the neighbouring track beds overlap it.
    void GetXyDosang(double sta, CDPoint vAng, long n, CDPoint* xySix) const;
    // Where the line through xy with the slope dSlope (vertical for 0) meets
    // the square slab surface; beyond it, the last element's line continued.
    CDPoint GetMatchPavePoint(double sta, CDPoint xy, double dSlope) const;
    // 1 and xyOut where the vertical at offset dDis meets the first track bed
    // it crosses; 0 otherwise.
    int IsMatchDosangByDis(double sta, CDPoint vAng, double dDis, CDPoint& xyOut) const;
    // Track-bed height over the slab at its lower top corner, and the mean
    // over its two corners; 0 for an element that is no track bed.
    double GetHeightDosang(double sta, CDPoint vAng, long n) const;
    double GetHeightDosangAvg(double sta, CDPoint vAng, long n) const;
    // Offset of rail line nLine from the base alignment along the skew line.
    double GetLenRailByLineByCenLine(double sta, CDPoint vAng, long nLine) const;
    void GetXyAsconActByStationWithoutRail(CDPoint* xyNodes, double sta) const;
    // Returns the height of the base alignment over the base-elevation point.
    double GetXyAsconActByStation(CDPoint* xyNodes, double sta) const;
    // Pavement height at offset dis of the square section (held beyond the
    // slab edges), and the elevation there; the skewed form at the station
    // where the skew line reaches dis.
    double GetElAsconActByStationWithoutEL(double sta, double dis) const;
    double GetElAsconActByStation(double sta, double dis) const;
    double GetElAsconActByStation(double sta, double dis, CDPoint vAng) const;

    // --- shoe lines and shoe positions ------------------------------------------------
    // Shoe k of a support side: in a girder-bridge segment the shoe point of
    // girder k, otherwise bearing k counted girder by girder over the side's
    // bearing points. A shoe point of exactly (0, 0) is not yet computed. The
    // shoe line lies GetLenToShoe(nSide) behind the support line on side 0
    // and beyond it on side 1. Sides other than 0 and 1, and girder numbers
    // outside the table where a girder's data is read, raise
    // CInvalidArgException.
    CDPoint GetXyShoe(long nJijum, long nSide, long nShoe) const;
    // Stations of the perpendicular feet of the shoe point and of the
    // girder's stored shoe point on the base alignment; 0 when none.
    double GetStaShoeLineBase(long nJijum, long nSide, long nShoe) const;
    double GetStaGirderLineBase(long nJijum, long nSide, long nG) const;
    // Offset of the shoe from the base alignment; a shoe not yet computed is
    // taken where its girder meets the slab end.
    double GetDisShoeVerticalFrCenLine(long nJijum, long nSide, long nShoe) const;
    CDPoint GetAngBaseLineShoeLine(long nJijum, long nSide) const;
    // Absolute direction of a shoe by the project's shoe-angle type.
    CDPoint GetAngShoe(long nJijum, long nSide, long nShoe) const;
    // Alignment of girder nG; NULL for a girder or alignment number outside
    // its list.
    CLineInfo* GetLineGirder(long nJijum, long nSide, long nG) const;
    BOOL IsSimpleLineAtJijum(long nJijum, long nSide) const;
    long GetGirderSuMax() const;
    long GetQtyGirder(long nSeg) const;
    double GetStationOnJijumShoeByDist(long nJijum, long nSide, double dis) const;
    double GetStationOnJijumByDist(long nJijum, double dis) const;
    double GetStationOnJijumByGirder(long nJijum, long nSide, long nG) const;
    double GetStationOnJijumByOffset(long nJijum, double dSta, double dis) const;
    // Span length on the base alignment less the expansion gaps at its ends;
    // 0 for a span number outside 0 .. m_nQtyJigan - 1.
    double GetLenShoeToShoeOnCenLine(long nSpan) const;
    BOOL IsFixedJijum(long nJijum, BOOL bSide0) const;
    BOOL IsExistFixedJijum() const;
    BOOL IsExistFixShoeInSeg(long nSeg) const;
    // The fixed bearing of the shoe's segment nearest to the shoe; the
    // outputs keep their values when the segment has none.
    void GetIndexNearestFixShoe(long nJijum, long nSide, long nShoe, long& nJijumFix, long& nSideFix,
                                long& nShoeFix) const;
    // The nRow-th support side (from 0) with bearing records; (-1, -1) when
    // there are fewer.
    void GetShoePosByRow(long nRow, long& nJijum, long& nSide) const;
    long GetShoePosByStation(double sta) const;
    long GetNumberBeamByRowShoe(long nRow, long nJijum, long nSide) const;

    // --- longitudinal gradients ---------------------------------------------------------
    // Rise per plan length from xy1 to xy2: the planned profile (bProfile) and
    // the pavement height at each point's offset (bPave) at the stations of
    // their feet on the base alignment (0 where a point has none); 0 with
    // both flags 0 or a zero plan distance. The rate is sqrt(1 + g^2).
    double GetGiulJongByXy(CDPoint xy1, CDPoint xy2, int bProfile, int bPave) const;
    double GetRateJongByXy(CDPoint xy1, CDPoint xy2, int bProfile, int bPave) const;
    // From girder nG's shoe on side 1 of support nJijum to its shoe on side
    // 0 of the next support, with both terms.
    double GetGiulJongByXyShoeCoord(long nJijum, long nG) const;
    double GetRateJongByXyShoeCoord(long nJijum, long nG) const;

    // --- element type texts and default cross-section layouts --------------------------
    CString GetStringTypeHDan(long nSeg, long i, int bSide) const;
    void SetTypeHDanByString(long nSeg, long i, int bSide, CString sName);
    void SetDataDefaultHDanSlab(long nSeg);
    void SetDataDefaultHDanRail(long nSeg);
    // =============================================================================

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

protected:
    // The supports' stations of one call of a whole-bridge member, read on
    // the first lookup by station and dropped when the outermost such call
    // returns (model/CallStations.h).
    class CallStations;

    // A girder number read against the fixed girder table of a support side;
    // CInvalidArgException outside it.
    static long GirderAt(long nG);
    // GetStaMatchSlabSttEndByGirderLine with the found flag, the slab-end
    // corners L and R given: sta is written only when the slab end meets the
    // girder's parallel.
    BOOL FindStaMatchSlabEndByGirderLine(long nJijum, long nSide, long nG, double d, CDPoint L, CDPoint R,
                                         double& sta) const;
    // Gradient from girder nG's shoe point on side 1 of nJijum to its shoe
    // point on side 0 of the next support.
    double GiulJongShoeToShoe(long nJijum, long nG, int bProfile, int bPave) const;

    // The support or segment at n; raises CInvalidArgException when n is
    // outside the list (a number the caller must keep in range).
    CJijumData* JijumAt(long n) const;
    // The cross-section record of segment seg: HDanOf to read it (a segment
    // without one reads as a record without elements), HDanAt to write it
    // (NULL for such a segment, which a writer leaves alone).
    const CHDanData& HDanOf(long seg) const;
    CHDanData* HDanAt(long seg) const;
    // The last support number to visit of 0 .. nLast: the span count may
    // exceed the support list (a host's or an archive's value), and supports
    // beyond the list are skipped.
    long LastJijumToVisit(long nLast) const;
    // The support for a shoe query; CInvalidArgException for a side other
    // than 0 and 1.
    const CJijumData* JijumSideAt(long nJijum, long nSide) const;
    // The base alignment and alignment n; CInvalidArgException when missing.
    const CLineInfo& LineBaseRef() const;
    const CLineInfo& LineRef(long n) const;

private:
    void ResetSearchWindow();

    // The deck section at one station, shared by the members of one call
    // (model/DeckAt.h).
    class DeckAt;
    void SlabUpperNodes(DeckAt& deck, CDPoint vAng, CDPoint* xyNodes, int nOpt) const;
    void SlabUpperNodes90(DeckAt& deck, CDPoint* xy, int nOpt) const;
    void SlabUpperNodesAngle(DeckAt& deck, CDPoint vAng, CDPoint* xy, int nOpt) const;
    void AsconNodesWithoutRail(DeckAt& deck, CDPoint* xy) const;
    double AsconNodes(DeckAt& deck, CDPoint* xy) const;
    double SlabLeftLevel(DeckAt& deck, CDPoint vAng) const;

    // --- track bed helpers -------------------------------------------------------------
    // The element is a track bed of the segment holding sta.
    BOOL IsDosangHDan(double sta, long n) const;
    // The vertical heights of the two top corners over the slab.
    void DosangCornerHeights(double sta, CDPoint vAng, long n, double& h2, double& h3) const;

    // --- shoe line helpers -------------------------------------------------------------
    // Shoes of a support side as GetXyShoe counts them.
    long QtyShoe(long nJijum, long nSide) const;
    // Station where the shoe line of a side crosses the base alignment.
    double StaShoeLine(long nJijum, long nSide) const;

    // --- slab geometry helpers ------------------------------------------------------
    // The support and side a station-based slab query works at.
    void GetJijumSideBySta(double sta, long& nJijum, long& nSide) const;
    // The slab-edge queries at a given support side.
    double StaScMatchSlabEdgeAt(long nJijum, long nSide, double sta, CDPoint vAng, BOOL bLeft, double dDist) const;
    CDPoint AngScMatchSlabEdgeAt(long nJijum, long nSide, double sta, CDPoint vAng, BOOL bLeft) const;
    CDPoint XySlabEdgeAt(long nJijum, long nSide, double sta, CDPoint vAng, BOOL bLeft) const;
    // Elements of a segment that exist, whatever the stored count says.
    long QtyHDanIn(long nSeg) const;
    // The surface point of the ByPointAngle members, every node lowered by
    // dDrop.
    int SlabSurfaceByPointAngle(double sta, CDPoint vAngSec, CDPoint xy, CDPoint vDir, CDPoint& xyOut, int nOpt,
                                BOOL bExtend, BOOL bCenEl, double dDrop) const;
};

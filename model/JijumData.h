// CJijumData: one support (abutment or pier): type, name, station and angle,
// and per side (0 the span ending at the support, 1 the span starting at it)
// the distances from the support line to the shoe line, up to 40 girders with
// their line, offset and shoe point, up to 30 bearing points per girder, the
// blockout, the slab edges and a list of bearing records.
#pragma once

#include "model/ObjArray.h"
#include "platform/afx/afx.h"
#include "platform/bearing/BearingData.h"
#include "util/Point.h"

class CJijumData : public CObject {
public:
    static constexpr int nVersion = 5;
    static constexpr long nMaxGirder = 40;   // girders per side
    static constexpr long nMaxBearing = 30;  // bearings per girder
    // Fewest bytes of a block: version 0 without bearing records.
    static constexpr ULONGLONG nMinArchiveBytes = 2045;

    CJijumData();
    ~CJijumData() override;
    CJijumData& operator=(const CJijumData& src);

    void Serialize(CArchive& ar) override;

    double GetSta() const { return m_dStation; }
    // (cos, sin) of the support angle.
    CDPoint GetAng() const;
    // Distances behind the support line (side 0) are negative.
    double GetLenUgan(long nSide) const;
    double GetLenSlabToGirder(long nSide) const;
    double GetLenGirderToShoe(long nSide) const;
    double GetWidBlockOut(long nSide) const;
    double GetHeightBlockOut(long nSide) const { return m_dHeightBlockOut[nSide]; }
    // Gap + slab end to girder end + girder end to shoe, as stored.
    double GetLenToShoe(long nSide) const;
    BOOL IsOffsetGirderShoeLine(long nSide) const { return m_bOffsetGirderShoeLine[nSide]; }
    long GetQtyGirder(long nSide) const { return m_nQtyGirder[nSide]; }
    long GetNumLine(long nSide, long nGirder) const { return m_nNumLine[nSide][nGirder]; }
    double GetDisGirderFrLine(long nSide, long nGirder) const { return m_dDisGirderFrLine[nSide][nGirder]; }
    double GetDisSlabFrLine(long nSide, BOOL bLeft) const;
    double GetDisExtLine(BOOL bLeft) const { return bLeft ? m_dDisExtLineLeft : m_dDisExtLineRight; }

    // Girders and bearings that exist, whatever the stored counts say.
    long GetQtyGirderInTable(long nSide) const;
    long GetQtyBearingInTable(long nSide, long nGirder) const;

    BOOL IsTypeJijumBeamBreakTwo() const { return m_nTypeJijum == 0; }
    BOOL IsTypeJijumBeamBreakOne() const { return m_nTypeJijum == 1; }
    BOOL IsTypeJijumBeamSingleStt() const { return m_nTypeJijum == 2; }
    BOOL IsTypeJijumBeamSingleEnd() const { return m_nTypeJijum == 3; }
    BOOL IsTypeJijumSlabBreakTwo() const { return m_nTypeJijum == 5; }
    // Type 4 counts as continuous, like type 1.
    BOOL IsTypeJijumBreak() const { return m_nTypeJijum != 1 && m_nTypeJijum != 4; }
    BOOL IsExpJoint() const { return m_nTypeJijum == 2 || m_nTypeJijum == 3 || m_nTypeJijum == 5; }
    BOOL IsAbut() const { return m_nKindJijum == 0; }
    BOOL IsPier() const { return m_nKindJijum == 1; }
    BOOL IsBeamTypeGirder(long nSide) const;
    BOOL IsTypeTwoShoeJong() const;
    // Every spacing of consecutive girder offsets equals the one before it.
    BOOL IsSameDisGirder(long nSide) const;
    // Of the girders on alignment 0, the one with the smallest absolute offset.
    long GetNumberGirderNearestToRoadCenter(long nSide) const;

    long GetSizeBearing(long nSide) const;
    long MakeBearing(long nSide, long n);
    CBearingData* GetBearing(long nSide, long i) const;
    // Over both sides in turn, side 0 first.
    CBearingData* GetBearing(long i) const;

    void SetDataDefaultJijum(long nSide);
    void SetDataDefaultJijumForRail(long nSide);

    long m_nTypeJijum;
    CString m_sNameJijum;
    long m_nKindJijum;
    long m_nTypeBeam[2];
    double m_dReservedJijum1, m_dReservedJijum2, m_dReservedJijum3, m_dReservedJijum4;
    double m_dLenJiganDefault;
    double m_dStation;
    double m_dAngle;
    double m_dLenUgan[2];
    double m_dReservedJijum5[2];
    double m_dLenSlabToGirder[2];
    double m_dLenGirderToShoe[2];
    long m_bOffsetGirderShoeLine[2];
    CDPoint m_xyShoe[2][nMaxGirder];
    long m_nQtyBearing[2][nMaxGirder];
    CDPoint m_xyBearing[2][nMaxGirder][nMaxBearing];
    double m_dDisBearing[2][nMaxGirder][nMaxBearing];
    double m_dWidBlockOut[2];
    double m_dHeightBlockOut[2];
    double m_dAngShoeLine[2];
    double m_dHeightSeatOffset[2];
    long m_nQtyGirder[2];
    long m_nNumLine[2][nMaxGirder];
    double m_dDisGirderFrLine[2][nMaxGirder];
    long m_nNumLineSlabLeft[2];
    double m_dDisSlabLeft[2];
    long m_nNumLineSlabRight[2];
    double m_dDisSlabRight[2];
    double m_dDisExtLineLeft, m_dDisExtLineRight;
    long m_nReservedJijum1[2];
    double m_dReservedJijum6[2], m_dReservedJijum7[2], m_dReservedJijum8[2], m_dReservedJijum9[2],
        m_dReservedJijum10[2], m_dReservedJijum11[2];
    CObArray m_arrBearing[2];  // CBearingData*, owned

private:
    void SetDataDefaultSide(long nSide, long nQty, double dSpacing, double dFirst, double dDisSlab);
};

extern template long MakeObjArray<CBearingData>(long n, CObArray& arr);
extern template long CopyObjArray<CBearingData>(CObArray& target, const CObArray& source);
extern template void SerializeObjArray<CBearingData>(CArchive& ar, CObArray& arr);

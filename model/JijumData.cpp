#include "model/JijumData.h"

#include <cmath>

#include "model/RecordFields.h"

// The header declares these instantiations extern, so files that include it do not generate them;
// without the definitions here the program would not link.
template long MakeObjArray<CBearingData>(long n, CObArray& arr);
template long CopyObjArray<CBearingData>(CObArray& target, const CObArray& source);
template void SerializeObjArray<CBearingData>(CArchive& ar, CObArray& arr);

// Type -1 matches none of the single-type tests, yet IsTypeJijumBreak accepts it, since that
// excludes just 1 and 4. Kind 0 makes a new support an abutment. The support angle and both shoe
// line angles start at 90 degrees.
CJijumData::CJijumData()
    : m_nTypeJijum(-1), m_nKindJijum(0), m_nTypeBeam{}, m_dReservedJijum1(0), m_dReservedJijum2(0),
      m_dReservedJijum3(0), m_dReservedJijum4(0), m_dLenJiganDefault(0), m_dStation(0), m_dAngle(90),
      m_dLenUgan{}, m_dReservedJijum5{}, m_dLenSlabToGirder{}, m_dLenGirderToShoe{},
      m_bOffsetGirderShoeLine{1, 1}, m_nQtyBearing{}, m_dDisBearing{}, m_dWidBlockOut{}, m_dHeightBlockOut{},
      m_dAngShoeLine{90, 90}, m_dHeightSeatOffset{}, m_nQtyGirder{}, m_nNumLine{}, m_dDisGirderFrLine{},
      m_nNumLineSlabLeft{}, m_dDisSlabLeft{}, m_nNumLineSlabRight{}, m_dDisSlabRight{}, m_dDisExtLineLeft(0),
      m_dDisExtLineRight(0), m_nReservedJijum1{}, m_dReservedJijum6{}, m_dReservedJijum7{}, m_dReservedJijum8{},
      m_dReservedJijum9{}, m_dReservedJijum10{}, m_dReservedJijum11{}
{
}

// The lists hold plain pointers, so each side's records must be released explicitly.
CJijumData::~CJijumData()
{
    for (CObArray& arr : m_arrBearing)
        MakeObjArray<CBearingData>(0, arr);
}

// Copies member by member, so a new member must be added here as well as in the constructor and
// Serialize.
CJijumData& CJijumData::operator=(const CJijumData& src)
{
    if (this == &src)
        return *this;
    m_nTypeJijum = src.m_nTypeJijum;
    m_sNameJijum = src.m_sNameJijum;
    m_nKindJijum = src.m_nKindJijum;
    CopyArray(m_nTypeBeam, src.m_nTypeBeam);
    m_dReservedJijum1 = src.m_dReservedJijum1;
    m_dReservedJijum2 = src.m_dReservedJijum2;
    m_dReservedJijum3 = src.m_dReservedJijum3;
    m_dReservedJijum4 = src.m_dReservedJijum4;
    m_dLenJiganDefault = src.m_dLenJiganDefault;
    m_dStation = src.m_dStation;
    m_dAngle = src.m_dAngle;
    CopyArray(m_dLenUgan, src.m_dLenUgan);
    CopyArray(m_dReservedJijum5, src.m_dReservedJijum5);
    CopyArray(m_dLenSlabToGirder, src.m_dLenSlabToGirder);
    CopyArray(m_dLenGirderToShoe, src.m_dLenGirderToShoe);
    CopyArray(m_bOffsetGirderShoeLine, src.m_bOffsetGirderShoeLine);
    CopyArray(m_xyShoe, src.m_xyShoe);
    CopyArray(m_nQtyBearing, src.m_nQtyBearing);
    CopyArray(m_xyBearing, src.m_xyBearing);
    CopyArray(m_dDisBearing, src.m_dDisBearing);
    CopyArray(m_dWidBlockOut, src.m_dWidBlockOut);
    CopyArray(m_dHeightBlockOut, src.m_dHeightBlockOut);
    CopyArray(m_dAngShoeLine, src.m_dAngShoeLine);
    CopyArray(m_dHeightSeatOffset, src.m_dHeightSeatOffset);
    CopyArray(m_nQtyGirder, src.m_nQtyGirder);
    CopyArray(m_nNumLine, src.m_nNumLine);
    CopyArray(m_dDisGirderFrLine, src.m_dDisGirderFrLine);
    CopyArray(m_nNumLineSlabLeft, src.m_nNumLineSlabLeft);
    CopyArray(m_dDisSlabLeft, src.m_dDisSlabLeft);
    CopyArray(m_nNumLineSlabRight, src.m_nNumLineSlabRight);
    CopyArray(m_dDisSlabRight, src.m_dDisSlabRight);
    m_dDisExtLineLeft = src.m_dDisExtLineLeft;
    m_dDisExtLineRight = src.m_dDisExtLineRight;
    CopyArray(m_nReservedJijum1, src.m_nReservedJijum1);
    CopyArray(m_dReservedJijum6, src.m_dReservedJijum6);
    CopyArray(m_dReservedJijum7, src.m_dReservedJijum7);
    CopyArray(m_dReservedJijum8, src.m_dReservedJijum8);
    CopyArray(m_dReservedJijum9, src.m_dReservedJijum9);
    CopyArray(m_dReservedJijum10, src.m_dReservedJijum10);
    CopyArray(m_dReservedJijum11, src.m_dReservedJijum11);
    for (int s = 0; s < 2; ++s)
        CopyObjArray<CBearingData>(m_arrBearing[s], src.m_arrBearing[s]);
    return *this;
}

void CJijumData::Serialize(CArchive& ar)
{
    const BOOL bStoring = ar.IsStoring();
    int version = nVersion;
    ArchiveFields(ar, version);
    ArchiveFields(ar, m_nTypeJijum, m_sNameJijum, m_dLenJiganDefault, m_dStation, m_dAngle, m_nKindJijum);
    ArchiveFields(ar, m_dReservedJijum1, m_dReservedJijum2, m_dReservedJijum3, m_dReservedJijum4);
    ArchiveFields(ar, m_dDisExtLineLeft, m_dDisExtLineRight);

    // Older blocks hold fewer girders, and fewer bearings per girder.
    const long nGirder = (bStoring || version > 2) ? nMaxGirder : 30;
    const long nBearing = (bStoring || version > 3) ? nMaxBearing : 5;
    for (int s = 0; s < 2; ++s) {
        ArchiveFields(ar, m_nTypeBeam[s], m_dWidBlockOut[s], m_dHeightBlockOut[s], m_dAngShoeLine[s]);
        if (bStoring || version >= 5)
            ArchiveFields(ar, m_dHeightSeatOffset[s]);
        ArchiveFields(ar, m_dLenUgan[s]);
        if (bStoring || version >= 1)
            ArchiveFields(ar, m_dReservedJijum5[s]);
        ArchiveFields(ar, m_dLenSlabToGirder[s], m_dLenGirderToShoe[s]);

        ArchiveFields(ar, m_bOffsetGirderShoeLine[s], m_nQtyGirder[s], m_nNumLineSlabLeft[s],
                      m_nNumLineSlabRight[s], m_dDisSlabLeft[s], m_dDisSlabRight[s], m_nReservedJijum1[s]);
        ArchiveFields(ar, m_dReservedJijum6[s], m_dReservedJijum7[s], m_dReservedJijum8[s], m_dReservedJijum9[s],
                      m_dReservedJijum10[s], m_dReservedJijum11[s]);

        for (long k = 0; k < nGirder; ++k) {
            ArchiveFields(ar, m_nNumLine[s][k], m_dDisGirderFrLine[s][k], m_xyShoe[s][k]);
            if (!bStoring && version < 2)
                continue;
            ArchiveFields(ar, m_nQtyBearing[s][k]);
            // x, y and offset of each bearing, as one table.
            CDPoint* xy = m_xyBearing[s][k];
            double* dis = m_dDisBearing[s][k];
            if (bStoring) {
                ar.WriteDoubleRecords<3>(static_cast<size_t>(nBearing), [&](size_t b, double* v) {
                    v[0] = xy[b].x;
                    v[1] = xy[b].y;
                    v[2] = dis[b];
                });
            } else {
                ar.ReadDoubleRecords<3>(static_cast<size_t>(nBearing), [&](size_t b, const double* v) {
                    xy[b] = CDPoint(v[0], v[1]);
                    dis[b] = v[2];
                });
            }
        }
        SerializeObjArray<CBearingData>(ar, m_arrBearing[s]);
    }

    // Blocks without bearing points: one bearing per girder at its shoe.
    if (!bStoring && version <= 1) {
        for (int s = 0; s < 2; ++s) {
            for (long k = 0; k < 30; ++k) {
                m_nQtyBearing[s][k] = 1;
                m_xyBearing[s][k][0] = m_xyShoe[s][k];
                m_dDisBearing[s][k][0] = 0;
            }
        }
    }
}

// The default angle of 90 degrees gives (0, 1), within rounding.
CDPoint CJijumData::GetAng() const
{
    const double a = ToRadian(m_dAngle);
    return CDPoint(std::cos(a), std::sin(a));
}

// Lengths are stored without regard to side, and the sign is applied on reading: a stored 50 gives
// -50 on side 0 and 50 on side 1.
double CJijumData::GetLenUgan(long nSide) const { return nSide == 0 ? -m_dLenUgan[0] : m_dLenUgan[nSide]; }

double CJijumData::GetLenSlabToGirder(long nSide) const
{
    return nSide == 0 ? -m_dLenSlabToGirder[0] : m_dLenSlabToGirder[nSide];
}

double CJijumData::GetLenGirderToShoe(long nSide) const
{
    return nSide == 0 ? -m_dLenGirderToShoe[0] : m_dLenGirderToShoe[nSide];
}

double CJijumData::GetWidBlockOut(long nSide) const
{
    return nSide == 0 ? -m_dWidBlockOut[0] : m_dWidBlockOut[nSide];
}

// Adds the stored lengths without the side 0 sign change, so 50, 100 and 300 give 450 on either
// side. A caller that needs a direction must apply the sign itself.
double CJijumData::GetLenToShoe(long nSide) const
{
    return m_dLenUgan[nSide] + m_dLenSlabToGirder[nSide] + m_dLenGirderToShoe[nSide];
}

double CJijumData::GetDisSlabFrLine(long nSide, BOOL bLeft) const
{
    return bLeft ? m_dDisSlabLeft[nSide] : m_dDisSlabRight[nSide];
}

long CJijumData::GetQtyGirderInTable(long nSide) const { return ClampCount(m_nQtyGirder[nSide], nMaxGirder); }

// Limits the bearing count alone; nGirder indexes the table directly and must be from 0 to 39.
long CJijumData::GetQtyBearingInTable(long nSide, long nGirder) const
{
    return ClampCount(m_nQtyBearing[nSide][nGirder], nMaxBearing);
}

BOOL CJijumData::IsBeamTypeGirder(long nSide) const
{
    return IsTypeJijumBreak() && m_nTypeBeam[nSide] >= 0 && m_nTypeBeam[nSide] <= 2;
}

// Looks at the bearing record lists, not at the bearing points or their counts in m_nQtyBearing.
BOOL CJijumData::IsTypeTwoShoeJong() const
{
    return IsTypeJijumBreak() && GetSizeBearing(0) > 0 && GetSizeBearing(1) > 0;
}

// Compares each spacing with the one before it, to a tolerance of 1e-5, so small differences may
// add up along the row. Offsets -4600, -2300, 0, 2300 give 2300 throughout and pass. Two girders
// or fewer have no second spacing to differ.
BOOL CJijumData::IsSameDisGirder(long nSide) const
{
    const long nQty = GetQtyGirderInTable(nSide);
    if (nQty <= 2)
        return TRUE;
    const double* dis = m_dDisGirderFrLine[nSide];
    double dPrev = dis[1] - dis[0];
    for (long k = 2; k < nQty; ++k) {
        const double dCur = dis[k] - dis[k - 1];
        if (!Compare(dCur, dPrev, "=", 1e-5))
            return FALSE;
        dPrev = dCur;
    }
    return TRUE;
}

long CJijumData::GetNumberGirderNearestToRoadCenter(long nSide) const
{
    long nFound = -1;
    for (long k = 0; k < GetQtyGirderInTable(nSide); ++k) {
        if (m_nNumLine[nSide][k] != 0)
            continue;
        if (nFound < 0 || std::fabs(m_dDisGirderFrLine[nSide][k]) < std::fabs(m_dDisGirderFrLine[nSide][nFound]))
            nFound = k;
    }
    return nFound < 0 ? 0 : nFound;
}

long CJijumData::GetSizeBearing(long nSide) const { return static_cast<long>(m_arrBearing[nSide].GetSize()); }

// The result is 1 whatever MakeObjArray returns.
long CJijumData::MakeBearing(long nSide, long n)
{
    MakeObjArray<CBearingData>(n, m_arrBearing[nSide]);
    return 1;
}

// An index outside the list gives NULL, so callers must test the result. The record stays owned by
// the list.
CBearingData* CJijumData::GetBearing(long nSide, long i) const
{
    if (i < 0 || i >= GetSizeBearing(nSide))
        return NULL;
    return static_cast<CBearingData*>(m_arrBearing[nSide].GetAt(i));
}

// With 5 records on side 0, index 7 is record 2 of side 1. An index past both lists gives NULL
// through the two-argument form.
CBearingData* CJijumData::GetBearing(long i) const
{
    if (i < 0)
        return NULL;
    if (i < GetSizeBearing(0))
        return GetBearing(0, i);
    return GetBearing(1, i - GetSizeBearing(0));
}

void CJijumData::SetDataDefaultSide(long nSide, long nQty, double dSpacing, double dFirst, double dDisSlab)
{
    m_nQtyGirder[nSide] = nQty;
    for (long k = 0; k < nQty; ++k) {
        m_nNumLine[nSide][k] = 0;
        m_dDisGirderFrLine[nSide][k] = k * dSpacing + dFirst;
    }
    m_nNumLineSlabLeft[nSide] = 0;
    m_nNumLineSlabRight[nSide] = 0;
    m_dDisSlabLeft[nSide] = -dDisSlab;
    m_dDisSlabRight[nSide] = dDisSlab;
    MakeBearing(nSide, nQty);
}

// The first offset centres the row: four spacings of 2300 span 9200, so the girders run from -4600
// to 4600, and the slab extends 1400 beyond them.
void CJijumData::SetDataDefaultJijum(long nSide) { SetDataDefaultSide(nSide, 5, 2300, -4600, 6000); }

// Five spacings of 1600 span 8000, hence the start at -4000; the slab extends 1450 beyond the
// outer girders.
void CJijumData::SetDataDefaultJijumForRail(long nSide) { SetDataDefaultSide(nSide, 6, 1600, -4000, 5450); }

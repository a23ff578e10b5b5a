// Shoe lines of the support sides: shoe points and their stations, the
// direction of the shoe line and of each shoe, fixed bearings, girder counts
// and alignments at the supports, and the lookups from a bearing-table row or
// a station to a support side.
#include <cmath>

#include "model/JijumData.h"
#include "model/KorvaneData.h"
#include "model/SegData.h"
#include "platform/alignment/LineInfo.h"
#include "platform/bearing/BearingData.h"
#include "util/PlaneGeometry.h"

namespace {

// The unit vector from p to t; the zero vector when they coincide.
CDPoint Towards(const CDPoint& p, const CDPoint& t)
{
    // Coinciding points would divide by zero, so they give the zero vector, which GetAngShoe
    // passes on as no direction.
    const CDPoint d = t - p;
    const double len = d.GetLength();
    return len == 0 ? CDPoint(0, 0) : d * (1 / len);
}

// One fixed bearing is enough to make the side fixed; empty entries in the list are skipped.
BOOL HasFixedBearing(const CJijumData& J, long nSide)
{
    for (long i = 0; i < J.GetSizeBearing(nSide); ++i) {
        const CBearingData* pB = J.GetBearing(nSide, i);
        if (pB && pB->m_nTypeFix == CBearingData::TYPE_FIX)
            return TRUE;
    }
    return FALSE;
}

}  // namespace

// --- helpers --------------------------------------------------------------------------

long CKorvaneData::GirderAt(long nG)
{
    // Throws on a number outside the fixed-size girder arrays and otherwise hands it back, so the
    // call can stand inside a subscript. It does not compare with the girders actually present.
    if (nG < 0 || nG >= CJijumData::nMaxGirder)
        AfxThrowInvalidArgException();
    return nG;
}

const CJijumData* CKorvaneData::JijumSideAt(long nJijum, long nSide) const
{
    // The side indexes arrays of two, so any other value throws before the support is looked up.
    if (nSide != 0 && nSide != 1)
        AfxThrowInvalidArgException();
    return JijumAt(nJijum);
}

// A beam bridge has one shoe per girder; otherwise the bearings of all girders are added, so two
// girders with two bearings each give 4. GetXyShoe numbers the shoes in the same way.
long CKorvaneData::QtyShoe(long nJijum, long nSide) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    const CSegData* pSeg = GetSegDataByJijum(nJijum, nSide);
    if (!pSeg)
        return 0;
    const long nGirder = pJ->GetQtyGirderInTable(nSide);
    if (pSeg->IsBeamBridge())
        return nGirder;
    long n = 0;
    for (long g = 0; g < nGirder; ++g)
        n += pJ->GetQtyBearingInTable(nSide, g);
    return n;
}

// Side 0 lies before the support and side 1 after it: for station 100000 and a distance of 500 the
// lines are at 99500 and 100500.
double CKorvaneData::StaShoeLine(long nJijum, long nSide) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    const double d = pJ->GetLenToShoe(nSide);
    return pJ->GetSta() + (nSide == 0 ? -d : d);
}

// --- shoe points and stations -----------------------------------------------------------

CDPoint CKorvaneData::GetXyShoe(long nJijum, long nSide, long nShoe) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    const CSegData* pSeg = GetSegDataByJijum(nJijum, nSide);
    if (!pSeg || nShoe < 0)
        return CDPoint(0, 0);
    const long nGirder = pJ->GetQtyGirderInTable(nSide);
    if (pSeg->IsBeamBridge())
        return nShoe < CJijumData::nMaxGirder ? pJ->m_xyShoe[nSide][nShoe] : CDPoint(0, 0);
    // Shoes are numbered on from girder to girder, so the bearings of each girder passed are taken
    // off. With 2 and 3 bearings, shoe 3 becomes bearing 1 of girder 1. A number past the last
    // bearing ends at (0, 0), which stands for no shoe.
    for (long g = 0; g < nGirder; ++g) {
        const long nBearing = pJ->GetQtyBearingInTable(nSide, g);
        if (nShoe < nBearing)
            return pJ->m_xyBearing[nSide][g][nShoe];
        nShoe -= nBearing;
    }
    return CDPoint(0, 0);
}

double CKorvaneData::GetStaShoeLineBase(long nJijum, long nSide, long nShoe) const
{
    double sta = 0;
    // A shoe point with no perpendicular foot on the base alignment gives station 0.
    return LineBaseRef().GetStationMatchVerticalByXy(GetXyShoe(nJijum, nSide, nShoe), sta) ? sta : 0;
}

double CKorvaneData::GetStaGirderLineBase(long nJijum, long nSide, long nG) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    if (nG < 0 || nG >= CJijumData::nMaxGirder)
        return 0;
    double sta = 0;
    // Reads the girder's shoe point directly whatever the bridge type, where GetStaShoeLineBase
    // goes through the shoe numbering.
    return LineBaseRef().GetStationMatchVerticalByXy(pJ->m_xyShoe[nSide][nG], sta) ? sta : 0;
}

double CKorvaneData::GetDisShoeVerticalFrCenLine(long nJijum, long nSide, long nShoe) const
{
    CDPoint P = GetXyShoe(nJijum, nSide, nShoe);
    // A point of (0, 0) counts as not set. The position is then built from the girder's own
    // alignment and offset, with nShoe taken as a girder number, so one outside the girder arrays
    // throws.
    if (P.x == 0 && P.y == 0) {
        const CJijumData* pJ = JijumAt(nJijum);
        const long nG = GirderAt(nShoe);
        const CLineInfo& line = LineRef(pJ->m_nNumLine[nSide][nG]);
        P = line.GetXyLineDis(GetStaMatchSlabSttEndByGirderLine(nJijum, nSide, nG, 0),
                              pJ->m_dDisGirderFrLine[nSide][nG]);
    }
    return LineBaseRef().GetDisMatchVerticalByXy(P);
}

double CKorvaneData::GetStationOnJijumShoeByDist(long nJijum, long nSide, double dis) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    // The stored angle is in degrees and becomes a unit vector: 90 gives (0, 1). The line starts
    // at the shoe line's station, not at the support's.
    const double a = ToRadian(pJ->m_dAngShoeLine[nSide]);
    return LineBaseRef().GetStationByScInLine(StaShoeLine(nJijum, nSide), dis, CDPoint(std::cos(a), std::sin(a)));
}

double CKorvaneData::GetStationOnJijumByDist(long nJijum, double dis) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    return LineBaseRef().GetStationByScInLine(pJ->GetSta(), dis, pJ->GetAng());
}

double CKorvaneData::GetStationOnJijumByGirder(long nJijum, long nSide, long nG) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    // Called only for its range check, which has to come before the arrays are indexed.
    GirderAt(nG);
    const CLineInfo& base = LineBaseRef();
    const double off = pJ->m_dDisGirderFrLine[nSide][nG];
    const double s = base.GetStationByScInLine(pJ->GetSta(), off, pJ->GetAng());
    const long nLine = pJ->m_nNumLine[nSide][nG];
    // The offset is measured from the girder's own alignment, so s is the final answer only when
    // that is the base alignment. Otherwise the point is found from the other alignment and
    // brought back to a base station.
    if (nLine == m_nNumLineBase)
        return s;
    const CDPoint P = base.GetXyMatchLineDis(pJ->GetSta(), pJ->GetAng(), &LineRef(nLine), off);
    double sta = 0;
    // With no such point, or no foot on the base alignment, the simpler station s is returned
    // instead.
    if ((P.x == 0 && P.y == 0) || !base.GetStationMatchVerticalByXy(P, sta))
        return s;
    return sta;
}

double CKorvaneData::GetStationOnJijumByOffset(long nJijum, double dSta, double dis) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    const CLineInfo& base = LineBaseRef();
    // The shifted line starts at dSta from the support, and its direction is derived for that
    // station from the support's angle.
    const double s2 = pJ->GetSta() + dSta;
    return base.GetStationByScInLine(s2, dis, base.GetAngleByOffset(pJ->GetSta(), s2, pJ->GetAng()));
}

double CKorvaneData::GetLenShoeToShoeOnCenLine(long nSpan) const
{
    if (nSpan < 0 || nSpan >= m_nQtyJigan)
        return 0;
    const CJijumData* pA = JijumAt(nSpan);
    const CJijumData* pB = JijumAt(nSpan + 1);
    // The shoe distances are taken from side 1 of the starting support and side 0 of the ending
    // one. Supports at 0 and 40000 with distances 600 and 400 give 39000.
    return pB->GetSta() - pA->GetSta() - (pA->m_dLenUgan[1] + pB->m_dLenUgan[0]);
}

// --- directions ----------------------------------------------------------------------------

CDPoint CKorvaneData::GetAngBaseLineShoeLine(long nJijum, long nSide) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    // Without the offset flag the shoe line takes the support's direction unchanged; with it the
    // direction is derived for the shoe line's own station.
    if (pJ->m_bOffsetGirderShoeLine[nSide] == 0)
        return pJ->GetAng();
    return LineBaseRef().GetAngleByOffset(pJ->GetSta(), StaShoeLine(nJijum, nSide), pJ->GetAng());
}

// Picks a direction type in a fixed order, each step overriding the one before: the common type,
// the span's own type, type 1 at a fixed support, and type 0 where types 2 and 3 would have no
// fixed bearing to refer to.
CDPoint CKorvaneData::GetAngShoe(long nJijum, long nSide, long nShoe) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    const CLineInfo& base = LineBaseRef();
    const CDPoint vShoeLine = GetAngBaseLineShoeLine(nJijum, nSide);
    // Starts from the station of shoe 0 and goes along the shoe line by the girder's offset, so az
    // is the base alignment's azimuth near this shoe. nShoe serves as the girder number here and
    // must lie within the girder arrays.
    const double staG = base.GetStationByScInLine(GetStaShoeLineBase(nJijum, nSide, 0),
                                                  pJ->m_dDisGirderFrLine[nSide][GirderAt(nShoe)], vShoeLine);
    const CDPoint az = base.GetAngleAzimuth(staG);

    long nType = m_nTypeAngShoe;
    if (m_bTypeAngShoeByJijum) {
        // The types are stored per span: side 1 begins span nJijum and side 0 ends the span
        // before, so support 3 reads entry 2 on side 0 and entry 3 on side 1. An index outside the
        // array keeps the common type.
        const long i = nSide == 1 ? nJijum : nJijum - 1;
        if (i >= 0 && i < m_arrTypeAngShoe.GetSize())
            nType = m_arrTypeAngShoe.GetAt(i);
    }
    if (m_bTypeAngShoeFixJijum && IsFixedJijum(nJijum, nSide == 0))
        nType = 1;
    if ((nType == 2 || nType == 3) && !IsExistFixedJijum())
        nType = 0;

    const CDPoint P = GetXyShoe(nJijum, nSide, nShoe);
    switch (nType) {
    case 0:
        return az;
    case 1:
        return az.Rotate(vShoeLine).Rotate90();
    case 2:
    case 3: {
        // Set to zero first, because GetIndexNearestFixShoe leaves its outputs alone when it finds
        // no fixed bearing.
        long jFix = 0, sideFix = 0, nFix = 0;
        GetIndexNearestFixShoe(nJijum, nSide, nShoe, jFix, sideFix, nFix);
        const CDPoint F = GetXyShoe(jFix, sideFix, nFix);
        // Type 2 points at the nearest fixed shoe from another support. On the fixed support
        // itself it is square to the line towards that shoe, and the fixed shoe gets the zero
        // vector.
        if (nType == 2) {
            if (jFix != nJijum)
                return Towards(P, F);
            return IsSameXy(F, P) ? CDPoint(0, 0) : Towards(P, F).Rotate90();
        }
        if (jFix == nJijum)
            return Towards(P, F);
        const long nQty = QtyShoe(jFix, sideFix);
        if (nQty == 0)
            return CDPoint(0, 0);
        // Type 3 points at the shoe of the same number on the fixed side, limited to the last one
        // there: shoe 4 against a side with 3 shoes uses shoe 2.
        return Towards(P, GetXyShoe(jFix, sideFix, nShoe < nQty ? nShoe : nQty - 1));
    }
    case 4: {
        // Side 0 belongs to the span behind the support and side 1 to the span ahead. Both ends of
        // a span thus get the same direction, from its start shoe to its end shoe.
        const long j1 = nSide == 0 ? nJijum - 1 : nJijum;
        const long j2 = j1 + 1;
        if (!GetJijum(j1) || !GetJijum(j2))
            return CDPoint(0, 0);
        return Towards(GetXyShoe(j1, 1, nShoe), GetXyShoe(j2, 0, nShoe));
    }
    default:
        return CDPoint(0, 0);
    }
}

// --- girders at the supports ----------------------------------------------------------------

CLineInfo* CKorvaneData::GetLineGirder(long nJijum, long nSide, long nG) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    // Returns NULL for a girder number out of range, where GirderAt would throw.
    if (nG < 0 || nG >= CJijumData::nMaxGirder)
        return NULL;
    return GetLineByNumber(pJ->m_nNumLine[nSide][nG]);
}

BOOL CKorvaneData::IsSimpleLineAtJijum(long nJijum, long nSide) const
{
    // True when both slab edges and each girder on this side follow one alignment; without girders
    // the two edges decide alone.
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    const long nLeft = pJ->m_nNumLineSlabLeft[nSide];
    if (pJ->m_nNumLineSlabRight[nSide] != nLeft)
        return FALSE;
    for (long k = 0; k < pJ->GetQtyGirderInTable(nSide); ++k)
        if (pJ->m_nNumLine[nSide][k] != nLeft)
            return FALSE;
    return TRUE;
}

long CKorvaneData::GetGirderSuMax() const
{
    long nMax = 0;
    for (long j = 0; j < static_cast<long>(m_arrJijum.GetSize()); ++j) {
        const CJijumData* pJ = GetJijum(j);
        if (!pJ)
            continue;
        for (long s = 0; s < 2; ++s)
            if (pJ->GetQtyGirderInTable(s) > nMax)
                nMax = pJ->GetQtyGirderInTable(s);
    }
    return nMax;
}

long CKorvaneData::GetQtyGirder(long nSeg) const
{
    // Side 1 of the segment's first support carries the girders of its first span, and their
    // number stands for the segment.
    return JijumAt(GetSegData(nSeg)->m_nJijumStt)->GetQtyGirderInTable(1);
}

// --- fixed bearings ---------------------------------------------------------------------------

BOOL CKorvaneData::IsFixedJijum(long nJijum, BOOL bSide0) const
{
    // The flag runs opposite to the side number: TRUE asks for side 0.
    return HasFixedBearing(*JijumAt(nJijum), bSide0 ? 0 : 1);
}

BOOL CKorvaneData::IsExistFixedJijum() const
{
    for (long j = 0; j <= LastJijumToVisit(m_nQtyJigan); ++j) {
        const CJijumData* pJ = GetJijum(j);
        if (pJ && (HasFixedBearing(*pJ, 0) || HasFixedBearing(*pJ, 1)))
            return TRUE;
    }
    return FALSE;
}

BOOL CKorvaneData::IsExistFixShoeInSeg(long nSeg) const
{
    const CSegData* pSeg = GetSegData(nSeg);
    const long nLast = LastJijumToVisit(pSeg->m_nJijumEnd);
    for (long j = pSeg->m_nJijumStt < 0 ? 0 : pSeg->m_nJijumStt; j <= nLast; ++j) {
        const CJijumData* pJ = GetJijum(j);
        if (!pJ)
            continue;
        // Side 0 of the first support and side 1 of the last lie outside the segment, so fixed
        // bearings there do not count.
        if (j != pSeg->m_nJijumStt && HasFixedBearing(*pJ, 0))
            return TRUE;
        if (j != pSeg->m_nJijumEnd && HasFixedBearing(*pJ, 1))
            return TRUE;
    }
    return FALSE;
}

void CKorvaneData::GetIndexNearestFixShoe(long nJijum, long nSide, long nShoe, long& nJijumFix, long& nSideFix,
                                          long& nShoeFix) const
{
    const CSegData* pSeg = GetSegDataByJijum(nJijum, nSide);
    if (!pSeg)
        return;
    const CDPoint P = GetXyShoe(nJijum, nSide, nShoe);
    bool bFound = false;
    double dMin = 0;
    const long nLast = LastJijumToVisit(pSeg->m_nJijumEnd);
    for (long j = pSeg->m_nJijumStt < 0 ? 0 : pSeg->m_nJijumStt; j <= nLast; ++j) {
        const CJijumData* pJ = GetJijum(j);
        if (!pJ)
            continue;
        for (long s = 0; s < 2; ++s) {
            if ((s == 0 && j == pSeg->m_nJijumStt) || (s == 1 && j == pSeg->m_nJijumEnd))
                continue;
            for (long b = 0; b < pJ->GetSizeBearing(s); ++b) {
                const CBearingData* pB = pJ->GetBearing(s, b);
                if (!pB || pB->m_nTypeFix != CBearingData::TYPE_FIX)
                    continue;
                // The bearing's list index is used as its shoe number, so the list must follow the
                // order in which GetXyShoe counts.
                const double d = (GetXyShoe(j, s, b) - P).GetLength();
                // bFound lets the first candidate through while dMin is still 0. Equal distances
                // keep the earlier one, so the lower support wins, then side 0.
                if (!bFound || d < dMin) {
                    bFound = true;
                    dMin = d;
                    nJijumFix = j;
                    nSideFix = s;
                    nShoeFix = b;
                }
            }
        }
    }
}

// --- lookups --------------------------------------------------------------------------------------

void CKorvaneData::GetShoePosByRow(long nRow, long& nJijum, long& nSide) const
{
    long nCount = 0;
    for (long j = 0; j <= LastJijumToVisit(m_nQtyJigan); ++j) {
        const CJijumData* pJ = GetJijum(j);
        if (!pJ)
            continue;
        for (long s = 0; s < 2; ++s) {
            if (pJ->GetSizeBearing(s) == 0)
                continue;
            // A row is a support side that has bearings, counted from 0. If support 0 has them on
            // side 1 only and support 1 on both sides, row 2 is side 1 of support 1. A row past
            // the end gives -1 for both outputs.
            if (nCount++ == nRow) {
                nJijum = j;
                nSide = s;
                return;
            }
        }
    }
    nJijum = -1;
    nSide = -1;
}

long CKorvaneData::GetShoePosByStation(double sta) const
{
    const long j = GetNumJijumByNearest(sta, 0);
    const CJijumData* pJ = JijumAt(j);
    // Only the side is returned, or -1; the station has to match that of the side's shoe 0 within
    // 0.00001.
    for (long s = 0; s < 2; ++s)
        if (pJ->GetSizeBearing(s) > 0 && Compare(sta, GetStaShoeLineBase(j, s, 0), "=", 0.00001))
            return s;
    return -1;
}

long CKorvaneData::GetNumberBeamByRowShoe(long nRow, long nJijum, long nSide) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    long nSum = 0;
    for (long g = 0; g < pJ->GetQtyGirderInTable(nSide); ++g) {
        // nRow counts the bearings of this side from 0. With 2 bearings on each girder, row 2 is
        // not below the first sum of 2 but is below 4, so it belongs to girder 1.
        nSum += pJ->GetQtyBearingInTable(nSide, g);
        if (nSum > nRow)
            return g;
    }
    return -1;
}

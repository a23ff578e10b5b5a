// Default spans and shoe points of a new layout, shoe points from the girder
// lines, and the plan coordinates of every bearing of the bridge.
#include <cmath>

#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/KorvaneData.h"
#include "model/SegData.h"
#include "platform/alignment/LineInfo.h"
#include "util/Rounding.h"

namespace {

// Both coordinates must be exactly 0 for a point to count as unset, so (0, 12.5) counts as set.
BOOL IsUnset(const CDPoint& P) { return P.x == 0 && P.y == 0; }

// Default end distances of a segment end: the expansion gap, and unless the
// girder ends are kept, slab end to girder end and girder end to shoe.
// Returns the distance from the support line to the shoe line.
double SetDefaultEndDistances(CJijumData& J, long nSide, BOOL bKeepGirderEnd)
{
    J.m_dLenUgan[nSide] = 100;
    // The 50 and 450 are skipped only when this side has a beam-type girder and the caller keeps
    // girder ends; the gap above is reset either way.
    if (!J.IsBeamTypeGirder(nSide) || !bKeepGirderEnd) {
        J.m_dLenSlabToGirder[nSide] = 50;
        J.m_dLenGirderToShoe[nSide] = 450;
    }
    // The length is read after the writes, so it includes the new gap together with either the
    // defaults or the kept distances.
    return J.GetLenToShoe(nSide);
}

}  // namespace

// --- default spans ----------------------------------------------------------------------

void CKorvaneData::SetDataDefaultSpan(BOOL bKeepGirderEnd)
{
    // Without a span there is no span length to share out.
    if (m_nQtyJigan < 1)
        return;
    // Stations advance by this rounded length: a bridge of 100000 over 3 spans gives L = 33333 and
    // jijum stations at 0, 33333, 66666 and 99999 from the start.
    const double L = Round(m_dLenBridge / m_nQtyJigan, 0);
    // The running station is not reset per segment, so each segment continues where the one before
    // it ended.
    double sta = m_dStationBridgeStt;
    for (long n = 0; n < GetQtySeg(); ++n) {
        const CSegData* pSeg = GetSegData(n);
        const long nQtySpan = pSeg->m_nQtySpan;
        for (long i = 0; i < nQtySpan; ++i) {
            CJijumData* pJ = GetJijum(pSeg->m_nJijumStt + i);
            CJijumData* pK = GetJijum(pSeg->m_nJijumStt + i + 1);
            if (pJ) {
                // The jijum at the start of a span stores that span's length. The first span of a
                // segment then loses the end distance on side 1 of its own jijum, the last span
                // the one on side 0 of the next jijum, and a single span loses both. With L =
                // 40000 and 600 at each end, a single span keeps 38800.
                pJ->m_dLenJiganDefault = L;
                pJ->m_dStation = sta;
                if (i == 0)
                    pJ->m_dLenJiganDefault -= SetDefaultEndDistances(*pJ, 1, bKeepGirderEnd);
                if (i == nQtySpan - 1 && pK)
                    pJ->m_dLenJiganDefault -= SetDefaultEndDistances(*pK, 0, bKeepGirderEnd);
            }
            // The station advances even when pJ is missing, so later jijums are not shifted.
            sta += L;
            // Writing the far jijum here gives the segment's last jijum a station, which no span
            // of this segment would set as its start.
            if (pK)
                pK->m_dStation = sta;
        }
        // With girder ends kept, a beam bridge also keeps its present shoe points.
        if (pSeg->IsBeamBridge() && bKeepGirderEnd)
            continue;
        const long nFirst = pSeg->m_nJijumStt < 0 ? 0 : pSeg->m_nJijumStt;
        for (long j = nFirst; j <= LastJijumToVisit(pSeg->m_nJijumEnd); ++j) {
            CJijumData* pJ = GetJijum(j);
            if (!pJ)
                continue;
            // Only the segment's start jijum is handled on side 1; the others are handled on side
            // 0.
            const long nSide = j == pSeg->m_nJijumStt ? 1 : 0;
            for (long g = 0; g < pJ->GetQtyGirderInTable(nSide); ++g) {
                const CLineInfo* pLine = GetLineByNumber(pJ->m_nNumLine[nSide][g]);
                if (!pLine)
                    continue;
                // The same offset picks the station on the shoe line and the distance from the
                // girder line, so the two must stay paired.
                const double d = pJ->m_dDisGirderFrLine[nSide][g];
                pJ->m_xyShoe[nSide][g] = pLine->GetXyLineDis(GetStationOnJijumShoeByDist(j, nSide, d), d);
            }
        }
    }
}

// --- shoe points by girder lines ----------------------------------------------------------

void CKorvaneApp::CalculateShoeByLineSide(long nJijum, long nSide, long nOther, BOOL bOnlyUnset,
                                          BOOL bSkipGirderJoints)
{
    CJijumData* pJ = GetJijum(nJijum);
    const CJijumData* pOther = GetJijum(nOther);
    if (!pJ || !pOther)
        return;
    // A girder joint needs beam-type girders on both facing sides: nSide here and the opposite
    // side at nOther.
    const BOOL bGirderJoint = pJ->IsBeamTypeGirder(nSide) && pOther->IsBeamTypeGirder(1 - nSide);
    if (bSkipGirderJoints && bGirderJoint)
        return;
    const CDPoint dir = GetAngBaseLineShoeLine(nJijum, nSide);
    for (long k = 0; k < pJ->GetQtyGirderInTable(nSide); ++k) {
        // In this mode a shoe that already has coordinates is preserved, and only points at (0, 0)
        // are filled.
        if (bOnlyUnset && !IsUnset(pJ->m_xyShoe[nSide][k]))
            continue;
        const long nLine = pJ->m_nNumLine[nSide][k];
        const double o = pJ->m_dDisGirderFrLine[nSide][k];
        // A shoe on the base line uses the station found at its own offset. For another line, the
        // shoe line is taken from its station at offset 0 along dir and matched with that line at
        // offset o. If the line number is not found, the shoe keeps its old point.
        if (nLine == m_nNumLineBase) {
            pJ->m_xyShoe[nSide][k] = m_pLineInfoApp->GetXyLineDis(GetStationOnJijumShoeByDist(nJijum, nSide, o), o);
        } else if (const CLineInfo* pLine = GetLineByNumber(nLine)) {
            pJ->m_xyShoe[nSide][k] =
                m_pLineInfoApp->GetXyMatchLineDis(GetStationOnJijumShoeByDist(nJijum, nSide, 0), dir, pLine, o);
        }
    }
}

void CKorvaneApp::CalculateShoeCoordinateByLine(BOOL bOnlyUnset, BOOL bSkipGirderJoints)
{
    for (long i = 0; i <= LastJijumToVisit(m_nQtyJigan); ++i) {
        const CJijumData* pJ = GetJijum(i);
        if (!pJ)
            continue;
        // Type 2 has no side 0 to calculate. Side 0 pairs with the jijum before it and side 1 with
        // the one after it.
        if (pJ->m_nTypeJijum != 2) {
            if (i == 0)
                continue;
            CalculateShoeByLineSide(i, 0, i - 1, bOnlyUnset, bSkipGirderJoints);
        }
        // Between the bridge ends, types 0 and 5 get both sides, type 2 only side 1 and other
        // types only side 0. The bound on i keeps i + 1 within the bridge.
        const long t = pJ->m_nTypeJijum;
        if ((t == 0 || t == 2 || t == 5) && i < m_nQtyJigan)
            CalculateShoeByLineSide(i, 1, i + 1, bOnlyUnset, bSkipGirderJoints);
    }
}

// Tests only the first shoe at the two bridge ends, side 1 at the start and side 0 at the end. One
// set point is enough for 1, and a missing jijum counts as unset.
BOOL CKorvaneApp::IsCalculatedShoeCoordinateByLine() const
{
    const CJijumData* pFirst = GetJijum(0);
    const CJijumData* pLast = GetJijum(m_nQtyJigan);
    const BOOL bFirstUnset = !pFirst || IsUnset(pFirst->m_xyShoe[1][0]);
    const BOOL bLastUnset = !pLast || IsUnset(pLast->m_xyShoe[0][0]);
    return bFirstUnset && bLastUnset ? 0 : 1;
}

long CKorvaneApp::GetNumberShoeNearestToToadCenter(long nJijum, long nSide) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    long nBest = 0;
    double dBest = 0;
    for (long i = 0; i < pJ->GetSizeBearing(nSide); ++i) {
        const double d = std::fabs(m_pLineInfoApp->GetDisMatchVerticalByXy(GetXyShoe(nJijum, nSide, i)));
        // The first shoe seeds the search, and the strict comparison keeps the lower index on a
        // tie. An empty row returns 0, the same as when shoe 0 is nearest.
        if (i == 0 || d < dBest) {
            dBest = d;
            nBest = i;
        }
    }
    return nBest;
}

// --- bearing coordinates ------------------------------------------------------------------

void CKorvaneApp::SetBearingCoordinatesSide(const CSegData& seg, long nJijum, long nSide)
{
    CJijumData* pJ = GetJijum(nJijum);
    if (!pJ)
        return;
    const long nQty = pJ->GetQtyGirderInTable(nSide);
    if (nQty == 0) {
        pJ->MakeBearing(nSide, 0);
        return;
    }
    // Beam bridges copy each shoe point to bearing 0, so the shoe points must be current first.
    // This precedes the fixed-coordinate check, which therefore does not hold back beam bridges.
    if (seg.IsBeamBridge()) {
        for (long k = 0; k < nQty; ++k)
            pJ->m_xyBearing[nSide][k][0] = pJ->m_xyShoe[nSide][k];
        return;
    }
    if (m_bFixXyBearing)
        return;
    const CLineInfo& base = LineBaseRef();
    const CDPoint dir = GetAngBaseLineShoeLine(nJijum, nSide);
    const double sta = GetStationOnJijumShoeByDist(nJijum, nSide, 0);
    for (long k = 0; k < nQty; ++k) {
        const long nLine = pJ->m_nNumLine[nSide][k];
        // The base line is taken by address so that the comparison below can choose its own
        // calculation.
        const CLineInfo* pLine = nLine == m_nNumLineBase ? &base : GetLineByNumber(nLine);
        if (!pLine)
            continue;
        for (long b = 0; b < pJ->GetQtyBearingInTable(nSide, k); ++b) {
            // The two offsets add up to the distance from the line: a girder at -400 with a
            // bearing at 1200 gives 800.
            const double dist = pJ->m_dDisBearing[nSide][k][b] + pJ->m_dDisGirderFrLine[nSide][k];
            pJ->m_xyBearing[nSide][k][b] = pLine == &base ? base.GetXyLineDisByAng(sta, dist, dir)
                                                          : base.GetXyMatchLineDis(sta, dir, pLine, dist);
        }
    }
}

void CKorvaneApp::SetShoeCoordinatesTotalBridge()
{
    for (long n = 0; n < GetQtySeg(); ++n) {
        const CSegData& seg = *GetSegData(n);
        const long nFirst = seg.m_nJijumStt < 0 ? 0 : seg.m_nJijumStt;
        for (long j = nFirst; j <= LastJijumToVisit(seg.m_nJijumEnd); ++j) {
            // A segment leaves out side 0 at its start and side 1 at its end. Where two segments
            // share a jijum, the earlier one fills side 0 and the later one side 1.
            if (j != seg.m_nJijumStt)
                SetBearingCoordinatesSide(seg, j, 0);
            if (j != seg.m_nJijumEnd)
                SetBearingCoordinatesSide(seg, j, 1);
        }
    }
}

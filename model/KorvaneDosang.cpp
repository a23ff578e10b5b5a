// Track beds and pavement on the deck: the outline of a track bed with the
// rail cant, cut back by its neighbours, its height, rail-line offsets, and
// the pavement surface as a node list and as heights and elevations at an
// offset.
#include <algorithm>
#include <cmath>

#include "model/CallStations.h"
#include "model/DeckAt.h"
#include "model/GuardWall.h"
#include "model/HDanData.h"
#include "model/KorvaneData.h"
#include "platform/alignment/LineInfo.h"
#include "util/PlaneGeometry.h"

namespace {

// Works in cross sections where x is the offset from the centre line and y the height; kSquare
// serves both as the square section direction and as the vertical inside a section.
// GetXyDosangBase sets a bed's six outline points on the slab surface, GetXyDosang trims them
// against its neighbours, and the height and hit queries read the trimmed outline. The pavement
// takes its own path: AsconNodesWithoutRail walks the deck elements from the left edge into nodes,
// AsconNodes shifts them to the base elevation offset, and the elevation queries interpolate
// between them. Callers own the buffers, six points for an outline and kMaxNode for a node list.
const CDPoint kSquare(0, 1);
constexpr long kMaxNode = CKorvaneData::nMaxSlabNode;
constexpr int kSix = 6;

// The nearest of the points where a cut segment meets the outlines of the
// neighbouring track beds: a crossing of the slope or of the top.
struct DosangCut {
    bool bFound = false;
    bool bTop = false;
    double dBest = 0;
    CDPoint xy;

    void Offer(const CDPoint& from, const CDPoint& at, bool bTopTest)
    {
        const double d = (from - at).GetLength();
        // Hits on the slope and on the top are both measured from the same top corner, so their
        // distances compare directly. The comparison is strict: of two hits at equal distance the
        // first one offered keeps its point.
        if (!bFound || d < dBest) {
            bFound = true;
            dBest = d;
            xy = at;
            if (!bTopTest)
                bTop = false;
        }
        if (bTopTest)
            bTop = true;
    }
};

}  // namespace

// --- helpers ------------------------------------------------------------------------------

BOOL CKorvaneData::IsDosangHDan(double sta, long n) const
{
    const long seg = GetNumSegByStation(sta);
    if (!HDanAt(seg))
        return FALSE;
    const CGuardWall* pWall = GetGuardWallByHDan(seg, n);
    return pWall && pWall->IsTypeHDanRailTotalDosang();
}

// Drops a vertical from each top corner of the trimmed outline to the pavement; slope 0 asks
// GetMatchPavePoint for the vertical. The results are plain lengths and carry no sign.
void CKorvaneData::DosangCornerHeights(double sta, CDPoint vAng, long n, double& h2, double& h3) const
{
    CDPoint six[kSix];
    GetXyDosang(sta, vAng, n, six);
    h2 = (six[2] - GetMatchPavePoint(sta, six[2], 0)).GetLength();
    h3 = (six[3] - GetMatchPavePoint(sta, six[3], 0)).GetLength();
}

// --- track-bed outline -----------------------------------------------------------------------

void CKorvaneData::GetXyDosangBase(double sta, CDPoint vAng, long n, CDPoint* six) const
{
    if (!six)
        return;
    // Point order: 0 and 1 are the left foot, 2 and 3 the top corners, 4 and 5 the right foot.
    // Clearing first means that a station without deck data, or a rail form without rail lines,
    // leaves six points at (0, 0).
    std::fill(six, six + kSix, CDPoint(0, 0));
    const long seg = GetNumSegByStation(sta);
    const CHDanData* pHDan = HDanAt(seg);
    if (!pHDan)
        return;
    double xL = GetDisSlabLeftAct(sta, vAng);
    const long nBefore = std::min(n, QtyHDanIn(seg));
    for (long i = 0; i < nBefore; ++i)
        xL += GetLenHDanAct(sta, vAng, i);
    const double xR = xL + GetLenHDanAct(sta, vAng, n);

    const double dRL = pHDan->m_dDisBaseElevationRL;
    if (dRL == 0) {
        // Road form: H over the slab under the end that holds the top up,
        // the top rising by the cant across the element.
        const double yL = GetXySlabUpperActByDistAngle(sta, xL, vAng, 0).y;
        const double yR = GetXySlabUpperActByDistAngle(sta, xR, vAng, 0).y;
        const double dh = m_pLineInfoApp->GetGiulCant(sta, xL) * (xR - xL);
        const double H = GetHeightDosangUnderTie(seg);
        // Picks the end where the bed is thinnest, so that the top stands at least H over the slab
        // at both ends. With yL = 0, yR = 50, dh = 30 and H = 200, 50 - 30 exceeds 0, so the right
        // corner gets 250 and the left 220, which is 200 and 220 over the slab.
        if (yR - dh <= yL) {
            six[2].y = yL + H;
            six[3].y = six[2].y + dh;
        } else {
            six[3].y = yR + H;
            six[2].y = six[3].y - dh;
        }
    } else {
        const long nRail = pHDan->GetQtyRailNodeInTable();
        if (nRail == 0)
            return;
        // Takes the first rail line strictly inside the element; if none lies there, the last rail
        // line stays in use.
        double r = GetLenRailByLineByCenLine(sta, vAng, nRail - 1);
        for (long k = 0; k < nRail; ++k) {
            const double d = GetLenRailByLineByCenLine(sta, vAng, k);
            if (xL < d && d < xR) {
                r = d;
                break;
            }
        }
        const double g = m_pLineInfoApp->GetGauge();
        const double xA = r - g / 2, xB = r + g / 2;
        const double dCant = m_pLineInfoApp->GetGiulCant(sta, xA);
        const double y0 = GetXySlabUpperActByDist(sta, 0, 0, 0, 0).y + dRL -
                          GetHeightRail(seg) * std::cos(std::atan(dCant));
        // y0 is the bed top under the lower rail, and the cant turns the top about that rail: the
        // left one for a positive cant, otherwise the right one. With cant 0.1, xL = 0, xA = 1000
        // and xR = 3000, the corners come to y0 - 100 and y0 + 200.
        if (dCant > 0) {
            six[2].y = y0 + dCant * (xL - xA);
            six[3].y = six[2].y + dCant * (xR - xL);
        } else {
            six[3].y = y0 + dCant * (xR - xB);
            six[2].y = six[3].y + dCant * (xL - xR);
        }
    }
    six[2].x = xL;
    six[3].x = xR;
    const double dSlope = GetSlopeDosang(seg);
    // The stored slope is horizontal run per unit of height, while GetMatchPavePoint wants height
    // per run. A slope of 1.5 gives s = 0.667, so the foot lies 1.5 outward for each 1 of drop.
    // Zero stays zero and means a vertical side.
    const double s = dSlope == 0 ? 0 : 1 / dSlope;
    six[0] = six[1] = GetMatchPavePoint(sta, six[2], s);
    six[4] = six[5] = GetMatchPavePoint(sta, six[3], -s);
}

CDPoint CKorvaneData::GetMatchPavePoint(double sta, CDPoint xy, double dSlope) const
{
    const CDPoint vDir = dSlope == 0 ? kSquare : CDPoint(1, dSlope);
    CDPoint nodes[kMaxNode];
    GetXySlabUpperAct(sta, kSquare, nodes);
    const long m = GetQtyHDanAct(sta);
    CDPoint at(0, 0);
    for (long i = 0; i < m; ++i) {
        at = CDPoint(0, 0);
        if (GetXyMatchSegAndLine(nodes[i], nodes[i + 1], xy, vDir, &at))
            return at;
    }
    return at;
}

void CKorvaneData::GetXyDosang(double sta, CDPoint vAng, long n, CDPoint* six) const
{
    if (!six)
        return;
    GetXyDosangBase(sta, vAng, n, six);
    const long seg = GetNumSegByStation(sta);
    if (!HDanAt(seg))
        return;
    // Neighbours are taken with their base outlines, not their trimmed ones. The result therefore
    // does not depend on which bed is asked for first, and two adjacent beds do not call each
    // other without end.
    CDPoint other[kSix];
    auto search = [&](long iFrom, long iTo, const CDPoint& from, const CDPoint& slopeEnd) {
        DosangCut cut;
        for (long i = iFrom; i < iTo; ++i) {
            if (!IsDosangHDan(sta, i))
                continue;
            GetXyDosangBase(sta, vAng, i, other);
            CDPoint at;
            if (GetXyMatchSegAndPolyLine(from, slopeEnd, other, kSix, &at))
                cut.Offer(from, at, false);
            if (GetXyMatchSegAndPolyLine(six[2], six[3], other, kSix, &at))
                cut.Offer(from, at, true);
        }
        return cut;
    };

    // A cut of the top moves the corner there; either way the foot drops
    // vertically from the cut point.
    auto apply = [&](const DosangCut& cut, int iCorner, int iInner, int iFoot) {
        if (!cut.bFound)
            return;
        if (cut.bTop)
            six[iCorner] = cut.xy;
        six[iInner] = cut.xy;
        six[iFoot] = GetMatchPavePoint(sta, six[iInner], 0);
    };
    // The left side is trimmed first and may move corner 2, so the search on the right tests the
    // top as already shortened. After a cut, points 0 and 1 (or 4 and 5) no longer coincide.
    apply(search(0, n, six[2], six[0]), 2, 1, 0);
    apply(search(n + 1, QtyHDanIn(seg), six[3], six[5]), 3, 4, 5);
}

// Tests the beds from left to right with a long vertical at dDis and stops at the first one met.
// On a return of 0, xyOut keeps the caller's value.
int CKorvaneData::IsMatchDosangByDis(double sta, CDPoint vAng, double dDis, CDPoint& xyOut) const
{
    const long seg = GetNumSegByStation(sta);
    if (!HDanAt(seg))
        return 0;
    CDPoint six[kSix];
    for (long i = 0; i < QtyHDanIn(seg); ++i) {
        if (!IsDosangHDan(sta, i))
            continue;
        GetXyDosang(sta, vAng, i, six);
        CDPoint at;
        if (GetXyMatchSegAndPolyLine(CDPoint(dDis, 1.0e7), CDPoint(dDis, -1.0e7), six, kSix, &at)) {
            xyOut = at;
            return 1;
        }
    }
    return 0;
}

double CKorvaneData::GetHeightDosang(double sta, CDPoint vAng, long n) const
{
    const long seg = GetNumSegByStation(sta);
    const CHDanData* pHDan = HDanAt(seg);
    if (!pHDan)
        return 0;
    // The road form returns the segment's set height without checking that element n carries a
    // track bed; the check below applies to the rail form alone.
    if (pHDan->m_dDisBaseElevationRL == 0)
        return GetHeightDosangUnderTie(seg);
    if (!IsDosangHDan(sta, n))
        return 0;
    double h2 = 0, h3 = 0;
    DosangCornerHeights(sta, vAng, n, h2, h3);
    return std::min(h2, h3);
}

// Measures the outline in both forms, unlike GetHeightDosang. Corner heights of 300 and 340 give
// 320 here, where the rail form there gives 300.
double CKorvaneData::GetHeightDosangAvg(double sta, CDPoint vAng, long n) const
{
    if (!IsDosangHDan(sta, n))
        return 0;
    double h2 = 0, h3 = 0;
    DosangCornerHeights(sta, vAng, n, h2, h3);
    return (h2 + h3) / 2;
}

double CKorvaneData::GetLenRailByLineByCenLine(double sta, CDPoint vAng, long nLine) const
{
    const long seg = GetNumSegByStation(sta);
    const double len = GetLenRailByLine(seg, nLine);
    const long nNum = GetNumRailLine(seg, nLine);
    // Line number 0 needs no conversion; for another line the offset between it and the base
    // alignment, taken along vAng, is added.
    if (nNum == 0)
        return len;
    return len + LineBaseRef().GetDisMatchAngByTargetLine(&LineRef(nNum), sta, vAng);
}

// --- pavement surface -------------------------------------------------------------------------

void CKorvaneData::GetXyAsconActByStationWithoutRail(CDPoint* xy, double sta) const
{
    DeckAt deck(*this, sta);
    AsconNodesWithoutRail(deck, xy);
}

// Needs room for kMaxNode points, since the whole buffer is cleared and may be shifted. Without
// deck data it returns before touching the buffer.
void CKorvaneData::AsconNodesWithoutRail(DeckAt& deck, CDPoint* xy) const
{
    if (!xy)
        return;
    const double sta = deck.Sta();
    const long seg = deck.Seg();
    if (!HDanAt(seg))
        return;
    std::fill(xy, xy + kMaxNode, CDPoint(0, 0));
    const CLineInfoApp& set = *m_pLineInfoApp;
    const double L = deck.DisSlab(kSquare, TRUE);
    const double cf = set.GetPyungubae(sta, L);
    double h0 = 0;
    if (L < 0) {
        h0 = (std::fabs(L) - SlabLeftLevel(deck, kSquare)) * cf;
    } else if (L > 0 && !IsLevelFrRoadCenterToEdge(seg)) {
        const double m = m_dDisLevelRight;
        // The first m_dDisLevelRight of the way out from the centre adds no height: with 1000 of
        // it, L = 3000 counts 2000, and L = 500 counts nothing.
        h0 = m > 0 ? (L - std::min(m, L)) * cf : L * cf;
    }
    xy[0] = CDPoint(L, h0);

    long k = 0;
    const long nQty = deck.QtyHDan();
    for (long i = 0; i < nQty && k + 1 < kMaxNode; ++i) {
        const double xk = xy[k].x, yk = xy[k].y;
        const BOOL bLevel = IsLevelHDanApplyLineSlope(seg, i);
        double s = 0;
        if (!bLevel)
            s = IsApplyLineSlope(seg) ? set.GetPyungubae(sta, xk) : GetSlopeHDan(seg, i);
        // Slopes are stated outward from the centre, but the walk goes from left to right, so left
        // of the centre the sign turns. A slope of -0.02 raises a 2000 wide element by 40 towards
        // the centre.
        if (xk < 0)
            s = -s;
        const double w = deck.LenAct(kSquare, i);
        // An element that spans the centre yields two nodes, with the break at x = 0. From xk =
        // -2000 with w = 5000 and slope -0.02, s is 0.02, the centre lies 40 above yk and, in a
        // rail design, the far end 60 below the centre. Otherwise the part right of the centre
        // takes the alignment's slope at offset 0, unless the element is level.
        if (xk < 0 && 0 < xk + w) {
            double y1 = 0, y2 = 0;
            if (m_bRailDesign) {
                y1 = yk - s * xk;
                y2 = y1 - (xk + w) * s;
            } else {
                y1 = yk + std::fabs(xk) * s;
                const double s2 = bLevel ? s : set.GetPyungubae(sta, 0);
                y2 = y1 + std::fabs(xk + w) * s2;
            }
            xy[++k] = CDPoint(0, y1);
            if (k + 1 >= kMaxNode)
                break;
            xy[++k] = CDPoint(xk + w, y2);
        } else {
            // A negative width counts as zero, so the node repeats and x does not run backwards.
            const double wPos = std::max(w, 0.0);
            xy[k + 1] = CDPoint(xk + wPos, yk + wPos * s);
            ++k;
        }
    }

    double e = 0;
    for (long i = 0; i <= k; ++i) {
        // The exact comparison works because the centre break is stored as a literal 0. A deck
        // without a node there keeps the heights that follow from h0.
        if (xy[i].x == 0) {
            e = xy[i].y;
            break;
        }
    }
    if (e != 0)
        for (long i = 0; i < kMaxNode; ++i)
            xy[i].y -= e;
}

double CKorvaneData::GetXyAsconActByStation(CDPoint* xy, double sta) const
{
    const CallStations calls(*this);
    DeckAt deck(*this, sta);
    return AsconNodes(deck, xy);
}

double CKorvaneData::AsconNodes(DeckAt& deck, CDPoint* xy) const
{
    if (!xy)
        return 0;
    const long seg = deck.Seg();
    if (!HDanAt(seg))
        return 0;
    AsconNodesWithoutRail(deck, xy);
    const double dBase = GetDisBaseElevation(seg);
    if (dBase == 0)
        return 0;
    CDPoint at;
    const int nNode = static_cast<int>(deck.QtyAct() + 1);
    if (!GetXyMatchSegAndPolyLine2(CDPoint(dBase, 1000000), CDPoint(dBase, -1000000), xy, nNode, &at))
        return 0;
    // Makes the pavement height at dBase the zero level. If it was -60, every node rises by 60 and
    // 60 is returned, the new height of a centre that stood at 0.
    for (long i = 0; i < kMaxNode; ++i)
        xy[i].y -= at.y;
    return -at.y;
}

double CKorvaneData::GetElAsconActByStationWithoutEL(double sta, double dis) const
{
    const CallStations calls(*this);
    DeckAt deck(*this, sta);
    const long seg = deck.Seg();
    // The base elevation offset is the zero level by definition, so it needs no node list.
    if (!HDanAt(seg) || dis == GetDisBaseElevation(seg))
        return 0;
    CDPoint xy[kMaxNode];
    const double r = AsconNodes(deck, xy);
    if (dis == 0)
        return r;
    const double L = deck.DisSlab(kSquare, TRUE);
    const double R = deck.DisSlab(kSquare, FALSE);
    const long m = deck.QtyAct();
    // Offsets beyond the slab edges take the height of the edge node; the slope is not carried on
    // outside the deck.
    if (dis <= L)
        return xy[0].y;
    if (dis >= R)
        return xy[m].y;
    for (long i = 1; i <= m; ++i) {
        if (xy[i].x > dis) {
            const double dx = xy[i].x - xy[i - 1].x;
            if (dx == 0)
                return xy[i - 1].y;
            return xy[i - 1].y + (xy[i].y - xy[i - 1].y) * (dis - xy[i - 1].x) / dx;
        }
    }
    return 0;
}

double CKorvaneData::GetElAsconActByStation(double sta, double dis) const
{
    return GetElAsconActByStationWithoutEL(sta, dis) + m_pLineInfoApp->GetElevationPlanEl(sta);
}

double CKorvaneData::GetElAsconActByStation(double sta, double dis, CDPoint vAng) const
{
    // On a skew line the point at dis has a station of its own, and both the pavement height and
    // the alignment elevation must be read there, not at sta.
    const double staS = m_pLineInfoApp->GetStationByScInLine(sta, dis, vAng);
    return GetElAsconActByStationWithoutEL(staS, dis) + m_pLineInfoApp->GetElevationPlanEl(staS);
}

// The slab underside in a cross-section (following the upper surface, level,
// or dipping round PF girder haunches), the cantilever end block in
// longitudinal section, cross-section and plan, and lengths between girders
// and slab edges.
#include <algorithm>
#include <cmath>

#include "model/BeamData.h"
#include "model/GuardWall.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"
#include "util/PlaneGeometry.h"
#include "util/PointArray.h"
#include "util/Rounding.h"

namespace {

// The preset of the smallest cantilever width: no span has been measured.
constexpr double kMinPreset = 100000000;

// Side of the nearest support j that a station lies on.
long SideAt(double sta, double staJijum, long j) { return (sta > staJijum || j == 0) ? 1 : 0; }

// The block length at one end and edge of the segment.
double BlockLength(const CSegData& seg, BOOL bStt, BOOL bLeft)
{
    // Entries 4 to 7 hold the lengths in the order start left, start right, end left, end right.
    // Entry 8, read by the callers, is the drop of the block and entry 9 the run of its slope per
    // unit of drop.
    return seg.m_dCrossMid[bStt ? (bLeft ? 4 : 5) : (bLeft ? 6 : 7)];
}

}  // namespace

// --- slab underside -----------------------------------------------------------------

void CKorvaneApp::GetXySlabLowerAct(double sta, CDPoint vAng, CDPointArray& arr) const
{
    // Cleared before the tests, so a station without a segment gives an empty array;
    // GetXySlabCantDanbuHDan stops on that.
    arr.RemoveAll();
    const CSegData* pSeg = GetSegDataByStation(sta);
    if (!pSeg || !pSeg->m_pHDanData)
        return;
    const CHDanData& hdan = pSeg->GetHDanData();
    const CSpanData* pSpan = GetSpanDataByStation(sta);

    CDPoint nodes[nMaxSlabNode];
    GetXySlabUpperAct(sta, vAng, nodes, 0);
    // n is the index of the last node, not a count, so the loops run to i <= n; the cap keeps it
    // inside nodes.
    const long n = std::min(GetQtyHDanAct(sta), nMaxSlabNode - 1);
    const double ts = hdan.m_dThickSlab;
    auto lowered = [&](long i) { return CDPoint(nodes[i].x, nodes[i].y - ts); };

    // One elevation serves all the nodes. With el = 500 and ts = 250, a PF segment gets y = 250
    // and other segments get 500.
    if (hdan.m_bLevelSlabLower) {
        const double el = GetElevationGirderTop(pSeg->m_nJijumStt, 1, sta, 0);
        for (long i = 0; i <= n; ++i)
            arr.Add(CDPoint(nodes[i].x, pSeg->IsPF() ? el - ts : el));
        return;
    }
    // The haunch helpers need a span and divide by vAng.y. Without either, the underside is the
    // upper surface shifted straight down by the thickness.
    if (pSeg->m_nTypeGirder != 2 || !pSpan || vAng.y == 0) {
        for (long i = 0; i <= n; ++i)
            arr.Add(lowered(i));
        return;
    }
    arr.Add(lowered(0));
    // prevX is the right end of what has been added so far. The tests against it are strict, so
    // node 0 is not added twice. The sweep counts on girders and nodes running in increasing x.
    double prevX = lowered(0).x;
    for (long g = 0; g < pSpan->m_arrBeam.GetSize(); ++g) {
        const CDPoint v = GetXyHunchUpperPFSlabLower(sta, vAng, g, 1);
        const CDPoint w = GetXyHunchUpperPFSlabLower(sta, vAng, g, 0);
        // Nodes above a haunch are left out, because the corners of the haunch replace them.
        for (long i = 0; i <= n; ++i)
            if (prevX < nodes[i].x && nodes[i].x < v.x)
                arr.Add(lowered(i));
        arr.Add(v);
        const CDPoint a = GetXyHunchLowerPFSlabLower(sta, vAng, g, 1);
        const CDPoint b = GetXyHunchLowerPFSlabLower(sta, vAng, g, 0);
        const double h3 = pSpan->GetBeamData(g)->m_pSectionDanbu->m_dH3;
        arr.Add(a);
        arr.Add(CDPoint(a.x, a.y - h3));
        arr.Add(CDPoint(b.x, b.y - h3));
        arr.Add(b);
        arr.Add(w);
        prevX = w.x;
    }
    for (long i = 0; i <= n; ++i)
        if (nodes[i].x > prevX)
            arr.Add(lowered(i));
}

// Goes from the surface point above the girder half of m_dU3 sideways and m_dH5 + m_dH6 down. Both
// corners start from that one point, so the haunch bottom is level even under a sloping deck. A
// missing span throws, while vAng.y = 0 returns the origin.
CDPoint CKorvaneApp::GetXyHunchLowerPFSlabLower(double sta, CDPoint vAng, long k, BOOL bLeft) const
{
    const CSpanData* pSpan = GetSpanDataByStation(sta);
    if (!pSpan)
        AfxThrowInvalidArgException();
    const CBeamSection& sec = *pSpan->GetBeamData(k)->m_pSectionDanbu;
    if (vAng.y == 0)
        return CDPoint(0, 0);
    const long j = GetNumJijumByNearest(sta, 0);
    const long side = SideAt(sta, GetStaOnJijum(j), j);
    // A distance square to the alignment grows by 1 / vAng.y along a skew cut: with vAng.y = 0.8,
    // a girder at 2400 lies at 3000.
    const double off = JijumAt(j)->m_dDisGirderFrLine[side][GirderAt(k)] / vAng.y;
    const CDPoint s = GetXySlabUpperActByDistAngle(sta, off, vAng, 0);
    const double hw = sec.m_dU3 * 0.5 / vAng.y;
    return CDPoint(bLeft ? s.x - hw : s.x + hw, s.y - sec.m_dH5 - sec.m_dH6);
}

// Casts a ray outwards and up to the surface, then lowers the hit by m_dH6. For a square cut, a
// level surface at 0, m_dU3 = 600, m_dH5 = 200 and m_dH6 = 50, the bottom corner is 300 out at
// -250; the ray starts at -200, reaches 0 at 900 out, and the result is 900 out at -50.
CDPoint CKorvaneApp::GetXyHunchUpperPFSlabLower(double sta, CDPoint vAng, long k, BOOL bLeft) const
{
    const CDPoint low = GetXyHunchLowerPFSlabLower(sta, vAng, k, bLeft);
    if (vAng.y == 0)
        return low;
    // The span needs no test here, since the call above has already thrown if there is none.
    const CBeamSection& sec = *GetSpanDataByStation(sta)->GetBeamData(k)->m_pSectionDanbu;
    const CDPoint p(low.x, low.y + sec.m_dH6);
    const double d = sec.m_dU3 / vAng.y;
    const CDPoint dir = CDPoint(bLeft ? -d : d, sec.m_dH5).Unit();
    CDPoint out(0, 0);
    GetXySlabUpperActByPointAngle(sta, p, dir, out, 0, 0, 0);
    return CDPoint(out.x, out.y - sec.m_dH6);
}

// --- cantilever end block -------------------------------------------------------------

void CKorvaneApp::GetXySlabCantDanbuJDan(long nSeg, BOOL bStt, BOOL bLeft, CDPointArray& arr) const
{
    arr.RemoveAll();
    const CSegData& seg = *GetSegData(nSeg);
    const CHDanData& hdan = HDanOf(nSeg);
    // x is 0 at the slab end and runs into the slab, so s mirrors the outline for the far end.
    // With e = 1500, g = 300, f = 3 and ts = 240, the bottom runs from (0, -540) to (1500, -540),
    // rises to (2400, -240) and goes on level to 3400.
    const double s = bStt ? 1 : -1;
    const double e = BlockLength(seg, bStt, bLeft);
    const double g = seg.m_dCrossMid[8], f = seg.m_dCrossMid[9];
    const double tp = hdan.m_dThickPave, ts = hdan.m_dThickSlab;
    arr.Add(CDPoint(s * (e + f * g + 1000), tp));
    arr.Add(CDPoint(0, tp));
    arr.Add(CDPoint(0, -(g + ts)));
    arr.Add(CDPoint(s * e, -(g + ts)));
    arr.Add(CDPoint(s * (e + f * g), -ts));
    arr.Add(CDPoint(s * (e + f * g + 1000), -ts));
}

void CKorvaneApp::GetXySlabCantDanbuHDan(double sta, CDPoint vAng, CDPointArray& arr, BOOL bLeft) const
{
    // Points are appended: arr is not cleared here, and it stays as it came when data are missing.
    const CSegData* pSeg = GetSegDataByStation(sta);
    const CSpanData* pSpan = GetSpanDataByStation(sta);
    if (!pSeg || !pSeg->m_pHDanData || !pSpan || pSpan->m_arrBeam.GetSize() == 0)
        return;
    CDPointArray lower;
    GetXySlabLowerAct(sta, vAng, lower);
    if (lower.GetSize() == 0)
        return;

    const CBeamData& beam = *pSpan->GetBeamData(0);
    const double wU = std::max(beam.m_pSectionMid->GetWidthUpper(), beam.m_pSectionDanbu->GetWidthUpper());
    const long j = GetNumJijumByNearest(sta, 0);
    const long side = SideAt(sta, GetStaOnJijum(j), j);
    const long k = bLeft ? 0 : JijumAt(j)->m_nQtyGirder[side] - 1;
    const double d = GetDisGirderFromCenLine(pSeg->m_nNumSeg, sta, vAng, k);

    const CDPoint u1 = GetXySlabUpperActByDistAngle(sta, d - wU / 2, vAng, 0);
    const CDPoint u2 = GetXySlabUpperActByDistAngle(sta, d + wU / 2, vAng, 0);
    const double xm = (u1.x + u2.x) / 2;
    const double yr = pSeg->m_nTypeGirder == 2 ? (u1.y + u2.y) / 2
                                               : std::min(u1.y, u2.y) - pSeg->GetHDanData().m_dThickSlab;
    // The underside is built from left to right, so its first point is the left slab edge and its
    // last the right one.
    const CDPoint e = *lower.GetAt(bLeft ? 0 : static_cast<int>(lower.GetSize()) - 1);
    const CDPoint p3(bLeft ? xm - wU / 2 : xm + wU / 2, yr - pSeg->m_dCrossMid[8]);
    CDPoint p4(0, 0);
    GetXySlabLowerActAngleByPointAngle(sta, vAng, p3, CDPoint(0, 1), p4, 0, 0, 0);
    // The depth is measured upright at the outer flange edge and used again at the slab edge: if
    // p3 and p4 are 200 apart, the second point lies 200 below the slab tip.
    const double depth = (p3 - p4).GetLength();
    arr.Add(e);
    arr.Add(CDPoint(e.x, e.y - depth));
    arr.Add(p3);
    arr.Add(p4);
}

CDPointArray CKorvaneApp::GetXyPlanCantDanbuHunchPoint(long nSeg, BOOL bLeft, BOOL bStt) const
{
    CDPointArray result;
    const CSegData& seg = *GetSegData(nSeg);
    const long j0 = seg.m_nJijumStt;
    const CLineInfo* pLine = GetLineSlab(j0, 1, bLeft);
    if (!pLine)
        return result;
    const CJijumData& jStt = *JijumAt(j0);
    const double off = bLeft ? jStt.m_dDisSlabLeft[1] : jStt.m_dDisSlabRight[1];

    const double sta0 = GetStaSlabEdgeSlabLineBySeg(nSeg, bStt, bLeft);
    // Lengths are signed so that both ends run into the slab: a length of 1500 with fg = 900 gives
    // 1500 and 2400 at the start, -1500 and -2400 at the end.
    const double e = bStt ? BlockLength(seg, bStt, bLeft) : -BlockLength(seg, bStt, bLeft);
    const double K = bStt ? 1 : -1;
    const double fg = seg.m_dCrossMid[9] * seg.m_dCrossMid[8];
    const double s1 = pLine->GetStationByDisLength(sta0, e, off);
    const double s2 = pLine->GetStationByDisLength(sta0, e + K * fg, off);
    const CDPoint a = pLine->GetXyLineDis(s1, off);
    const CDPoint b = pLine->GetXyLineDis(s2, off);

    CDPoint g1, g2;
    if (bLeft) {
        g1 = GetXyBeamSttEndLeftRight(j0, 0, 1, 1, 1);
        g2 = GetXyBeamSttEndLeftRight(seg.m_nJijumEnd - 1, 0, 0, 1, 1);
    } else {
        const CSpanData* pSpan0 = seg.GetSpan(0);
        const long n = pSpan0 ? static_cast<long>(pSpan0->m_arrBeam.GetSize()) : 0;
        g1 = GetXyBeamSttEndLeftRight(j0, n - 1, 1, 0, 1);
        g2 = GetXyBeamSttEndLeftRight(seg.m_nJijumEnd - 1, n - 1, 0, 0, 1);
    }

    const CDPoint az = m_pLineInfoApp->GetAngleAzimuth(GetStaOnJijum(bStt ? j0 : seg.m_nJijumEnd));
    CDPoint r;
    // Type 1 follows the skew of the slab end, turned from alignment axes into plan axes; other
    // types run square to the alignment. The two agree for a square slab end, where base is (0,
    // 1).
    if (seg.m_nTypeHunchPlan == 1) {
        const CDPoint base = GetAngSlabBaseLineBySeg(nSeg, bStt);
        r = CDPoint(base.x * az.x - base.y * az.y, base.y * az.x + base.x * az.y);
    } else {
        r = CDPoint(-az.y, az.x);
    }
    CDPoint x1(0, 0), x2(0, 0);
    GetXyMatchSegAndLine(g1, g2, a, r, &x1);
    GetXyMatchSegAndLine(g1, g2, b, r, &x2);
    result.Add(a);
    result.Add(x1);
    result.Add(x2);
    result.Add(b);
    return result;
}

// --- lengths between girders and slab edges -----------------------------------------------

double CKorvaneApp::GetLengthBeamEndToSlabEnd(long nSeg, long nG, BOOL bStt, BOOL bLeft) const
{
    const CSegData& seg = *GetSegData(nSeg);
    const long m = seg.GetSizeSpan();
    // For a segment of 3 spans from support 5, the far end uses support 8 and the last span, index
    // 2, which the beam calls below take as 7.
    const long j = bStt ? seg.m_nJijumStt : seg.m_nJijumStt + m;
    const long side = bStt ? 1 : 0;
    const long i = bStt ? 0 : m - 1;
    const CDPoint l = GetXySlabLeftRight(j, side, 1);
    const CDPoint r = GetXySlabLeftRight(j, side, 0);
    const CDPoint cL = GetXyBeamSttEndLeftRightByInputOption(seg.m_nJijumStt + i, nG, bStt, 1);
    const CDPoint cR = GetXyBeamSttEndLeftRightByInputOption(seg.m_nJijumStt + i, nG, bStt, 0);
    const CDPoint u = GetDirBeamPlan(seg.m_nNumSeg, i, nG);
    CDPoint xL(0, 0), xR(0, 0);
    // Both corners must meet the slab-end line, even though one length is returned. A result of 0
    // can therefore mean that there was no crossing.
    if (!GetXyMatchSegAndLine(l, r, cL, u, &xL) || !GetXyMatchSegAndLine(l, r, cR, u, &xR))
        return 0;
    return bLeft ? (xL - cL).GetLength() : (xR - cR).GetLength();
}

double CKorvaneApp::GetLengthFrGirEndToSlabPerpen(long nSeg, long nSpan, long nG, BOOL bStt, BOOL bLeft) const
{
    const CSegData& seg = *GetSegData(nSeg);
    const long j = seg.m_nJijumStt + (bStt ? nSpan : nSpan + 1);
    const long side = bStt ? 1 : 0;
    const CDPoint l = GetXySlabLeftRight(j, side, 1);
    const CDPoint r = GetXySlabLeftRight(j, side, 0);
    const CDPoint cG = GetXyBeamSttEndLeftRightByInputOption(seg.m_nJijumStt + nSpan, nG, bStt, bLeft);
    // Measures square to the slab end, where GetLengthBeamEndToSlabEnd measures along the girder.
    // For a girder 30 degrees off that normal, 500 here matches about 577 there.
    const CDPoint u = (l - r).Unit();
    const CDPoint n(-u.y, u.x);
    CDPoint f(0, 0);
    GetXyMatchSegAndLine(l, r, cG, n, &f);
    return (cG - f).GetLength();
}

double CKorvaneApp::GetLengthMaxMinCantileverAtHDan(long nSeg, BOOL bLeft, BOOL bMax, BOOL bShoe) const
{
    const CSegData& seg = *GetSegData(nSeg);
    // Spans without data are skipped. If none can be measured, these presets come back unchanged:
    // 0 for the largest width and kMinPreset for the smallest.
    double dMax = 0, dMin = kMinPreset;
    double sM = 0, sP = 0, sQ = 0;
    for (long u = seg.m_nJijumStt; u < seg.m_nJijumEnd; ++u) {
        const CSpanData* pSpan = seg.GetSpan(u - seg.m_nJijumStt);
        const CJijumData* pJ = GetJijum(u);
        if (!pSpan || !pJ || pSpan->m_arrBeam.GetSize() == 0)
            continue;
        const long g = bLeft ? 0 : static_cast<long>(pSpan->m_arrBeam.GetSize()) - 1;
        const long side = (pJ->IsTypeTwoShoeJong() || u == 0) ? 1 : 0;
        CDPoint p, q;
        if (bShoe) {
            p = GetXyShoe(u, side, g);
            q = GetXyShoe(u + 1, 0, g);
        } else {
            p = GetXyBeamSttEndLeftRightByInputOption(u, g, 1, bLeft);
            q = GetXyBeamSttEndLeftRightByInputOption(u, g, 0, bLeft);
        }
        const CDPoint m = (p + q) / 2;
        const CDPoint t = (p - q).Unit();
        // n points outwards, square to the girder. For p = (0, 0) and q = (10, 0), t is (-1, 0),
        // so n is (0, 1) on the left and (0, -1) on the right.
        const CDPoint n = bLeft ? CDPoint(t.y, -t.x) : CDPoint(-t.y, t.x);
        const CLineInfo* pLine =
            m_pLineInfoApp->GetLine(bLeft ? pJ->m_nNumLineSlabLeft[side] : pJ->m_nNumLineSlabRight[side]);
        if (!pLine)
            continue;
        const double off = bLeft ? pJ->m_dDisSlabLeft[side] : pJ->m_dDisSlabRight[side];
        // Middle, start and end are the sampled points, because on a curved edge the extreme width
        // need not be at a girder end.
        const CDPoint pts[3] = {m, p, q};
        double* stas[3] = {&sM, &sP, &sQ};
        for (int i = 0; i < 3; ++i) {
            pLine->GetStationMatchByXyAndAngle(pts[i], n, *stas[i], off, 0, 0);
            const double w = (pLine->GetXyLineDis(*stas[i], off) - pts[i]).GetLength();
            dMax = std::max(dMax, w);
            dMin = std::min(dMin, w);
        }
    }
    return bMax ? dMax : dMin;
}

long CKorvaneApp::GetGuardWallTotalLength(CGuardWall* pWall, long nSeg, long nType) const
{
    const CSegData& seg = *GetSegData(nSeg);
    const long q = GetQtyHDan(seg.m_nNumSeg);
    long i = 0;
    // A null wall, or one whose number is not found, leaves i at 0 and so is measured along the
    // left slab edge. The last position uses the right edge and those between use the main
    // alignment.
    if (pWall) {
        for (long n = 0; n < q; ++n) {
            const CGuardWall* pW = GetGuardWallByHDan(seg.m_nNumSeg, n);
            if (pW && pW->m_nNumberHDan == pWall->m_nNumberHDan) {
                i = n;
                break;
            }
        }
    }
    if (nType != 0 && nType != 2)
        return 0;
    const CLineInfo* pLine = i == 0 ? GetLineSlab(0, 1, TRUE) : i == q - 1 ? GetLineSlab(0, 1, FALSE) : m_pLineInfoApp;
    if (!pLine)
        return 0;
    // The length covers the whole bridge, not the segment: nSeg only selects the row of walls
    // searched above.
    return static_cast<long>(Round(pLine->GetLengthByDis(m_dStationBridgeStt, GetStationBridgeEnd(), 0), 0));
}

BOOL CKorvaneApp::IsSameDanbuJewon(long nSeg) const
{
    const CSegData& seg = *GetSegData(nSeg);
    if (GetWidBlockOutBySeg(nSeg, 1) != GetWidBlockOutBySeg(nSeg, 0))
        return FALSE;
    if (GetHeightBlockOutBySeg(nSeg, 1) != GetHeightBlockOutBySeg(nSeg, 0))
        return FALSE;
    // The start and end values are compared exactly, without a tolerance, so a difference from
    // rounding alone makes the ends unequal.
    for (int i : {0, 1, 4, 5, 3, 2})
        if (seg.m_dCrossDanbu[i][0] != seg.m_dCrossDanbu[i][1])
            return FALSE;
    return TRUE;
}

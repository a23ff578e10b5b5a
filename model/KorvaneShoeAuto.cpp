// Automatic shoe placement of a girder span: the basic girder of a radial or
// parallel layout and the girders' offsets from it; girders placed from a
// base end, along an expansion line, radially or parallel to the basic
// girder; and the support's station and angle set from the shoes.
#include <algorithm>
#include <cmath>

#include "model/BeamArrange.h"
#include "model/BeamData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "platform/alignment/LineInfo.h"
#include "util/PlaneCurves.h"
#include "util/PlaneGeometry.h"

long CKorvaneApp::GetNumberBasicGirderByBangsa(long nJijum) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    JijumAt(nJijum + 1);  // the span must end at a support, girders or not
    const long n = pJ->GetQtyGirderInTable(1);
    if (n == 0)
        return 0;
    const double o0 = pJ->m_dDisGirderFrLine[1][0];
    const double on = pJ->m_dDisGirderFrLine[1][n - 1];
    const double l0 = (GetXyDisOnJijum(nJijum + 1, o0) - GetXyDisOnJijum(nJijum, o0)).GetLength();
    const double ln = (GetXyDisOnJijum(nJijum + 1, on) - GetXyDisOnJijum(nJijum, on)).GetLength();
    return ln > l0 ? 0 : n - 1;
}

long CKorvaneApp::GetNumberBasicGirderParallel(long nJijum) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    const double sta = (pJ->GetSta() + JijumAt(nJijum + 1)->GetSta()) / 2;
    if (LineBaseRef().GetDirectionRotate(sta) == 1)
        return 0;
    const long n = pJ->GetQtyGirderInTable(1);
    return n == 0 ? 0 : n - 1;
}

double CKorvaneApp::GetDisBaseGirderParallel(long nJijum, long nG) const
{
    const long b = GetNumberBasicGirderParallel(nJijum);
    if (nG == b)
        return 0;
    if (m_pBeamArrange->m_bSameDisGirderParallel)
        return (nG - b) * m_pBeamArrange->m_dDisGirderParallel;
    const CJijumData* pJ = JijumAt(nJijum);
    return pJ->m_dDisGirderFrLine[1][GirderAt(nG)] - pJ->m_dDisGirderFrLine[1][b];
}

// --- helpers ------------------------------------------------------------------------------

namespace {

constexpr double kTolerance = 0.001;
constexpr int kMaxPass = 100;
// A station search with nothing to start from begins here.
constexpr double kNoStation = -1.0e7;

// The side of the support that holds the span's girders.
long GirderSide(const CJijumData& J) { return J.IsTypeJijumBreak() && J.m_nTypeJijum != 3 ? 1 : 0; }

// The clearance at this support is measured along the girder line.
BOOL IsPierRule(const CBeamArrange* pArrange, const CJijumData& J)
{
    return pArrange && pArrange->m_bShoeAutoBySlabEnd && J.m_nKindJijum == 1 && J.m_nTypeJijum != 5;
}

double SignOf(BOOL bStt) { return bStt ? 1 : -1; }

// Shoe stations of a span without girders: the shoe line of the base end,
// and from it the other end by the support's default span length.
double StaShoeLineBase(const CJijumData& J, const CJijumData& J1, BOOL bStt)
{
    return bStt ? J.m_dStation + J.GetLenToShoe(1) : J1.m_dStation - J1.GetLenToShoe(0);
}

double StaShoeLineOther(const CJijumData& J, const CJijumData& J1, BOOL bStt)
{
    return bStt ? StaShoeLineBase(J, J1, TRUE) + J.m_dLenJiganDefault
                : StaShoeLineBase(J, J1, FALSE) - J.m_dLenJiganDefault;
}

// The foot of p on the line carrying s1-s2, along dir; false when the lines
// do not meet.
bool FootOnLine(CDPoint s1, CDPoint s2, CDPoint p, CDPoint dir, CDPoint& foot)
{
    return GetXyMatchLineAndLine(s1, (s2 - s1).Unit(), p, dir, &foot) != 0;
}

// The angle in degrees of a direction, folded into 0 .. 180; 0 for the zero
// vector.
double AngleFolded(CDPoint v)
{
    const double a = v.GetAngleDegree();
    return a > 180 ? a - 180 : a;
}

}  // namespace

double CKorvaneApp::StaShoeOtherOnGirder(long nJijum, long nG, BOOL bStt, double sb, const CBeamData& beam,
                                         const CLineInfo& line, double o) const
{
    const double lc = (beam.m_dLenBeam - (beam.m_dLenGirderToShoeStt + beam.m_dLenGirderToShoeEnd)) /
                      GetRateJongPscBySta(nJijum, nG, bStt, sb);
    return line.GetStationBySegment(sb, SignOf(bStt) * lc, o);
}

// --- shoe stations of one girder ------------------------------------------------------------

double CKorvaneApp::GetStaShoeAutoBeamOther(long nJijum, long nG, BOOL bStt, double sb) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    const CJijumData* pJ1 = JijumAt(nJijum + 1);
    const long k = GirderAt(nG);
    if (!pJ->IsBeamTypeGirder(GirderSide(*pJ)))
        return StaShoeLineOther(*pJ, *pJ1, bStt);
    return StaShoeOtherOnGirder(nJijum, k, bStt, sb, BeamAt(nJijum, k), LineRef(pJ->m_nNumLine[1][k]),
                                pJ->m_dDisGirderFrLine[1][k]);
}

double CKorvaneApp::GetStaShoeAutoBeamBase(long nJijum, long nG, BOOL bStt) const
{
    double sb = 0;
    StaShoeAutoBeamBase(nJijum, nG, bStt, sb);
    return sb;
}

BOOL CKorvaneApp::StaShoeAutoBeamBase(long nJijum, long nG, BOOL bStt, double& sb) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    const CJijumData* pJ1 = JijumAt(nJijum + 1);
    const long k = GirderAt(nG);
    const long nSideGirder = GirderSide(*pJ);
    if (!pJ->IsBeamTypeGirder(nSideGirder)) {
        sb = StaShoeLineBase(*pJ, *pJ1, bStt);
        return TRUE;
    }

    // Everything but the girder's position is fixed over the passes.
    const CBeamData& beam = BeamAt(nJijum, k);
    const CLineInfo& line = LineRef(pJ->m_nNumLine[1][k]);
    const double o = pJ->m_dDisGirderFrLine[1][k];
    const long jb = bStt ? nJijum : nJijum + 1;
    const long nSideBase = bStt ? nSideGirder : 0;
    const double s = SignOf(bStt);
    const double L = GetLenBeamGirToShoeByInputOption(nJijum, k, bStt);
    const double E = bStt ? beam.m_dBeamValue1 : beam.m_dBeamValue2;
    const CDPoint pl = GetXySlabLeftRight(jb, nSideBase, TRUE);
    const CDPoint pr = GetXySlabLeftRight(jb, nSideBase, FALSE);
    const BOOL bPierRule = IsPierRule(GetBeamArrange(), *(bStt ? pJ : pJ1));

    // The girder's shoes with the base shoe at sb, as (start, end).
    auto shoes = [&](double sb, CDPoint& start, CDPoint& end) {
        const CDPoint pa = line.GetXyLineDis(sb, o);
        const CDPoint pb = line.GetXyLineDis(StaShoeOtherOnGirder(nJijum, k, bStt, sb, beam, line, o), o);
        start = bStt ? pa : pb;
        end = bStt ? pb : pa;
    };

    // Where the slab end meets the girder line (station 0 where it does
    // not: then there is nothing to place by, and the start stands).
    double h = 0, s1 = 0, s2 = 0;
    CDPoint n;
    BOOL bFound = TRUE;
    if (bPierRule) {
        double z0 = 0;
        bFound = FindStaMatchSlabEndByGirderLine(jb, nSideBase, k, 0, pl, pr, z0);
        sb = z0 + s * (L + E);
    } else {
        h = beam.m_pSectionMid->GetWidthUpper() / 2;
        n = LeftNormal((pl - pr).Unit());
        bFound = FindStaMatchSlabEndByGirderLine(jb, nSideBase, k, -h, pl, pr, s1);
        bFound = FindStaMatchSlabEndByGirderLine(jb, nSideBase, k, h, pl, pr, s2) && bFound;
        sb = s * (L + E) + (s1 + s2) / 2;
    }
    if (!bFound)
        return FALSE;

    double N = 0;
    for (int nPass = 0; nPass < kMaxPass; ++nPass) {
        sb += N;
        CDPoint start, end;
        shoes(sb, start, end);
        if (bPierRule) {
            // The girder end E along the girder line from where the slab end
            // meets the line through it.
            const CDPoint ge = GetXyExtendLineAndOffset(start, end, bStt, L, 1, 0);
            double sg = 0, z = 0;
            if (!line.GetStationMatchVerticalByXy(ge, sg))
                break;
            const double d = line.GetDisMatchVerticalByXy(ge);
            if (!line.GetStationMatchSegment(pl, pr, z, d))
                break;
            N = z - line.GetStationByDisLength(sg, -s * E, d);
        } else {
            const CDPoint cl = GetXyExtendLineAndOffset(start, end, bStt, L, 1, h);
            const CDPoint cr = GetXyExtendLineAndOffset(start, end, bStt, L, 0, h);
            double tl = 0, tr = 0;
            if (!line.GetStationMatchVerticalByXy(cl, tl) || !line.GetStationMatchVerticalByXy(cr, tr))
                break;
            // A corner beyond the slab end: step back inside at once.
            if (E > 0 && bStt && (tl < s1 || tr < s2)) {
                N = std::max(s1 - tl, s2 - tr) + E;
                continue;
            }
            if (E > 0 && !bStt && (tl > s1 || tr > s2)) {
                N = std::min(s1 - tl, s2 - tr) - E;
                continue;
            }
            // The nearer corner square to the slab end.
            CDPoint fl, fr;
            const bool bl = FootOnLine(pl, pr, cl, n, fl);
            const bool br = FootOnLine(pl, pr, cr, n, fr);
            if (!bl && !br)
                break;
            const double m = std::min(bl ? (cl - fl).GetLength() : HUGE_VAL, br ? (cr - fr).GetLength() : HUGE_VAL);
            N = s * (E - m);
        }
        if (std::fabs(N) < kTolerance)
            break;
    }
    return TRUE;
}

// --- placements by base span and expansion line ------------------------------------------

void CKorvaneApp::SetXyShoeAutoBeamByBaseOneJigan(long nJijum, long nG, BOOL bStt)
{
    CJijumData* pJ = JijumAt(nJijum);
    CJijumData* pJ1 = JijumAt(nJijum + 1);
    const long k = GirderAt(nG);
    // A girder line that never meets the base end's slab end keeps its shoes.
    double ss = 0, se = 0;
    if (bStt) {
        if (!StaShoeAutoBeamBase(nJijum, k, 1, ss))
            return;
        se = GetStaShoeAutoBeamOther(nJijum, k, 1, ss);
    } else {
        if (!StaShoeAutoBeamBase(nJijum, k, 0, se))
            return;
        ss = GetStaShoeAutoBeamOther(nJijum, k, 0, se);
    }
    const CLineInfo& line = LineRef(pJ->m_nNumLine[1][k]);
    const double o = pJ->m_dDisGirderFrLine[1][k];
    pJ->m_xyShoe[1][k] = line.GetXyLineDis(ss, o);
    pJ1->m_xyShoe[0][k] = line.GetXyLineDis(se, o);
}

void CKorvaneApp::SetXyShoeAutoBeamOptimizeByJijum(long nJijum, BOOL bStt)
{
    const CJijumData* pJ = JijumAt(nJijum);
    JijumAt(nJijum + 1);
    const BOOL bExtLine = IsExtLineByJijum(nJijum, 1);
    // A placement may not change the count, but the count is the record's.
    for (long k = 0; k < pJ->GetQtyGirderInTable(GirderSide(*pJ)); ++k) {
        if (bExtLine)
            SetXyShoeAutoBeamByExpLineOneBeam(nJijum, k, bStt);
        else
            SetXyShoeAutoBeamByBaseOneJigan(nJijum, k, bStt);
    }
}

void CKorvaneApp::SetXyShoeAutoBeamByExpLine(long nJijum)
{
    const CJijumData* pJ = JijumAt(nJijum);
    const BOOL bStt = nJijum >= m_nNumJijumBase;
    for (long k = 0; k < pJ->GetQtyGirderInTable(1); ++k)
        SetXyShoeAutoBeamByExpLineOneBeam(nJijum, k, bStt);
}

void CKorvaneApp::SetXyShoeAutoBeamByExpLineOneBeam(long nJijum, long nG, BOOL bStt)
{
    CJijumData* pJ = JijumAt(nJijum);
    CJijumData* pJ1 = JijumAt(nJijum + 1);
    const long k = GirderAt(nG);
    const long n = pJ->GetQtyGirderInTable(1);
    // A girder beyond the side's list has no place between the outer ones.
    if (k >= std::max(n, 1L))
        AfxThrowInvalidArgException();
    SetXyShoeAutoBeamByBaseOneJigan(nJijum, 0, bStt);
    if (k == 0)
        return;
    const long nLast = std::max(n - 1, 0L);
    SetXyShoeAutoBeamByBaseOneJigan(nJijum, nLast, bStt);
    if (k == nLast)
        return;

    // Evenly between the outer girders' shoes by the girder's index.
    const double t = static_cast<double>(k) / static_cast<double>(n - 1);
    const CDPoint a0 = pJ->m_xyShoe[1][0], an = pJ->m_xyShoe[1][nLast];
    const CDPoint b0 = pJ1->m_xyShoe[0][0], bn = pJ1->m_xyShoe[0][nLast];
    const CDPoint start = a0 + (an - a0).Unit() * (t * (an - a0).GetLength());
    const CDPoint end = b0 + (bn - b0).Unit() * (t * (bn - b0).GetLength());
    const CBeamData& beam = BeamAt(nJijum, k);
    const CBeamArrange* pArrange = GetBeamArrange();
    const double lc = (beam.m_dLenBeam - (beam.m_dLenGirderToShoeEnd + beam.m_dLenGirderToShoeStt)) /
                      GetRateJongByXy(start, end, pArrange && pArrange->m_bApplyJongPscLen,
                                      pArrange && pArrange->m_bApplyPyungubaePscLen);
    pJ->m_xyShoe[1][k] = start;
    pJ1->m_xyShoe[0][k] = start + (end - start).Unit() * lc;
}

// --- radial and parallel layouts ------------------------------------------------------------

void CKorvaneApp::SetStaByBangsa(long nJijum, BOOL bStt)
{
    CJijumData* pJ = JijumAt(nJijum);
    CJijumData* pJ1 = JijumAt(nJijum + 1);
    const CLineInfoApp& set = *m_pLineInfoApp;
    const long a = GetNumberBasicGirderByBangsa(nJijum);
    const double o = pJ->m_dDisGirderFrLine[1][a];
    double ss = 0;
    if (!StaShoeAutoBeamBase(nJijum, a, 1, ss))
        return;
    const double se = GetStaShoeAutoBeamOther(nJijum, a, 1, ss);
    pJ->m_xyShoe[1][a] = set.GetXyLineDis(ss, o);
    pJ1->m_xyShoe[0][a] = set.GetXyLineDis(se, o);

    // The slab end of nJijum + 1 runs along the support's direction, the
    // girder's end clearance beyond the flange corners at its end.
    const CDPoint cl = GetXyBeamSttEndLeftRightByInputOption(nJijum, a, 0, 1);
    const CDPoint cr = GetXyBeamSttEndLeftRightByInputOption(nJijum, a, 0, 0);
    const CDPoint D = set.GetAngleAzimuth(GetStaOnJijum(nJijum + 1)).Rotate(GetAngOnJijum(nJijum + 1));
    const CDPoint r = LeftNormal(D);
    const double E = BeamAt(nJijum, a).m_dBeamValue2;
    double K = kNoStation;
    if (IsPierRule(GetBeamArrange(), *pJ1)) {
        if (!set.GetStationMatchByXyAndAngle((cl + cr) * 0.5 - r * E, D, K))
            return;
    } else {
        double tl = kNoStation, tr = kNoStation;
        const BOOL bl = set.GetStationMatchByXyAndAngle(cl - r * E, D, tl);
        const BOOL br = set.GetStationMatchByXyAndAngle(cr - r * E, D, tr);
        if (!bl && !br)
            return;
        K = std::max(std::max(tl, kNoStation), tr);
    }
    K += pJ1->m_dLenUgan[0];
    if (bStt)
        pJ->m_dStation += pJ1->m_dStation - K;
    else
        pJ1->m_dStation = K;
}

void CKorvaneApp::SetXyShoeAutoBeamByBangsaOneBeam(long nJijum, long nG)
{
    CJijumData* pJ = JijumAt(nJijum);
    CJijumData* pJ1 = JijumAt(nJijum + 1);
    const long k = GirderAt(nG);
    const CBeamData& beam = BeamAt(nJijum, k);
    const CLineInfo& line = LineRef(pJ->m_nNumLine[1][k]);
    const double o = pJ->m_dDisGirderFrLine[1][k];
    const double half = beam.m_pSectionMid->GetWidthUpper() / 2;

    // The slab ends moved into the span by the clearances, and the
    // directions square to them.
    const CDPoint pA = GetXyMoveStraightBySlabEdge(nJijum, 1, 1, beam.m_dBeamValue1);
    const CDPoint pB = GetXyMoveStraightBySlabEdge(nJijum, 1, 0, beam.m_dBeamValue1);
    const CDPoint nS = LeftNormal((pA - pB).Unit());
    const CDPoint pC = GetXyMoveStraightBySlabEdge(nJijum + 1, 0, 1, -beam.m_dBeamValue2);
    const CDPoint pD = GetXyMoveStraightBySlabEdge(nJijum + 1, 0, 0, -beam.m_dBeamValue2);
    const CDPoint nE = LeftNormal((pC - pD).Unit());
    const BOOL aS = pJ->m_nKindJijum == 0 || pJ->m_nTypeJijum == 5;
    const BOOL aE = pJ1->m_nKindJijum == 0 || pJ1->m_nTypeJijum == 5;
    const CBeamArrange* pArrange = GetBeamArrange();
    const BOOL bBySlabEnd = pArrange && pArrange->m_bShoeAutoBySlabEnd && aS != aE;

    double ss = GetStaOnJijum(nJijum) + beam.m_dLenGirderToShoeStt;
    double se = ss + beam.m_dLenBeam - beam.m_dLenGirderToShoeEnd - beam.m_dLenGirderToShoeStt;
    auto setShoes = [&]() {
        pJ->m_xyShoe[1][k] = line.GetXyLineDis(ss, o);
        pJ1->m_xyShoe[0][k] = line.GetXyLineDis(se, o);
    };
    setShoes();

    // Signed clearance of a flange corner to the moved slab end: negative
    // when the corner lies beyond it. False when a point has no station.
    auto clearance = [&](CDPoint c, CDPoint p1, CDPoint p2, CDPoint dir, BOOL bStt, double& m) {
        CDPoint f;
        double tc = 0, tf = 0;
        if (!FootOnLine(p1, p2, c, dir, f) || !line.GetStationMatchVerticalByXy(c, tc) ||
            !line.GetStationMatchVerticalByXy(f, tf))
            return false;
        m = (c - f).GetLength();
        if (bStt ? tc < tf : tc > tf)
            m = -m;
        return true;
    };

    double corr = 0;
    for (int nPass = 0; nPass < kMaxPass; ++nPass) {
        if (nPass > 0) {
            ss += corr / 2;
            se = GetStaShoeAutoBeamOther(nJijum, k, 1, ss);
            setShoes();
        }
        const CDPoint p1 = GetXyShoe(nJijum, 1, k), p2 = GetXyShoe(nJijum + 1, 0, k);
        const double Ls = GetLenBeamGirToShoeByInputOption(nJijum, k, 1);
        const double Le = GetLenBeamGirToShoeByInputOption(nJijum, k, 0);
        const CDPoint csl = GetXyExtendLineAndOffset(p1, p2, 1, Ls, 1, half);
        const CDPoint csr = GetXyExtendLineAndOffset(p1, p2, 1, Ls, 0, half);
        const CDPoint cel = GetXyExtendLineAndOffset(p1, p2, 0, Le, 1, half);
        const CDPoint cer = GetXyExtendLineAndOffset(p1, p2, 0, Le, 0, half);
        double msl = 0, msr = 0, mel = 0, mer = 0;
        if (!clearance(csl, pA, pB, nS, 1, msl) || !clearance(csr, pA, pB, nS, 1, msr) ||
            !clearance(cel, pC, pD, nE, 0, mel) || !clearance(cer, pC, pD, nE, 0, mer))
            break;
        const double mS = std::min(msl, msr), mE = std::min(mel, mer);
        if (bBySlabEnd) {
            // The pier end's clearance along the girder line at the girder end.
            const CDPoint mSm = (csl + csr) * 0.5, mEm = (cel + cer) * 0.5;
            double tS = 0, tE = 0, zS = 0, zE = 0;
            if (!line.GetStationMatchVerticalByXy(mSm, tS) || !line.GetStationMatchVerticalByXy(mEm, tE) ||
                !line.GetStationMatchSegment(pA, pB, zS, line.GetDisMatchVerticalByXy(mSm)) ||
                !line.GetStationMatchSegment(pC, pD, zE, line.GetDisMatchVerticalByXy(mEm)))
                break;
            corr = aS ? (zE - tE) - mS : mE - (tS - zS);
        } else {
            corr = mE - mS;
        }
        if (std::fabs(corr) < kTolerance)
            break;
    }
}

void CKorvaneApp::SetXyShoeAutoBeamByParallelOneBeam(long nJijum, long nG)
{
    CJijumData* pJ = JijumAt(nJijum);
    CJijumData* pJ1 = JijumAt(nJijum + 1);
    const long k = GirderAt(nG);
    const long b = GetNumberBasicGirderParallel(nJijum);
    SetXyShoeAutoBeamByBangsaOneBeam(nJijum, b);
    if (k == b)
        return;

    const CDPoint sb = pJ->m_xyShoe[1][b], eb = pJ1->m_xyShoe[0][b];
    const CDPoint u = (eb - sb).Unit();
    const double Lb = (eb - sb).GetLength();
    const CDPoint P0 = sb + RightNormal(u) * GetDisBaseGirderParallel(nJijum, k);

    // The girder's line met with the slab base lines of its two supports.
    const CLineInfoApp& set = *m_pLineInfoApp;
    auto baseLine = [&](long j, long nSide, CDPoint& X) {
        const double sta = GetStaSlabBaseLine(j, nSide);
        const CDPoint dir = set.GetAngleAzimuth(sta).Rotate(GetAngSlabBaseLine(j, nSide)).Unit();
        return GetXyMatchLineAndLine(P0, u, set.GetXyLine(sta), dir, &X) != 0;
    };
    CDPoint X1, X2;
    if (!baseLine(nJijum, 1, X1) || !baseLine(nJijum + 1, 0, X2))
        return;
    const double R = ((X2 - X1).GetLength() - Lb) / 2;
    const CDPoint W = X1 + u * R;
    const CDPoint Z = X1 + u * (Lb + R);
    const CDPoint gS = GetXyExtendLineAndOffset(W, Z, 1, GetLenBeamGirToShoeByInputOption(nJijum, k, 1), 1, 0);
    const CDPoint gE = GetXyExtendLineAndOffset(W, Z, 0, GetLenBeamGirToShoeByInputOption(nJijum, k, 0), 1, 0);
    const double q = ((gE - Z).GetLength() - (gS - W).GetLength()) / 2;
    pJ->m_xyShoe[1][k] = W - u * q;
    pJ1->m_xyShoe[0][k] = Z - u * q;
}

// --- supports from the shoes ------------------------------------------------------------------

void CKorvaneApp::SetStaAngJijumByXyShoe(long nJijum, BOOL bStt)
{
    CJijumData* pJ = JijumAt(nJijum);
    CJijumData* pJ1 = JijumAt(nJijum + 1);
    CJijumData* pB = bStt ? pJ : pJ1;
    const long nSideGirder = GirderSide(*pJ);
    if (!pJ->IsBeamTypeGirder(nSideGirder)) {
        const double len = pJ->GetLenToShoe(1) + pJ->m_dLenJiganDefault + pJ1->GetLenToShoe(0);
        if (bStt)
            pJ->m_dStation = pJ1->m_dStation - len;
        else
            pJ1->m_dStation = pJ->m_dStation + len;
        return;
    }

    const CLineInfoApp& set = *m_pLineInfoApp;
    const double s = SignOf(bStt);
    const double staOld = pB->m_dStation;
    const CDPoint angOld = pB->GetAng();
    const CDPoint D = set.GetAngleAzimuth(staOld).Rotate(angOld);
    const CDPoint r = LeftNormal(D);
    const BOOL bPierRule = IsPierRule(GetBeamArrange(), *pB);

    double M = bStt ? GetStaOnJijum(m_nQtyJigan) : GetStaOnJijum(0);
    long nFound = 0;
    CDPoint keptFirst, keptLast;
    for (long k = 0; k < pJ->GetQtyGirderInTable(1); ++k) {
        const CBeamData& beam = BeamAt(nJijum, k);
        const CDPoint pS = pJ->m_xyShoe[1][k], pE = pJ1->m_xyShoe[0][k];
        const double E = bStt ? beam.m_dBeamValue1 : beam.m_dBeamValue2;
        const double L = GetLenBeamGirToShoeByInputOption(nJijum, k, bStt);
        CDPoint kept;
        if (bPierRule) {
            kept = GetXyExtendLineAndOffset(pS, pE, bStt, L, 1, 0);
            double g0 = 0;
            if (!set.GetStationMatchByXyAndAngle(kept, D, g0))
                continue;
            const double t =
                LineRef(pJ->m_nNumLine[1][k]).GetStationByDisLength(g0, -s * E, pJ->m_dDisGirderFrLine[1][k]);
            if (bStt ? t <= M : t >= M)
                M = t;
        } else {
            const double half = beam.m_pSectionMid->GetWidthUpper() / 2;
            const CDPoint cl = GetXyExtendLineAndOffset(pS, pE, bStt, L, 1, half) + r * (s * E);
            const CDPoint cr = GetXyExtendLineAndOffset(pS, pE, bStt, L, 0, half) + r * (s * E);
            double tl = kNoStation, tr = kNoStation;
            const BOOL bl = set.GetStationMatchByXyAndAngle(cl, D, tl);
            const BOOL br = set.GetStationMatchByXyAndAngle(cr, D, tr);
            if (!bl && !br)
                continue;
            // Both corners count toward M; the one with the larger station
            // is the girder's point.
            if (bl && (bStt ? tl <= M : tl >= M))
                M = tl;
            if (br && (bStt ? tr <= M : tr >= M))
                M = tr;
            kept = !br || (bl && tl > tr) ? cl : cr;
        }
        if (nFound++ == 0)
            keptFirst = kept;
        keptLast = kept;
    }
    if (nFound == 0)
        return;

    pB->m_dStation = M - pB->GetLenUgan(bStt ? nSideGirder : 0);
    const double staNew = pB->m_dStation;
    const CDPoint az = set.GetAngleAzimuth(staNew);
    const CDPoint dir = nFound < 2 ? set.GetAngleByOffset(staOld, staNew, angOld)
                                   : az.GetRelativeDirection(keptFirst - keptLast).Unit();
    pB->m_dAngle = AngleFolded(dir);
    if (nJijum == 0)
        m_dStationBridgeStt = GetStaOnJijum(0);
}

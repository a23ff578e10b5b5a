// Plan geometry of girders: the axis between two shoes, girder ends and
// flange edges, girder-end-to-shoe lengths under the arrangement options,
// girder lengths and gaps, girder offsets on skew lines and the girder's
// base point in a cross section; and a few project-wide tests.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/BeamArrange.h"
#include "model/BeamData.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"
#include "util/PlaneCurves.h"
#include "util/PlaneGeometry.h"

namespace {

// The polyline of a girder axis reaches this far beyond the girder ends.
constexpr double kAxisReach = 100000;

}  // namespace

// --- helpers ---------------------------------------------------------------------------

long CKorvaneApp::JijumOfSpan(long nSeg, long nSpan) const
{
    const CSegData* pSeg = GetSegData(nSeg);
    if (nSpan < 0 || nSpan >= pSeg->m_nQtySpan)
        AfxThrowInvalidArgException();
    return pSeg->m_nJijumStt + nSpan;
}

const CBeamData& CKorvaneApp::BeamAt(long nJijum, long nG) const
{
    if (nJijum < 0 || nJijum >= m_nQtyJigan)
        AfxThrowInvalidArgException();
    const CSpanData* pSpan = GetSpanAtSeg(nJijum);
    if (!pSpan)
        AfxThrowInvalidArgException();
    const CBeamData* pBeam = pSpan->GetBeamData(GirderAt(nG));
    if (!pBeam)
        AfxThrowInvalidArgException();
    return *pBeam;
}

void CKorvaneApp::GirderAxis(long nJijum, long nG, CDPoint& p1, CDPoint& p2) const
{
    const long k = GirderAt(nG);
    p1 = GetXyShoe(nJijum, 1, k);
    p2 = GetXyShoe(nJijum + 1, 0, k);
}

long CKorvaneApp::SegNumberOf(const CSegData* pSeg) const
{
    for (long n = 0; pSeg && n < GetQtySeg(); ++n)
        if (GetSegData(n) == pSeg)
            return n;
    return -1;
}

// --- directions ----------------------------------------------------------------------------

CDPoint CKorvaneApp::GetDirBeamPlan(long nSeg, long nSpan, long nG) const
{
    CDPoint p1, p2;
    GirderAxis(JijumOfSpan(nSeg, nSpan), nG, p1, p2);
    return (p2 - p1).Unit();
}

CDPoint CKorvaneApp::GetDirBeamJong(long nSeg, long nSpan, long nG) const
{
    const double a = std::atan2(GetGiulJongPscByShoeXy(JijumOfSpan(nSeg, nSpan), nG, 1, 1), 1.0);
    return CDPoint(std::cos(a), std::sin(a));
}

// --- girder-end-to-shoe lengths ------------------------------------------------------------

double CKorvaneApp::GetLenBeamGirToShoeActByUpper(long nJijum, long nG, BOOL bStt, BOOL bUpper) const
{
    const CBeamData& beam = BeamAt(nJijum, nG);
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    const double g = GetGiulJongByXy(p1, p2, 1, 1);
    const double s = std::sqrt(g * g + 1);
    const double L = (bStt ? beam.m_dLenGirderToShoeStt : beam.m_dLenGirderToShoeEnd) / s;
    double k = 0;
    if (bUpper) {
        k = beam.m_pSectionMid->GetHeightBeam() * g / s;
        if (!bStt)
            k = -k;
    }
    return L + k;
}

void CKorvaneApp::LenBeamGirToShoeBoth(long nJijum, long nG, BOOL bUpper, double& lenStt, double& lenEnd) const
{
    const CBeamData& beam = BeamAt(nJijum, nG);
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    const double g = GetGiulJongByXy(p1, p2, 1, 1);
    const double s = std::sqrt(g * g + 1);
    double k = 0;
    if (bUpper)
        k = beam.m_pSectionMid->GetHeightBeam() * g / s;
    lenStt = beam.m_dLenGirderToShoeStt / s + k;
    lenEnd = beam.m_dLenGirderToShoeEnd / s + -k;
}

double CKorvaneApp::GetLenBeamGirToShoeByInputOption(long nJijum, long nG, BOOL bStt) const
{
    const CBeamData& beam = BeamAt(nJijum, nG);
    const CBeamArrange* pArrange = GetBeamArrange();
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    const double g = GetGiulJongByXy(p1, p2, pArrange && pArrange->m_bApplyJongPscLen,
                                     pArrange && pArrange->m_bApplyPyungubaePscLen);
    const double s = std::sqrt(g * g + 1);
    const double L = (bStt ? beam.m_dLenGirderToShoeStt : beam.m_dLenGirderToShoeEnd) / s;
    const double D = beam.m_pSectionMid->GetHeightBeam() * g;
    if (!pArrange || D == 0)
        return L;

    const BOOL bAbut = JijumAt(bStt ? nJijum : nJijum + 1)->IsAbut();
    const BOOL bLower = bStt ? D > 0 : D < 0;
    if (bLower && (bAbut ? pArrange->m_bGirToShoeDevAbutLow : pArrange->m_bGirToShoeDevPierLow))
        return L + std::fabs(D);
    if (!bLower && (bAbut ? pArrange->m_bGirToShoeDevAbutHigh : pArrange->m_bGirToShoeDevPierHigh))
        return L - std::fabs(D);
    return L;
}

// --- girder ends ------------------------------------------------------------------------------

CDPoint CKorvaneApp::GetXyBeamSttEnd(long nJijum, long nG, BOOL bStt, BOOL bUpper) const
{
    const double len = GetLenBeamGirToShoeActByUpper(nJijum, nG, bStt, bUpper);
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    return GetXyExtendLineAndOffset(p1, p2, bStt, len, 0, 0);
}

void CKorvaneApp::XyBeamEnds(long nJijum, long nG, BOOL bUpper, CDPoint& xyStt, CDPoint& xyEnd) const
{
    double lenStt = 0, lenEnd = 0;
    LenBeamGirToShoeBoth(nJijum, nG, bUpper, lenStt, lenEnd);
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    xyStt = GetXyExtendLineAndOffset(p1, p2, TRUE, lenStt, 0, 0);
    xyEnd = GetXyExtendLineAndOffset(p1, p2, FALSE, lenEnd, 0, 0);
}

CDPoint CKorvaneApp::GetXyBeamSttEndLeftRight(long nJijum, long nG, BOOL bStt, BOOL bLeft, BOOL bUpper) const
{
    const double len = GetLenBeamGirToShoeActByUpper(nJijum, nG, bStt, bUpper);
    const double half = BeamAt(nJijum, nG).m_pSectionMid->GetWidthUpper() / 2;
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    return GetXyExtendLineAndOffset(p1, p2, bStt, len, bLeft, half);
}

CDPoint CKorvaneApp::GetXyBeamSttEndByInputOption(long nJijum, long nG, BOOL bStt) const
{
    const double len = GetLenBeamGirToShoeByInputOption(nJijum, nG, bStt);
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    return GetXyExtendLineAndOffset(p1, p2, bStt, len, 0, 0);
}

CDPoint CKorvaneApp::GetXyBeamSttEndLeftRightByInputOption(long nJijum, long nG, BOOL bStt, BOOL bLeft) const
{
    const double len = GetLenBeamGirToShoeByInputOption(nJijum, nG, bStt);
    const double half = BeamAt(nJijum, nG).m_pSectionMid->GetWidthUpper() / 2;
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    return GetXyExtendLineAndOffset(p1, p2, bStt, len, bLeft, half);
}

// --- lengths --------------------------------------------------------------------------------

double CKorvaneApp::GetLengthBeamPlan(long nSeg, long nSpan, long nG) const
{
    const long j = JijumOfSpan(nSeg, nSpan);
    return (GetXyBeamSttEnd(j, nG, 0, 0) - GetXyBeamSttEnd(j, nG, 1, 0)).GetLength();
}

double CKorvaneApp::GetLengthBetweenBeamToBeam(long nSeg, long nSpan, long nG) const
{
    const long j = JijumOfSpan(nSeg, nSpan);
    // No gap follows the segment's last span inside the segment.
    if (nSpan + 1 >= GetSegData(nSeg)->m_nQtySpan)
        return 0;
    return (GetXyBeamSttEnd(j + 1, nG, 1, 0) - GetXyBeamSttEnd(j, nG, 0, 0)).GetLength();
}

// --- girder offsets ---------------------------------------------------------------------------

// The girder axis is a polyline: from far before the first girder start
// through the girder's start, the midpoints between the girder ends at every
// inner support and its last end to far beyond; the offset is taken where the
// section line first crosses it. A girder end lies on its span's shoe chord,
// at most |girder end to shoe| + |girder height| beyond the shoe (the slope
// only shortens the first and scales the second by less than one), so every
// axis vertex lies within a known distance of a point the shoes give. A
// piece of the axis is worked out exactly (with the girder slopes of its
// spans) only when its bounding piece of the shoe polyline comes that close
// to the section line; the others cannot be crossed.
double CKorvaneApp::GetDisGirderFromCenLine(long nSeg, double sta, CDPoint vAng, long nG) const
{
    const CLineInfo& base = LineBaseRef();
    const CSegData* pSeg = GetSegData(nSeg);
    const CDPoint D = base.GetAngleAzimuth(sta).Rotate(vAng);
    const CDPoint q = base.GetXyLine(sta);

    if (pSeg->IsBeamBridge() && IsBeamTypeSpan(pSeg->m_nJijumStt)) {
        const long j0 = pSeg->m_nJijumStt, j1 = pSeg->m_nJijumEnd;
        if (j1 < j0)
            return 0;
        const long k = GirderAt(nG);
        // Spans of the axis; a segment of one support has one point and no
        // piece, but its girder is still read.
        const long nSpan = std::max(j1 - j0, 1L);
        struct Span {
            CDPoint p1, p2, u;
            double rStt = 0, rEnd = 0;
            bool bEnds = false;
            CDPoint eStt, eEnd;
        };
        std::vector<Span> spans(nSpan);
        for (long i = 0; i < nSpan; ++i) {
            Span& sp = spans[i];
            const CBeamData& beam = BeamAt(j0 + i, nG);
            sp.p1 = GetXyShoe(j0 + i, 1, k);
            sp.p2 = GetXyShoe(j0 + i + 1, 0, k);
            sp.u = (sp.p2 - sp.p1).Unit();
            const double H = std::fabs(beam.m_pSectionMid->GetHeightBeam());
            sp.rStt = std::fabs(beam.m_dLenGirderToShoeStt) + H;
            sp.rEnd = std::fabs(beam.m_dLenGirderToShoeEnd) + H;
        }
        if (j1 == j0)
            return 0;
        auto ends = [&](long i) -> Span& {
            Span& sp = spans[i];
            if (!sp.bEnds) {
                XyBeamEnds(j0 + i, nG, 1, sp.eStt, sp.eEnd);
                sp.bEnds = true;
            }
            return sp;
        };
        // Axis vertex v (0 .. nSpan), exactly as the rule builds it.
        auto vertex = [&](long v) {
            if (v == 0) {
                const Span& sp = ends(0);
                return sp.eStt - (sp.eEnd - sp.eStt).Unit() * kAxisReach;
            }
            if (v == nSpan) {
                const Span& sp = ends(nSpan - 1);
                return sp.eEnd + (sp.eEnd - sp.eStt).Unit() * kAxisReach;
            }
            return (ends(v - 1).eEnd + ends(v).eStt) * 0.5;
        };
        // Its stand-in from the shoes, and how far the vertex may lie from
        // it (negative: no bound, the piece is always worked out). An end
        // vertex follows the direction of its girder, which is the chord's
        // while the chord is longer than both girder-end lengths together.
        constexpr double kSlack = 1.0;
        auto standIn = [&](long v, double& r) {
            if (v == 0 || v == nSpan) {
                const Span& sp = spans[v == 0 ? 0 : nSpan - 1];
                r = -1;
                if ((sp.p2 - sp.p1).GetLength() > sp.rStt + sp.rEnd + kSlack)
                    r = (v == 0 ? sp.rStt : sp.rEnd) + kAxisReach * 1e-9 + kSlack;
                return v == 0 ? sp.p1 - sp.u * kAxisReach : sp.p2 + sp.u * kAxisReach;
            }
            r = (spans[v - 1].rEnd + spans[v].rStt) / 2 + kSlack;
            return (spans[v - 1].p2 + spans[v].p1) * 0.5;
        };
        const double lenD = D.GetLength();
        const bool bPrune = lenD > 0 && std::isfinite(lenD);
        const CDPoint n = bPrune ? D * (1 / lenD) : CDPoint(0, 0);
        double rPrev = 0;
        CDPoint sPrev = standIn(0, rPrev);
        for (long v = 1; v <= nSpan; ++v) {
            double r = 0;
            const CDPoint sCur = standIn(v, r);
            bool bTest = true;
            if (bPrune && rPrev >= 0 && r >= 0) {
                const double rho = std::max(rPrev, r);
                const double dA = CrossXy(n, sPrev - q), dB = CrossXy(n, sCur - q);
                if ((dA > rho && dB > rho) || (dA < -rho && dB < -rho))
                    bTest = false;
            }
            if (bTest) {
                CDPoint xy;
                if (GetXyMatchSegAndLine(vertex(v - 1), vertex(v), q, D, &xy))
                    return base.GetDisMatchVerticalByXy(xy);
            }
            sPrev = sCur;
            rPrev = r;
        }
        return 0;
    }

    const CJijumData* pJ = JijumAt(pSeg->m_nJijumStt);
    const long k = GirderAt(nG);
    const CLineInfo& line = LineRef(pJ->GetNumLine(1, k));
    const CDPoint xy = base.GetXyMatchLineDis(sta, vAng, &line, pJ->GetDisGirderFrLine(1, k));
    // (0, 0) is the alignment's answer for lines that do not meet.
    if (xy.x == 0 && xy.y == 0)
        return 0;
    return base.GetDisMatchVerticalByXy(xy);
}

CDPoint CKorvaneApp::GetXyBeamFrontBase(double sta, CDPoint vAng, long nG, BOOL bUpper) const
{
    const CSegData* pSeg = GetSegDataByStation(sta);
    const CSpanData* pSpan = GetSpanDataByStation(sta);
    if (!pSeg || !pSpan)
        AfxThrowInvalidArgException();
    const CBeamData* pBeam = pSpan->GetBeamData(0);
    const double wMid = pBeam->m_pSectionMid->GetWidthUpper();
    const double wDanbu = pBeam->m_pSectionDanbu->GetWidthUpper();
    const double W = wMid > wDanbu ? wMid : wDanbu;

    const double d = GetDisGirderFromCenLine(SegNumberOf(pSeg), sta, vAng, nG);
    const CDPoint l = GetXySlabUpperActByDistAngle(sta, d - W / 2, vAng, 0);
    const CDPoint r = GetXySlabUpperActByDistAngle(sta, d + W / 2, vAng, 0);
    CDPoint xy((l.x + r.x) / 2, 0);
    if (pSeg->IsPF())
        xy.y = (l.y + r.y) / 2;
    else
        xy.y = std::min(l.y, r.y) - pSeg->GetHDanData().m_dThickSlab;
    if (!bUpper)
        xy.y -= pBeam->GetHeightBeam();
    return xy;
}

double CKorvaneApp::GetDistGirderOnJijum(long nJijum, long nSide, long nG, BOOL bByShoe) const
{
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    const long k = GirderAt(nG);
    if (!bByShoe)
        return pJ->m_dDisGirderFrLine[nSide][k];
    return m_pLineInfoApp->GetDisMatchVerticalByXy(pJ->m_xyShoe[nSide][k]);
}

// --- project-wide tests ------------------------------------------------------------------------

BOOL CKorvaneApp::IsPSC() const
{
    for (long n = 0; n < GetQtySeg(); ++n)
        if (GetSegData(n)->IsPSC())
            return 1;
    return 0;
}

BOOL CKorvaneApp::IsPF() const
{
    for (long n = 0; n < GetQtySeg(); ++n)
        if (GetSegData(n)->IsPF())
            return 1;
    return 0;
}

BOOL CKorvaneApp::IsValidStationOfDeck() const
{
    const CLineInfo* pBase = GetLineBase();
    const CJijumData* pStt = GetJijum(0);
    const CJijumData* pEnd = GetJijum(m_nQtyJigan);
    // A deck without its supports or without a base alignment lies nowhere.
    if (!pBase || !pStt || !pEnd)
        return 0;
    const double sa = pStt->m_dStation, se = pEnd->m_dStation;
    return sa >= pBase->GetStationBpLine() && se <= pBase->GetStationEpLine() &&
           pBase->GetStationVipFirst() <= sa && pBase->GetStationVipLast() >= se;
}

long CKorvaneApp::GetSegNoByJijumSz(CString sName, long nSide) const
{
    long i = m_nQtyJigan + 1;
    for (long j = 0; j <= m_nQtyJigan; ++j) {
        const CJijumData* pJ = GetJijum(j);
        if (pJ && pJ->m_sNameJijum == sName) {
            i = j;
            break;
        }
    }
    return SegNumberOf(GetSegDataByJijum(i, nSide));
}

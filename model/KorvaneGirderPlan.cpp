// Plan geometry of girders: the axis between two shoes, girder ends and
// flange edges, girder-end-to-shoe lengths under the arrangement options,
// girder lengths and gaps, girder offsets on skew lines and the girder's
// base point in a cross section; and a few project-wide tests.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/CallStations.h"
#include "model/BeamArrange.h"
#include "model/BeamData.h"
#include "model/AxisOfGirder.h"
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
    // A span is numbered by the support where it starts, so span 2 of a segment starting at
    // support 3 gives 5. The segment's last support is never returned; callers needing a span's
    // end add 1.
    const CSegData* pSeg = GetSegData(nSeg);
    if (nSpan < 0 || nSpan >= pSeg->m_nQtySpan)
        AfxThrowInvalidArgException();
    return pSeg->m_nJijumStt + nSpan;
}

const CBeamData& CKorvaneApp::BeamAt(long nJijum, long nG) const
{
    // nJijum must be the start of a span. Support numbers run up to m_nQtyJigan inclusive, but the
    // last support starts none and is refused.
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

// The axis runs from the side 1 shoe of the start support to the side 0 shoe of the next one. Side
// 1 thus faces the span ahead and side 0 the span behind. The end and direction functions below
// build on this pair, so its order fixes which way is forward.
void CKorvaneApp::GirderAxis(long nJijum, long nG, CDPoint& p1, CDPoint& p2) const
{
    const long k = GirderAt(nG);
    p1 = GetXyShoe(nJijum, 1, k);
    p2 = GetXyShoe(nJijum + 1, 0, k);
}

// Searches by pointer identity, so a copy of a segment is not found. A null or unknown pointer
// gives -1.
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
    // Points from the start shoe to the end shoe, and so towards rising support numbers.
    CDPoint p1, p2;
    GirderAxis(JijumOfSpan(nSeg, nSpan), nG, p1, p2);
    return (p2 - p1).Unit();
}

CDPoint CKorvaneApp::GetDirBeamJong(long nSeg, long nSpan, long nG) const
{
    // The vector holds cosine and sine of the slope, with profile and pavement both counted.
    // Multiplied by a sloped length, x gives the plan length and y the rise: a gradient of 0.75
    // gives (0.8, 0.6).
    const double a = std::atan2(GetGiulJongPscByShoeXy(JijumOfSpan(nSeg, nSpan), nG, 1, 1), 1.0);
    return CDPoint(std::cos(a), std::sin(a));
}

// --- girder-end-to-shoe lengths ------------------------------------------------------------

double CKorvaneApp::GetLenBeamGirToShoeActByUpper(long nJijum, long nG, BOOL bStt, BOOL bUpper) const
{
    double lenStt = 0, lenEnd = 0;
    LenBeamGirToShoeBoth(nJijum, nG, bUpper, lenStt, lenEnd);
    return bStt ? lenStt : lenEnd;
}

void CKorvaneApp::LenBeamGirToShoeBoth(long nJijum, long nG, BOOL bUpper, double& lenStt, double& lenEnd) const
{
    const CBeamData& beam = BeamAt(nJijum, nG);
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    const double g = GetGiulJongByXy(p1, p2, 1, 1);
    const double s = std::sqrt(g * g + 1);
    double kStt = 0, kEnd = 0;
    if (bUpper) {
        kStt = beam.m_pSectionMid->GetHeightBeam() * g / s;
        kEnd = -kStt;
    }
    lenStt = beam.m_dLenGirderToShoeStt / s + kStt;
    lenEnd = beam.m_dLenGirderToShoeEnd / s + kEnd;
}

double CKorvaneApp::GetLenBeamGirToShoeByInputOption(long nJijum, long nG, BOOL bStt) const
{
    // Counterpart of the function above for lengths under the arrangement options, which decide
    // whether profile and pavement enter the gradient. Without an arrangement both switches are 0,
    // the gradient is 0 and the stored length is returned as it is.
    const CBeamData& beam = BeamAt(nJijum, nG);
    const CBeamArrange* pArrange = GetBeamArrange();
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    const double g = GetGiulJongByXy(p1, p2, pArrange && pArrange->m_bApplyJongPscLen,
                                     pArrange && pArrange->m_bApplyPyungubaePscLen);
    const double s = std::sqrt(g * g + 1);
    const double L = (bStt ? beam.m_dLenGirderToShoeStt : beam.m_dLenGirderToShoeEnd) / s;
    // The height deviation uses the tangent here, not the sine as in
    // GetLenBeamGirToShoeActByUpper. Its sign tells which end is low.
    const double D = beam.m_pSectionMid->GetHeightBeam() * g;
    if (!pArrange || D == 0)
        return L;

    // Each end has its own support: the start looks at nJijum, the end at the next one. The
    // options differ for abutments and piers.
    const BOOL bAbut = JijumAt(bStt ? nJijum : nJijum + 1)->IsAbut();
    // A rising girder is low at its start, a falling one at its end. With height 2000 and gradient
    // -0.02, D is -40; the end is low and gains 40 if its low option is set, while the start loses
    // 40 if its high option is set.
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
    // The overhang must be computed for the same end and level as the point wanted, since top and
    // bottom differ on a slope.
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
    // Half the upper width of the mid section is used at both ends, even if the end section has
    // another width.
    const double half = BeamAt(nJijum, nG).m_pSectionMid->GetWidthUpper() / 2;
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    return GetXyExtendLineAndOffset(p1, p2, bStt, len, bLeft, half);
}

CDPoint CKorvaneApp::GetXyBeamSttEndByInputOption(long nJijum, long nG, BOOL bStt) const
{
    // Same construction as GetXyBeamSttEnd, but the overhang follows the arrangement options and
    // there is no choice of top or bottom.
    const double len = GetLenBeamGirToShoeByInputOption(nJijum, nG, bStt);
    CDPoint p1, p2;
    GirderAxis(nJijum, nG, p1, p2);
    return GetXyExtendLineAndOffset(p1, p2, bStt, len, 0, 0);
}

CDPoint CKorvaneApp::GetXyBeamSttEndLeftRightByInputOption(long nJijum, long nG, BOOL bStt, BOOL bLeft) const
{
    // Combines the overhang by options with the half width offset used in
    // GetXyBeamSttEndLeftRight.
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
    // A plan length between the bottom ends. The top ends give the same figure, because the slope
    // shift adds at one end what it takes at the other.
    return (GetXyBeamSttEnd(j, nG, 0, 0) - GetXyBeamSttEnd(j, nG, 1, 0)).GetLength();
}

double CKorvaneApp::GetLengthBetweenBeamToBeam(long nSeg, long nSpan, long nG) const
{
    const long j = JijumOfSpan(nSeg, nSpan);
    // No gap follows the segment's last span inside the segment.
    if (nSpan + 1 >= GetSegData(nSeg)->m_nQtySpan)
        return 0;
    // Measured in plan between bottom ends, from this girder's end to the start of the girder with
    // the same number in the next span.
    return (GetXyBeamSttEnd(j + 1, nG, 1, 0) - GetXyBeamSttEnd(j, nG, 0, 0)).GetLength();
}

// --- the girder axis of a section line ----------------------------------------------------

namespace {

// The margin of the stand-in bounds (mm): far above the rounding of plane
// coordinates and the tolerance of the segment test.
constexpr double kSlack = 1.0;

}  // namespace

CKorvaneApp::AxisOfGirder::Spans::Spans(const CKorvaneApp& a, const CSegData& seg) : app(a)
{
    j0 = seg.m_nJijumStt;
    const long j1 = seg.m_nJijumEnd;
    if (j1 < j0)
        return;
    bEmpty = j1 == j0;
    // A segment of one support has one vertex and no piece, but its girder
    // is still read. Spans outside the bridge have no girder record: refused
    // before anything is sized by the host's support numbers.
    if (j0 < 0 || j1 > app.m_nQtyJigan || (j1 == j0 && j0 >= app.m_nQtyJigan))
        AfxThrowInvalidArgException();
    nSpan = std::max(j1 - j0, 1L);
    stt.resize(nSpan);
    end.resize(nSpan);
    spans.resize(nSpan);
    bMissing.assign(CJijumData::nMaxGirder, false);
    nBeams = CJijumData::nMaxGirder;
    auto side = [&](long j, long nSide, Side& out) {
        out.pJ = app.JijumSideAt(j, nSide);
        const CSegData* pSeg = app.GetSegDataByJijum(j, nSide);
        out.bBeam = pSeg && pSeg->IsBeamBridge();
    };
    for (long i = 0; i < nSpan; ++i) {
        const long j = j0 + i;
        if (j < 0 || j >= app.m_nQtyJigan)
            AfxThrowInvalidArgException();
        const CSpanData* pSpan = app.GetSpanAtSeg(j);
        if (!pSpan)
            AfxThrowInvalidArgException();
        spans[i] = pSpan;
        side(j, 1, stt[i]);
        side(j + 1, 0, end[i]);
        const long nSize = static_cast<long>(std::min<INT_PTR>(pSpan->m_arrBeam.GetSize(), CJijumData::nMaxGirder));
        nBeams = std::min(nBeams, nSize);
        for (long k = 0; k < nSize; ++k)
            if (!pSpan->m_arrBeam[k])
                bMissing[k] = true;
    }
}

CKorvaneApp::AxisOfGirder::AxisOfGirder(const Spans& spans, long nG) : m_spans(spans), m_nG(nG)
{
    const long k = GirderAt(nG);
    if (spans.nSpan > 0 && (k >= spans.nBeams || spans.bMissing[k]))
        AfxThrowInvalidArgException();
}

CKorvaneApp::AxisOfGirder::Piece CKorvaneApp::AxisOfGirder::Spans::Read(long k, long i) const
{
    // GetXyShoe for a girder bridge reads the girder table; anything else
    // goes through it.
    auto shoe = [&](const Side& side, long j, long nSide) {
        if (side.bBeam)
            return side.pJ->m_xyShoe[nSide][k];
        return app.GetXyShoe(j, nSide, k);
    };
    const CBeamData* pBeam = spans[i]->GetBeamData(k);
    const long j = j0 + i;
    Piece p;
    p.p1 = shoe(stt[i], j, 1);
    p.p2 = shoe(end[i], j + 1, 0);
    const double H = std::fabs(pBeam->m_pSectionMid->GetHeightBeam());
    p.rStt = std::fabs(pBeam->m_dLenGirderToShoeStt) + H;
    p.rEnd = std::fabs(pBeam->m_dLenGirderToShoeEnd) + H;
    return p;
}

const CKorvaneApp::AxisOfGirder::Piece* CKorvaneApp::AxisOfGirder::Spans::Together(long k, long i) const
{
    if (k >= nTogether)
        return NULL;
    if (together.empty())
        together.reserve(static_cast<size_t>(nSpan) * static_cast<size_t>(nTogether));
    for (; nRead <= i; ++nRead) {
        // The girder records of a span lie apart in memory: ask for all of
        // them, then for their sections, before reading any.
        const CObArray& beams = spans[nRead]->m_arrBeam;
        for (long g = 0; g < nTogether; ++g)
            __builtin_prefetch(beams[g]);
        for (long g = 0; g < nTogether; ++g)
            __builtin_prefetch(static_cast<const CBeamData*>(beams[g])->m_pSectionMid);
        for (long g = 0; g < nTogether; ++g)
            together.push_back(Read(g, nRead));
    }
    return &together[static_cast<size_t>(i) * static_cast<size_t>(nTogether) + static_cast<size_t>(k)];
}

const CKorvaneApp::AxisOfGirder::Piece& CKorvaneApp::AxisOfGirder::PieceAt(long i)
{
    if (const Piece* p = m_spans.Together(m_nG, i))
        return *p;
    while (static_cast<long>(m_pieces.size()) <= i)
        m_pieces.push_back(m_spans.Read(m_nG, static_cast<long>(m_pieces.size())));
    return m_pieces[i];
}

const CKorvaneApp::AxisOfGirder::Ends& CKorvaneApp::AxisOfGirder::EndsOf(long i)
{
    for (const Ends& e : m_ends)
        if (e.i == i)
            return e;
    Ends e;
    e.i = i;
    m_spans.app.XyBeamEnds(m_spans.j0 + i, m_nG, 1, e.eStt, e.eEnd);
    m_ends.push_back(e);
    return m_ends.back();
}

// Axis vertex v (0 .. nSpan), exactly as the rule builds it.
CDPoint CKorvaneApp::AxisOfGirder::Vertex(long v)
{
    const long n = m_spans.nSpan;
    if (v == 0) {
        const Ends e = EndsOf(0);
        return e.eStt - (e.eEnd - e.eStt).Unit() * kAxisReach;
    }
    if (v == n) {
        const Ends e = EndsOf(n - 1);
        return e.eEnd + (e.eEnd - e.eStt).Unit() * kAxisReach;
    }
    const CDPoint a = EndsOf(v - 1).eEnd;
    return (a + EndsOf(v).eStt) * 0.5;
}

// The stand-in of vertex v, and how far the vertex may lie from it across
// the line of unit direction n (d) and along it (t); false when there is no
// bound. A girder end lies on its chord, so the vertex moves along the
// chords of its spans only. An end vertex follows its girder's direction,
// which is the chord's while the chord is longer than both girder-end
// lengths together (up to rounding over the far reach).
bool CKorvaneApp::AxisOfGirder::StandIn(long v, CDPoint n, CDPoint& xy, double& d, double& t)
{
    const long nSpan = m_spans.nSpan;
    if (v == 0 || v == nSpan) {
        const Piece& p = PieceAt(v == 0 ? 0 : nSpan - 1);
        const CDPoint u = (p.p2 - p.p1).Unit();
        xy = v == 0 ? p.p1 - u * kAxisReach : p.p2 + u * kAxisReach;
        if (!((p.p2 - p.p1).GetLength() > p.rStt + p.rEnd + kSlack))
            return false;
        const double r = v == 0 ? p.rStt : p.rEnd;
        d = std::fabs(CrossXy(n, u)) * r + kAxisReach * 1e-9 + kSlack;
        t = std::fabs(DotXy(n, u)) * r + kAxisReach * 1e-9 + kSlack;
        return std::isfinite(d) && std::isfinite(t);
    }
    const Piece a = PieceAt(v - 1);
    const Piece b = PieceAt(v);
    xy = (a.p2 + b.p1) * 0.5;
    const CDPoint ua = (a.p2 - a.p1).Unit(), ub = (b.p2 - b.p1).Unit();
    d = (std::fabs(CrossXy(n, ua)) * a.rEnd + std::fabs(CrossXy(n, ub)) * b.rStt) / 2 + kSlack;
    t = (std::fabs(DotXy(n, ua)) * a.rEnd + std::fabs(DotXy(n, ub)) * b.rStt) / 2 + kSlack;
    return std::isfinite(d) && std::isfinite(t);
}

// The same stand-in with a bound in every direction (no larger than either
// of StandIn's), from the shoes and girder records alone: the quick test
// that lets most pieces go without the directions of their chords.
bool CKorvaneApp::AxisOfGirder::Loose(long v, CDPoint& xy, double& r)
{
    const long nSpan = m_spans.nSpan;
    if (v == 0 || v == nSpan) {
        double d = 0, t = 0;
        const Piece p = PieceAt(v == 0 ? 0 : nSpan - 1);
        if (!StandIn(v, CDPoint(0, 1), xy, d, t))
            return false;
        r = (v == 0 ? p.rStt : p.rEnd) + kAxisReach * 1e-9 + kSlack;
        return true;
    }
    // Copies: reading piece v may move the pieces read so far.
    const Piece a = PieceAt(v - 1);
    const Piece b = PieceAt(v);
    xy = (a.p2 + b.p1) * 0.5;
    r = (a.rEnd + b.rStt) / 2 + kSlack;
    return std::isfinite(r);
}

bool CKorvaneApp::AxisOfGirder::MayCross(double dA, double dB, double rho)
{
    return !((dA > rho && dB > rho) || (dA < -rho && dB < -rho));
}

double CKorvaneApp::AxisOfGirder::Offset(CDPoint q, CDPoint D)
{
    if (m_spans.bEmpty)
        return 0;
    const double lenD = D.GetLength();
    const bool bPrune = lenD > 0 && std::isfinite(lenD);
    const CDPoint n = bPrune ? D * (1 / lenD) : CDPoint(0, 0);
    // Pieces before the first that Reach found crossable cannot be crossed.
    const long vFirst = bPrune ? std::max(m_nFirst, 1L) : 1;
    CDPoint sPrev, sCur;
    double rPrev = 0, rCur = 0;
    bool bPrev = Loose(vFirst - 1, sPrev, rPrev);
    for (long v = vFirst; v <= m_spans.nSpan; ++v) {
        const bool bCur = Loose(v, sCur, rCur);
        bool bTest = !bPrune || !bPrev || !bCur;
        if (!bTest) {
            const double dA = CrossXy(n, sPrev - q), dB = CrossXy(n, sCur - q);
            if (MayCross(dA, dB, std::max(rPrev, rCur))) {
                CDPoint xy;
                double dP = 0, dC = 0, t = 0;
                bTest = !StandIn(v - 1, n, xy, dP, t) || !StandIn(v, n, xy, dC, t) ||
                        MayCross(dA, dB, std::max(dP, dC));
            }
        }
        if (bTest) {
            CDPoint xy;
            if (GetXyMatchSegAndLine(Vertex(v - 1), Vertex(v), q, D, &xy))
                return m_spans.app.LineBaseRef().GetDisMatchVerticalByXy(xy);
        }
        sPrev = sCur;
        rPrev = rCur;
        bPrev = bCur;
    }
    return 0;
}

int CKorvaneApp::AxisOfGirder::Reach(CDPoint q, CDPoint n, double& lo, double& hi)
{
    if (m_spans.bEmpty)
        return 0;
    bool bAny = false;
    CDPoint sPrev, sCur;
    double rPrev = 0, rCur = 0;
    if (!Loose(0, sPrev, rPrev))
        return -1;
    double dA = CrossXy(n, sPrev - q);
    // Sides of the line that some vertex so far lies on for certain: once
    // vertices lie on both, the axis between them crosses the line, and no
    // later piece can hold the first crossing.
    bool bBelow = dA < -rPrev, bAbove = dA > rPrev;
    for (long v = 1; v <= m_spans.nSpan; ++v) {
        if (!Loose(v, sCur, rCur))
            return -1;
        const double dB = CrossXy(n, sCur - q);
        if (MayCross(dA, dB, std::max(rPrev, rCur))) {
            CDPoint xy;
            double dP = 0, tP = 0, dC = 0, tC = 0;
            if (!StandIn(v - 1, n, xy, dP, tP) || !StandIn(v, n, xy, dC, tC))
                return -1;
            const double rho = std::max(dP, dC);
            if (MayCross(dA, dB, rho)) {
                // The crossing lies where the piece may come within rho of
                // the line, and may move along the line by the larger t
                // bound.
                double s0 = 0, s1 = 1;
                if (dB != dA) {
                    const double sa = (-rho - dA) / (dB - dA), sb = (rho - dA) / (dB - dA);
                    s0 = std::max(0.0, std::min(sa, sb));
                    s1 = std::min(1.0, std::max(sa, sb));
                }
                const double tA = DotXy(n, sPrev - q), tB = DotXy(n, sCur - q);
                const double t0 = tA + s0 * (tB - tA), t1 = tA + s1 * (tB - tA);
                const double tau = std::max(tP, tC);
                const double a = std::min(t0, t1) - tau, b = std::max(t0, t1) + tau;
                if (!std::isfinite(a) || !std::isfinite(b))
                    return -1;
                lo = bAny ? std::min(lo, a) : a;
                hi = bAny ? std::max(hi, b) : b;
                if (!bAny)
                    m_nFirst = v;
                bAny = true;
            }
        }
        bBelow = bBelow || dB < -rCur;
        bAbove = bAbove || dB > rCur;
        if (bBelow && bAbove)
            break;
        sPrev = sCur;
        rPrev = rCur;
        dA = dB;
    }
    if (!bAny)
        m_nFirst = m_spans.nSpan + 1;
    return bAny ? 1 : 0;
}

// --- girder offsets ---------------------------------------------------------------------------

double CKorvaneApp::GetDisGirderFromCenLine(long nSeg, double sta, CDPoint vAng, long nG) const
{
    const CallStations calls(*this);
    const CLineInfo& base = LineBaseRef();
    const CSegData* pSeg = GetSegData(nSeg);
    const CDPoint D = base.GetAngleAzimuth(sta).Rotate(vAng);
    const CDPoint q = base.GetXyLine(sta);

    if (pSeg->IsBeamBridge() && IsBeamTypeSpan(pSeg->m_nJijumStt)) {
        const AxisOfGirder::Spans spans(*this, *pSeg);
        AxisOfGirder axis(spans, nG);
        return axis.Offset(q, D);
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
    // The two answers have different reference lines: the stored offset counts from the girder's
    // own alignment, the shoe distance from the application's alignment.
    if (!bByShoe)
        return pJ->m_dDisGirderFrLine[nSide][k];
    return m_pLineInfoApp->GetDisMatchVerticalByXy(pJ->m_xyShoe[nSide][k]);
}

// --- project-wide tests ------------------------------------------------------------------------

BOOL CKorvaneApp::IsPSC() const
{
    // One such segment is enough, so a mixed project also answers yes.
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
    // The deck must lie within both the plan line and the range of the vertical profile points;
    // touching a limit is allowed.
    const double sa = pStt->m_dStation, se = pEnd->m_dStation;
    return sa >= pBase->GetStationBpLine() && se <= pBase->GetStationEpLine() &&
           pBase->GetStationVipFirst() <= sa && pBase->GetStationVipLast() >= se;
}

long CKorvaneApp::GetSegNoByJijumSz(CString sName, long nSide) const
{
    // An index past the last support stands for a name not found.
    long i = m_nQtyJigan + 1;
    for (long j = 0; j <= m_nQtyJigan; ++j) {
        const CJijumData* pJ = GetJijum(j);
        // With duplicate names the first support wins.
        if (pJ && pJ->m_sNameJijum == sName) {
            i = j;
            break;
        }
    }
    return SegNumberOf(GetSegDataByJijum(i, nSide));
}

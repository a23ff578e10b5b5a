// Cross beams between neighbouring girders: the plan points of PSC cross
// beams, web panels and flange haunches from the girder record, the listed
// cross beams of other girders, and the default and standard-girder
// arrangements of the span lists.
#include <algorithm>
#include <cmath>

#include "model/CallStations.h"
#include "model/BeamData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "util/PlaneGeometry.h"
#include "util/Rounding.h"

namespace {

// Interior cross beams of a PSC girder record, within its spacing table.
long QtyCrossPsc(const CBeamData& beam)
{
    // A negative count becomes 0 and an oversized one stops at the table size, so every index
    // derived from the result stays inside m_dDisCrossBeam.
    return std::clamp<long>(beam.m_nQtyCrossBeam, 0, CBeamData::nMaxCrossBeam);
}

// Sum of the x of entries 0 .. k of a list (those that exist).
double SumX(const CDPointArray& arr, long k)
{
    // Each x is the distance from the previous cross beam, the first from the girder start, so the
    // running sum is a station: entries 0.5, 10, 10 give 10.5 for k = 1. A k of -1 gives 0, which
    // the arrangement by standard girder relies on when there is a single cross beam.
    double sum = 0;
    const long nLast = std::min<long>(k, static_cast<long>(arr.GetSize()) - 1);
    for (long i = 0; i <= nLast; ++i)
        sum += arr.GetAt(i)->x;
    return sum;
}

// The spans an arrangement member works on: nSpan, or (-1) every span of
// the segment that has a record.
void SpanRange(const CSegData& seg, long nSpan, long& nFirst, long& nLast)
{
    // Both bounds are inclusive. A segment without spans gives 0 and -1, so the callers' loops do
    // not run. A span named by the caller passes through unchecked here; SpanAt refuses it inside
    // those loops.
    nFirst = nSpan < 0 ? 0 : nSpan;
    nLast = nSpan < 0 ? std::min(seg.m_nQtySpan, seg.GetSizeSpan()) - 1 : nSpan;
}

// The plan frame of one girder: its shoe-level ends, direction and left
// normal, and the girder record.
struct GirderFrame {
    CDPoint gS, gE, u, v;
    const CBeamData* pBeam;
};

}  // namespace

// --- helpers -------------------------------------------------------------------------------

CSpanData& CKorvaneApp::SpanAt(long nSeg, long nSpan) const
{
    // Called only for its check, the returned support number is dropped. It has to come before the
    // span lookup.
    JijumOfSpan(nSeg, nSpan);  // refuses a span outside the segment
    CSpanData* pSpan = GetSegData(nSeg)->GetSpan(nSpan);
    if (!pSpan)
        AfxThrowInvalidArgException();
    return *pSpan;
}

// Bounds the loops that index m_arrCrossBeam, which has a fixed number of lists however many
// girders the span holds.
long CKorvaneApp::QtyGirderWithList(const CSpanData& span)
{
    return std::min<long>(static_cast<long>(span.m_arrBeam.GetSize()), CSpanData::nMaxCrossBeamList);
}

// Tests only the bound of the list table, not whether the girder exists or its list has entries,
// so callers still compare nCross with the size. The pointer refers to the span's own list and
// must not be freed.
const CDPointArray* CKorvaneApp::CrossBeamList(const CSpanData& span, long nG)
{
    if (nG < 0 || nG >= CSpanData::nMaxCrossBeamList)
        return NULL;
    return &span.m_arrCrossBeam[nG];
}

namespace {

// Gathers what the point methods need for one girder. The normal v is u turned a quarter turn to
// the left: u = (1, 0) gives v = (0, 1). Girder nG + 1 lies on the -v side of girder nG, which
// decides the signs used further down.
GirderFrame FrameOf(const CKorvaneApp& app, long nSeg, long nSpan, long nG)
{
    const long j = app.GetSegData(nSeg)->m_nJijumStt + nSpan;
    GirderFrame f;
    f.u = app.GetDirBeamPlan(nSeg, nSpan, nG);
    f.v = CDPoint(-f.u.y, f.u.x);
    f.gS = app.GetXyBeamSttEnd(j, nG, 1, 0);
    f.gE = app.GetXyBeamSttEnd(j, nG, 0, 0);
    const CSpanData* pSpan = app.GetSegData(nSeg)->GetSpan(nSpan);
    f.pBeam = pSpan ? pSpan->GetBeamData(nG) : NULL;
    // A missing span or girder record ends in an exception, so code holding a frame may use pBeam
    // without testing it.
    if (!f.pBeam)
        AfxThrowInvalidArgException();
    return f;
}

// Plan distance from the girder start of PSC cross beam k + 1's start face.
double LambdaOf(const GirderFrame& f, long k)
{
    const CBeamData& b = *f.pBeam;
    // K is the part of the girder that keeps its recorded length: both end blocks and both
    // transitions. Only the middle part is stretched to fit the plan length.
    const double K = b.m_dLenDanbuStt + b.m_dLenTransitionStt + b.m_dLenDanbuEnd + b.m_dLenTransitionEnd;
    // A girder without a middle part keeps its lengths unscaled.
    const double den = b.m_dLenBeam - K;
    // With a recorded length of 30, K = 6 and a plan length of 32, beta is 26 / 24 = 1.083. A
    // recorded station of 15 behind a head of 3 then becomes 3 + 1.083 * 12 = 16, still the middle
    // of the girder.
    const double beta = den == 0 ? 1 : ((f.gS - f.gE).GetLength() - K) / den;
    double Sk = 0;
    for (long i = 0; i <= std::min<long>(k, CBeamData::nMaxCrossBeam - 1); ++i)
        Sk += b.m_dDisCrossBeam[i];
    // The head is taken off before scaling and put back afterwards, so the start block and its
    // transition are not stretched.
    const double head = b.m_dLenDanbuStt + b.m_dLenTransitionStt;
    return head + beta * (Sk - head);
}

}  // namespace

// --- PSC girders ------------------------------------------------------------------------------

CDPoint CKorvaneApp::GetPointCrossWebSttEnd(long nSeg, long nSpan, long nG, BOOL bStt, BOOL bLeft) const
{
    // Also refuses a span outside the segment before the frame is built from it.
    const long j = JijumOfSpan(nSeg, nSpan);
    const CSegData* pSeg = GetSegData(nSeg);
    const GirderFrame f = FrameOf(*this, nSeg, nSpan, nG);
    // The offset applies only at the two outer ends of the segment; at inner supports it stays 0
    // and the point remains at the girder end. In a segment of one span both ends are outer ends,
    // and bStt picks between them.
    double a = 0;
    if (nSpan == 0 && bStt)
        a = pSeg->m_dCrossDanbu[4][0];
    else if (nSpan == pSeg->m_nQtySpan - 1 && !bStt)
        a = pSeg->m_dCrossDanbu[4][1];
    const double side = (bLeft ? 1 : -1) * f.pBeam->m_pSectionDanbu->GetWidthLower() / 2;
    const CDPoint e = GetXyBeamSttEndByInputOption(j, nG, bStt);
    // A positive offset moves the point into the span from either end, hence the change of sign
    // with bStt.
    return e + f.u * (bStt ? a : -a) + f.v * side;
}

// Panels are the web stretches between cross beams: n cross beams leave panels 0 to n, so 3 beams
// give 4 panels. The outer limits of the first and last panel are the inner ends of the end
// blocks, and there the transition length takes the place of the haunch length.
CDPoint CKorvaneApp::GetPointCrossWebHunchPlan(long nSeg, long nSpan, long nG, long nPanel, BOOL bPanelStt,
                                               BOOL bLeft, BOOL bHunch) const
{
    const GirderFrame f = FrameOf(*this, nSeg, nSpan, nG);
    const CBeamData& b = *f.pBeam;
    const long n = QtyCrossPsc(b);
    // The (0, 0) returned here looks like any other point, so a caller has to keep nPanel in range
    // itself.
    if (nPanel < 0 || nPanel > n)
        return CDPoint(0, 0);
    // Turns the side into a sign on v: +1 left, -1 right.
    const double sigma = bLeft ? 1 : -1;
    const CDPoint side = f.v * (sigma * b.m_pSectionDanbu->GetWidthLower() / 2);
    // The haunch runs its length along the girder while the flange edge
    // steps in by L1 (a zero length gives the step alone).
    const CDPoint step = f.v * (sigma * b.m_pSectionMid->m_dL1);
    const double W = b.m_dWidthCrossBeam, H = b.m_dLenHunchCrossBeam;
    CDPoint Q;
    double len;
    if (bPanelStt) {
        if (nPanel == 0) {
            Q = f.gS + f.u * b.m_dLenDanbuStt + side;
            len = b.m_dLenTransitionStt;
        } else {
            Q = f.gS + f.u * (LambdaOf(f, nPanel - 1) + W / 2) + side;
            len = H;
        }
        // From a panel start the haunch runs forward, from a panel end backward, so both lead into
        // the panel. Subtracting the step moves toward the girder axis on either side, as sigma is
        // already in it.
        return bHunch ? Q + f.u * len - step : Q;
    }
    if (nPanel == n) {
        Q = f.gE - f.u * b.m_dLenDanbuEnd + side;
        len = b.m_dLenTransitionEnd;
    } else {
        Q = f.gS + f.u * (LambdaOf(f, nPanel) - W / 2) + side;
        len = H;
    }
    return bHunch ? Q - f.u * len - step : Q;
}

// Numbers 0 and n + 1 stand for the two ends of the girder and give the inner ends of its end
// blocks; 1 to n are the beams of the spacing table. With an empty table only 0 and 1 are valid.
CDPoint CKorvaneApp::GetPointCrossOnBeamCenter(long nSeg, long nSpan, long nG, long nCross) const
{
    const GirderFrame f = FrameOf(*this, nSeg, nSpan, nG);
    const CBeamData& b = *f.pBeam;
    const long n = QtyCrossPsc(b);
    if (nCross == 0)
        return f.gS + f.u * b.m_dLenDanbuStt;
    if (nCross == n + 1)
        return f.gE - f.u * b.m_dLenDanbuEnd;
    if (nCross < 0 || nCross > n + 1)
        return CDPoint(0, 0);
    return f.gS + f.u * (LambdaOf(f, nCross - 1) + b.m_dWidthCrossBeam / 2);
}

// --- cross beams of a span -------------------------------------------------------------------

CDPoint CKorvaneApp::GetPointCrossBeamPlan(long nSeg, long nSpan, long nG, long nCross, long nPos,
                                           BOOL bAtThisGirder) const
{
    const CallStations calls(*this);
    const CSegData* pSeg = GetSegData(nSeg);
    const CSpanData& span = SpanAt(nSeg, nSpan);
    if (pSeg->IsPSC()) {
        const long n = QtyCrossPsc(*span.GetBeamData(GirderAt(nG)));
        // The cross beam spans from the right edge of girder nG to the left edge of girder nG + 1,
        // so the choice of girder also fixes the side.
        const long g2 = bAtThisGirder ? nG : nG + 1;
        const BOOL bLeft = bAtThisGirder ? 0 : 1;
        // Cross beam nCross fills the gap between two panels: number 2 starts where panel 1 ends
        // and ends where panel 2 starts. nPos -1 is the face toward the girder start, 0 the
        // middle, and other values the far face.
        if (nCross >= 1 && nCross <= n) {
            const CDPoint a = GetPointCrossWebHunchPlan(nSeg, nSpan, g2, nCross - 1, 0, bLeft, 0);
            const CDPoint b = GetPointCrossWebHunchPlan(nSeg, nSpan, g2, nCross, 1, bLeft, 0);
            if (nPos == -1)
                return a;
            return nPos == 0 ? (a + b) * 0.5 : b;
        }
        if (nCross != 0 && nCross != n + 1)
            return CDPoint(0, 0);
        const BOOL bStt = nCross == 0;
        const CDPoint p = GetPointCrossWebSttEnd(nSeg, nSpan, g2, bStt, bLeft);
        const CDPoint u = GetDirBeamPlan(nSeg, nSpan, g2);
        // Thickness of an end cross beam: the common value at inner supports, a value of its own
        // at each outer end of the segment.
        double w = pSeg->m_dCrossMid[3];
        if (bStt && nSpan == 0)
            w = pSeg->m_dCrossDanbu[5][0];
        else if (!bStt && nSpan == pSeg->m_nQtySpan - 1)
            w = pSeg->m_dCrossDanbu[5][1];
        // p is the face toward the girder end; the other face lies w inside.
        if (nPos == 0)
            return p + u * ((bStt ? w : -w) / 2);
        // nPos keeps its sense along the girder at both ends. At the girder end with w = 0.4, -1
        // gives p - 0.4 u, 0 gives p - 0.2 u and 1 gives p itself.
        if (nPos == -1)
            return bStt ? p : p - u * w;
        return bStt ? p + u * w : p;
    }

    // From here nCross is a zero-based index into the girder's list, unlike the PSC branch, where
    // 0 is the cross beam at the start.
    const CDPointArray* pList = CrossBeamList(span, nG);
    if (!pList || nCross < 0 || nCross >= pList->GetSize())
        return CDPoint(0, 0);
    // The angle comes as (cos, sin), so ang.y is the sine. The zero test below also protects the
    // division by it.
    const CDPoint ang = GetAngleCrossBeam(nSeg, nSpan, nG, nCross);
    // A cross beam along its girder meets neither girder line.
    if (ang.y == 0)
        return CDPoint(0, 0);
    const GirderFrame f = FrameOf(*this, nSeg, nSpan, nG);
    const double half = f.pBeam->m_pSectionDanbu->m_dU3 / 2;
    // The thickness is measured square to the cross beam, so along the girder it grows by 1 /
    // sine: 0.3 at 30 degrees covers 0.6, and nPos = 1 shifts the station by 0.3.
    const double t = SumX(*pList, nCross) + nPos * (pSeg->m_dCrossMid[3] / ang.y) / 2;
    const CDPoint P = f.gS + f.u * t;
    const CDPoint D = f.u.Rotate(ang);
    CDPoint xy(0, 0);
    if (bAtThisGirder) {
        GetXyMatchLineAndLine(P, D, f.gS - f.v * half, f.u, &xy);
    } else {
        // The neighbour's frame is built only when its side is asked for, since FrameOf throws if
        // that girder has no record.
        const GirderFrame h = FrameOf(*this, nSeg, nSpan, nG + 1);
        GetXyMatchLineAndLine(P, D, h.gS + h.v * half, h.u, &xy);
    }
    return xy;
}

// The listed angle is relative to the girder, so the plan direction follows the girder when it
// turns; 90 degrees means square to it.
CDPoint CKorvaneApp::GetDirCrossBeam(long nSeg, long nSpan, long nG, long nCross) const
{
    return GetDirBeamPlan(nSeg, nSpan, nG).Rotate(GetAngleCrossBeam(nSeg, nSpan, nG, nCross));
}

// Gives the listed angle as a unit vector (cos, sin). An entry that does not exist gives (0, 0),
// which no real angle produces.
CDPoint CKorvaneApp::GetAngleCrossBeam(long nSeg, long nSpan, long nG, long nCross) const
{
    const CDPointArray* pList = CrossBeamList(SpanAt(nSeg, nSpan), nG);
    if (!pList || nCross < 0 || nCross >= pList->GetSize())
        return CDPoint(0, 0);
    const double a = ToRadian(pList->GetAt(nCross)->y);
    return CDPoint(std::cos(a), std::sin(a));
}

// Measures the angle from the two points where the middle line meets the girders instead of
// reading it from the list.
CDPoint CKorvaneApp::GetAngleCrossBeamReal(long nSeg, long nSpan, long nG, long nCross) const
{
    const CDPointArray* pList = CrossBeamList(SpanAt(nSeg, nSpan), nG);
    if (!pList || nCross < 0 || nCross >= pList->GetSize())
        return CDPoint(0, 0);
    // The index check above must stay ahead of this: a missing entry would give (0, 0) twice and
    // leave no direction to normalise. The vector runs from the next girder to this one, the same
    // sense as in SetCrossBeamAngles.
    const CDPoint atNext = GetPointCrossBeamPlan(nSeg, nSpan, nG, nCross, 0, 0);
    const CDPoint atThis = GetPointCrossBeamPlan(nSeg, nSpan, nG, nCross, 0, 1);
    return GetDirBeamPlan(nSeg, nSpan, nG).GetRelativeDirection((atThis - atNext).Unit());
}

CDPoint CKorvaneApp::GetAngleCrossBeamBase(long nSeg, long nSpan, long nG, long nCross, CDPoint* pAtThis,
                                           CDPoint* pAtNext) const
{
    const CSpanData& span = SpanAt(nSeg, nSpan);
    const CDPointArray* pList = CrossBeamList(span, nG);
    if (!pList || nCross < 0 || nCross >= pList->GetSize())
        return CDPoint(0, 0);
    const GirderFrame f = FrameOf(*this, nSeg, nSpan, nG);
    const GirderFrame h = FrameOf(*this, nSeg, nSpan, nG + 1);
    const CDPoint atThis =
        GetPointCrossBeamPlan(nSeg, nSpan, nG, nCross, 0, 1) + f.v * (f.pBeam->GetWidthLower() / 2);
    const CDPoint atNext =
        GetPointCrossBeamPlan(nSeg, nSpan, nG, nCross, 0, 0) - h.v * (h.pBeam->GetWidthLower() / 2);
    // Both outputs are optional. They are written only once the entry is known to exist, so after
    // an early return they still hold what the caller put there.
    if (pAtThis)
        *pAtThis = atThis;
    if (pAtNext)
        *pAtNext = atNext;
    return f.u.GetRelativeDirection((atThis - atNext).Unit());
}

// --- arrangements ------------------------------------------------------------------------------

void CKorvaneApp::SetCrossBeamAngles(long nSeg, long nSpan)
{
    // Takes the angles from the stations, pairing beam k of each girder with beam k of the next,
    // so the x values must be final before the call. The last girder has no neighbour and its
    // angles stay as they are.
    CSpanData& span = SpanAt(nSeg, nSpan);
    const long nQty = QtyGirderWithList(span);
    for (long g = 0; g + 1 < nQty; ++g) {
        const GirderFrame fg = FrameOf(*this, nSeg, nSpan, g);
        const GirderFrame fh = FrameOf(*this, nSeg, nSpan, g + 1);
        CDPointArray& listG = span.m_arrCrossBeam[g];
        const CDPointArray& listH = span.m_arrCrossBeam[g + 1];
        // The shortest of the count and the two lists sets the limit, so lists of unequal length
        // are not overrun.
        const long n = std::min<long>(span.m_nQtyCrossBeam,
                                      std::min(static_cast<long>(listG.GetSize()), static_cast<long>(listH.GetSize())));
        for (long k = 0; k < n; ++k) {
            const CDPoint a = fg.gS + fg.u * SumX(listG, k);
            const CDPoint b = fh.gS + fh.u * SumX(listH, k);
            // Equal stations on parallel girders that start level give 90 degrees. If the next
            // girder's beam lies 2.5 further along and the girders are 2.5 apart, a - b is (-2.5,
            // 2.5) and the angle 135.
            listG.GetAt(k)->y = fg.u.GetRelativeDirection((a - b).Unit()).GetAngleDegree();
        }
    }
}

// Spreads the cross beams evenly between the two shoes of each girder, discarding the span's
// former arrangement.
void CKorvaneApp::SetDataDefaultCrossBeamArrange(long nSeg, long nSpan)
{
    long nFirst = 0, nLast = 0;
    SpanRange(*GetSegData(nSeg), nSpan, nFirst, nLast);
    for (long s = nFirst; s <= nLast; ++s) {
        CSpanData& span = SpanAt(nSeg, s);
        span.ClearCrossBeamArrange();
        const long n = span.m_nQtyCrossBeam;
        for (long g = 0; g < QtyGirderWithList(span); ++g) {
            const CBeamData& beam = *span.GetBeamData(g);
            const double Lp = GetLengthBeamPlan(nSeg, s, g);
            const double ls = beam.m_dLenGirderToShoeStt, le = beam.m_dLenGirderToShoeEnd;
            CDPointArray& list = span.m_arrCrossBeam[g];
            double sum = 0;
            for (long k = 0; k < n; ++k) {
                double x;
                // The last beam is tested first, so a single one goes to the end shoe and the
                // division by n - 1 is never reached with n = 1. It takes what remains, which
                // absorbs the rounding: Lp = 30, shoes 0.5 and n = 4 give 0.5, 9.67, 9.67 and
                // 9.66.
                if (k == n - 1)
                    x = Lp - sum - le;
                else if (k == 0)
                    x = ls;
                else
                    x = Round((Lp - ls - le) / (n - 1), 2);
                list.Add(CDPoint(x, 90));
                sum += x;
            }
        }
        // Needs the complete lists of all girders, so it runs after the girder loop and replaces
        // the provisional 90 of every girder that has a neighbour.
        SetCrossBeamAngles(nSeg, s);
    }
}

// Carries the standard girder's cross beams over to the others by extending each one along its own
// direction. The other lists are rebuilt from nothing, so their earlier values are lost, and they
// end up empty if the standard list is.
void CKorvaneApp::SetAdjustCrossBeamByStdGirder(long nSeg, long nSpan)
{
    long nFirst = 0, nLast = 0;
    SpanRange(*GetSegData(nSeg), nSpan, nFirst, nLast);
    for (long sp = nFirst; sp <= nLast; ++sp) {
        CSpanData& span = SpanAt(nSeg, sp);
        const long nQty = QtyGirderWithList(span);
        const long s = span.m_nNumBeamStandard;
        // A standard girder that does not exist leaves the span as it is.
        if (s < 0 || s >= nQty)
            continue;
        CDPointArray& listS = span.m_arrCrossBeam[s];
        // The standard girder's cross beams that are listed.
        const long n = std::min<long>(span.m_nQtyCrossBeam, static_cast<long>(listS.GetSize()));
        // Resets the last distance so that the standard girder's last beam stands at its end shoe,
        // whatever was entered.
        if (n > 0)
            listS.GetAt(n - 1)->x =
                GetLengthBeamPlan(nSeg, sp, s) - SumX(listS, n - 2) - span.GetBeamData(s)->m_dLenGirderToShoeEnd;

        const GirderFrame fs = FrameOf(*this, nSeg, sp, s);
        for (long g = 0; g < nQty; ++g) {
            if (g == s)
                continue;
            CDPointArray& list = span.m_arrCrossBeam[g];
            list.RemoveAll();
            const GirderFrame fg = FrameOf(*this, nSeg, sp, g);
            double prev = 0;
            for (long k = 0; k < n; ++k) {
                // The last beam is not projected but placed at this girder's own end shoe, which
                // keeps it there when the girders differ in length.
                if (k == n - 1) {
                    list.Add(CDPoint(GetLengthBeamPlan(nSeg, sp, g) - prev - fg.pBeam->m_dLenGirderToShoeEnd, 90));
                    break;
                }
                const CDPoint P = fs.gS + fs.u * SumX(listS, k);
                // A cross beam parallel to the girder is carried square
                // across to it.
                CDPoint X = fg.gS + fg.u * ((P - fg.gS).x * fg.u.x + (P - fg.gS).y * fg.u.y);
                // Uses the standard list's angles as they stood before this call, so they must not
                // be recomputed until all girders are done.
                GetXyMatchLineAndLine(fg.gS, fg.u, P, GetDirCrossBeam(nSeg, sp, s, k), &X);
                const double dist = (X - fg.gS).GetLength();
                list.Add(CDPoint(dist - prev, 90));
                // Stations are turned back into distances between beams: 0.5 and 10.2 are stored
                // as 0.5 and 9.7.
                prev = dist;
            }
        }
        SetCrossBeamAngles(nSeg, sp);
    }
}

// Bars of the rail curb with footway: a tall curb at the element's outer edge
// and a lower footway beside it, with the recess below the footway's top.
#include <algorithm>

#include "model/GuardWall.h"
#include "util/PlaneGeometry.h"
#include "util/PointArray.h"

namespace {

// The recess side's bar line lies this far outside the recess.
constexpr double kRecessClear = 50.0;

struct Line {
    CDPoint stt, end;
};

CDPoint Xy(const CVector& v) { return CDPoint(v.x, v.y); }

// Where two bar lines, taken as infinite lines, meet.
CDPoint Meet(const Line& a, const Line& b) { return CGuardWall::GetXyRebarCorner(a.stt, a.end, b.stt, b.end); }

// Outline item moved by dist to the right of its direction.
Line OffsetItem(const CTwinVectorArray& tvArr, INT_PTR nItem, double dist)
{
    Line l{Xy(tvArr[nItem].m_v1), Xy(tvArr[nItem].m_v2)};
    OffsetLine(l.stt, l.end, dist);
    return l;
}

// A stored number of equal spaces as the loops use it: at most the library's
// bound on spaces, so a runaway value cannot run a loop without end. NaN
// stays NaN and lays nothing.
double SpaceCount(double dCount)
{
    return std::min(dCount, static_cast<double>(CGuardWall::nMaxQtyRebarSpace));
}

// The count a loop over spaces of dSpace runs to: none where the spacing is
// not finite (a count near 0 makes it overflow).
double RowsAtSpace(double dCount, double dSpace) { return std::isfinite(dSpace) ? dCount : 0; }

}  // namespace

void CGuardWall::GetTvRebarFootwayBlock(CKorvaneData* /*pBri*/, const CTwinVectorArray& tvArr,
                                        CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot,
                                        int nOpt) const
{
    const CRebarRunGuard guard(*this, tvArrRebar, xyArrDot);
    // The anchorage, both lengths and the first spacing are counts here.
    if (!IsInputForRebar(tvArr, dDot, {}, nQtyItemOutlineFootwayBlock))
        return;

    const BOOL bLeft = IsLeftGuardFence();
    const double e = GetSignRebar();
    const double d = CGuardWall::dDotInset * dDot;
    const INT_PTR N = tvArr.GetSize();
    const INT_PTR nSideR = N - 7;

    // Bar lines inside the faces. The curb stands on the element's outer
    // side: items 1 and 5 of a left element, nSideR and 9 of a right one.
    Line outerLow, outerUp, top, inner, footTop, footEnd, recess;
    GetXyRebarFace(tvArr, 7, top.stt, top.end);
    if (bLeft) {
        GetXyRebarFace(tvArr, 1, outerLow.stt, outerLow.end);
        GetXyRebarFace(tvArr, 5, outerUp.stt, outerUp.end);
        GetXyRebarFace(tvArr, 9, inner.stt, inner.end);
        GetXyRebarFace(tvArr, 11, footTop.stt, footTop.end);
        footEnd = OffsetItem(tvArr, nSideR, m_dCoverRight);
        recess = OffsetItem(tvArr, N - 6, -kRecessClear);
    } else {
        outerLow = OffsetItem(tvArr, nSideR, m_dCoverRight);
        GetXyRebarFace(tvArr, 9, outerUp.stt, outerUp.end);
        GetXyRebarFace(tvArr, 5, inner.stt, inner.end);
        GetXyRebarFace(tvArr, 3, footTop.stt, footTop.end);
        GetXyRebarFace(tvArr, 1, footEnd.stt, footEnd.end);
        recess = OffsetItem(tvArr, N - 4, -kRecessClear);
    }
    const CDPoint xyLeftBottom = Xy(tvArr[1].m_v1), xyRightBottom = Xy(tvArr[nSideR].m_v2);
    const Line base{xyLeftBottom, xyRightBottom};
    const CDPoint Ko = bLeft ? xyLeftBottom : xyRightBottom;  // curb side
    const CDPoint Kf = bLeft ? xyRightBottom : xyLeftBottom;  // footway side
    const double yL = Kf.y - m_dLenHook;

    // The curb's frame and the footway's bar ends.
    const CDPoint X = Meet(outerLow, base), Y = Meet(outerUp, top), Z = Meet(top, inner), Q = Meet(inner, base);
    const CDPoint S1 = Meet(outerLow, footTop), Si = Meet(footTop, inner), S2 = Meet(footTop, footEnd),
                  S3 = Meet(footEnd, base);
    const double xo = bLeft ? Ko.x + m_dCoverLeft : Ko.x - m_dCoverRight;
    const BOOL bRecess = nOpt != 0;

    // Every piece goes to the caller's list; the working copies are not
    // searched by this generator.
    CTwinVectorArray tvArrBar;
    const auto addBar = [&](CDPoint xyStt, CDPoint xyEnd) { AddRebarPiece(tvArrRebar, tvArrBar, xyStt, xyEnd); };

    addBar(CDPoint(xo, Ko.y), CDPoint(xo, yL));
    addBar(X, Y);
    addBar(Y, Z);
    addBar(Z, Q);
    addBar(Q, CDPoint(Q.x, yL));
    CDPoint S4;
    if (!bRecess) {
        addBar(S1, S2);
        addBar(S2, S3);
        addBar(S3, CDPoint(S3.x, yL));
    } else {
        S4 = Meet(footTop, recess);
        const CDPoint S5 = Meet(recess, base);
        addBar(S2, S3);
        addBar(S3, CDPoint(S3.x, yL));
        addBar(S1, S4);
        addBar(S4, S5);
        addBar(S5, CDPoint(S5.x, yL));
    }

    // Bar points. Each count is a number of equal spaces held in a double;
    // a loop runs while its integer k is below it, so 2.5 gives k = 0, 1, 2.
    const double nUpper = SpaceCount(m_dLenAnchor), nLower = SpaceCount(m_dLenRebar1),
                 nFootTop = SpaceCount(m_dLenRebar2), nFootEnd = SpaceCount(m_dCtcRebar1);
    const auto addFootwayTop = [&]() {
        xyArrDot.Add(CDPoint(S1.x + e * d, S1.y - d));
        xyArrDot.Add(CDPoint(Si.x - e * d, Si.y - d));
    };
    const auto addFootwayEnd = [&]() {
        const double s4 = (S2 - S3).GetLength() / nFootEnd;
        for (long k = 0; k < RowsAtSpace(nFootEnd, s4); ++k)
            xyArrDot.Add(CDPoint(S2.x - e * d, S2.y - k * s4 - (k == 0 ? d : 0)));
    };
    if (!bRecess) {
        addFootwayTop();
        const double s3 = (S2 - Si).GetLength() / nFootTop;
        for (long k = 1; k < RowsAtSpace(nFootTop, s3); ++k)
            xyArrDot.Add(CDPoint(Si.x + e * k * s3, Si.y - d));
        addFootwayEnd();
    } else {
        addFootwayEnd();
        addFootwayTop();
        xyArrDot.Add(CDPoint(S4.x - e * d, S4.y - d));
    }
    const double s1 = (Y - S1).GetLength() / nUpper;
    for (long k = 0; k < RowsAtSpace(nUpper, s1); ++k) {
        const double dy = k * s1 + (k == 0 ? d : 0);
        xyArrDot.Add(CDPoint(Y.x + e * d, Y.y - dy));
        xyArrDot.Add(CDPoint(Z.x - e * d, Z.y - dy));
        if (bRecess)
            addBar(CDPoint(Y.x, Y.y - k * s1), CDPoint(Z.x, Z.y - k * s1));
    }
    const double s2 = (S1 - X).GetLength() / nLower;
    for (long k = 0; k < RowsAtSpace(nLower, s2); ++k) {
        const double dy = k * s2 + (k == 0 ? d : 0);
        xyArrDot.Add(CDPoint(X.x + e * d, X.y + dy));
        xyArrDot.Add(CDPoint(Q.x - e * d, Q.y + dy));
    }
}

// Bars of the road retaining wall: a stem at the element's outer edge and a
// footing whose heel reaches from the stem towards the deck.
//
// The stem's outer face is item 5 for a left element and item 9 for a right
// one, the other of the two is its inner face; the heel top is item 11 or 3,
// the heel end item 13 or 1; the bottom bar layer lies the top cover above
// the base chord. Lines meet as infinite lines.
#include <cmath>

#include "model/GuardWall.h"
#include "util/PlaneGeometry.h"
#include "util/PointArray.h"

namespace {

constexpr long kFaceHeelTopLeft = 11, kFaceHeelTopRight = 3;
constexpr long kFaceHeelEndLeft = CGuardWall::nQtyItemOutlineRebar - 1, kFaceHeelEndRight = 1;
constexpr long kFaceStemLeft = 5, kFaceTop = 7, kFaceStemRight = 9;

struct BarLine {
    CDPoint s, e;
};

CDPoint Xy(const CVector& v) { return CDPoint(v.x, v.y); }

// Item nItem's ends moved dist to the right of its direction.
BarLine OffsetItem(const CTwinVectorArray& tvArr, long nItem, double dist)
{
    BarLine l{Xy(tvArr[nItem].m_v1), Xy(tvArr[nItem].m_v2)};
    OffsetLine(l.s, l.e, dist);
    return l;
}

CDPoint Meet(const BarLine& a, const BarLine& b) { return CGuardWall::GetXyRebarCorner(a.s, a.e, b.s, b.e); }

// The spacing of n spaces over dLen; 0 when there are none.
double Space(double dLen, long n) { return n < 1 ? 0 : dLen / n; }

// Pairs of bar points where face nFace, moved in by dCover + i spaces, meets
// lines a and b, for i = 0 .. n - 1, each point shifted by its inset; a tie
// joins the pair of every position i > 0 that is a multiple of the tie step
// (none for a step below 1).
void AddRebarPairs(const CTwinVectorArray& tvArr, long nFace, double dCover, double dSpace, long n, double dStepTie,
                   const BarLine& a, CDPoint insetA, const BarLine& b, CDPoint insetB, CTwinVectorArray& tvArrRebar,
                   CTwinVectorArray& tvArrBar, CDPointArray& xyArrDot)
{
    const double k = std::trunc(std::fabs(dStepTie));
    for (long i = 0; i < n; ++i) {
        const BarLine at = OffsetItem(tvArr, nFace, dCover + i * dSpace);
        const CDPoint xyA = Meet(at, a), xyB = Meet(at, b);
        xyArrDot.Add(xyA + insetA);
        xyArrDot.Add(xyB + insetB);
        if (i > 0 && k >= 1 && std::fmod(static_cast<double>(i), k) == 0)
            CGuardWall::AddRebarPiece(tvArrRebar, tvArrBar, xyA, xyB);
    }
}

}  // namespace

void CGuardWall::GetTvRebarRetainingWall(CKorvaneData* /*pBri*/, const CTwinVectorArray& tvArr,
                                         CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot)
{
    const CRebarRunGuard guard(*this, tvArrRebar, xyArrDot);
    if (!IsInputForRebar(tvArr, dDot, {}))
        return;
    m_dLenRebarCalc1 = 0;
    m_dLenRebarCalc2 = 0;

    const BOOL bLeft = IsLeftGuardFence();
    const double e = GetSignRebar();  // towards the heel
    const double d = CGuardWall::dDotInset * dDot;

    BarLine face5, face9, top, heelTop, heelEnd;
    GetXyRebarFace(tvArr, kFaceStemLeft, face5.s, face5.e);
    GetXyRebarFace(tvArr, kFaceStemRight, face9.s, face9.e);
    GetXyRebarFace(tvArr, kFaceTop, top.s, top.e);
    const long nFaceHeelEnd = bLeft ? kFaceHeelEndLeft : kFaceHeelEndRight;
    GetXyRebarFace(tvArr, bLeft ? kFaceHeelTopLeft : kFaceHeelTopRight, heelTop.s, heelTop.e);
    GetXyRebarFace(tvArr, nFaceHeelEnd, heelEnd.s, heelEnd.e);
    // The base chord runs right to left here, so the cover moves it up.
    BarLine bottom{Xy(tvArr[kFaceHeelEndLeft].m_v2), Xy(tvArr[kFaceHeelEndRight].m_v1)};
    OffsetLine(bottom.s, bottom.e, m_dCoverTop);
    const BarLine& stemOuter = bLeft ? face5 : face9;
    const BarLine& stemInner = bLeft ? face9 : face5;

    // Stem frame: the top corners, the face bars' lower ends on the bottom
    // layer and their hook tips one hook length towards the heel.
    const CDPoint T = Meet(face5, top), U = Meet(top, face9);
    const CDPoint Vb = Meet(face9, bottom), Wb = Meet(face5, bottom);
    const CDPoint Vh = Meet(OffsetItem(tvArr, kFaceStemRight, m_dCoverRight - e * m_dLenHook), bottom);
    const CDPoint Wh = Meet(OffsetItem(tvArr, kFaceStemLeft, m_dCoverLeft + e * m_dLenHook), bottom);

    // The rows below meet the bar lines themselves, so the working copies
    // of the pieces are not searched.
    CTwinVectorArray tvArrBar;
    if (bLeft)
        AddRebarPiece(tvArrRebar, tvArrBar, T, U);
    AddRebarPiece(tvArrRebar, tvArrBar, U, Vb);
    xyArrDot.Add(CDPoint(Vb.x - d, Vb.y + d));
    AddRebarPiece(tvArrRebar, tvArrBar, Vb, Vh);
    if (!bLeft)
        AddRebarPiece(tvArrRebar, tvArrBar, U, T);
    AddRebarPiece(tvArrRebar, tvArrBar, T, Wb);
    xyArrDot.Add(CDPoint(Wb.x + d, Wb.y + d));
    AddRebarPiece(tvArrRebar, tvArrBar, Wb, Wh);

    // Footing: heel end bar, heel top bar through the stem to its outer bar,
    // the bottom bar from the one end bar to the other.
    const CDPoint R1 = Meet(bottom, heelEnd), R2 = Meet(heelTop, heelEnd);
    const CDPoint R3 = Meet(heelTop, stemOuter), R4 = Meet(heelTop, stemInner);
    AddRebarPiece(tvArrRebar, tvArrBar, R1, R2);
    AddRebarPiece(tvArrRebar, tvArrBar, R2, R3);
    xyArrDot.Add(CDPoint(R3.x + e * d, R3.y - d));
    xyArrDot.Add(CDPoint(R4.x - e * d, R4.y - d));
    if (bLeft)
        AddRebarPiece(tvArrRebar, tvArrBar, Wb, R1);
    else
        AddRebarPiece(tvArrRebar, tvArrBar, R1, Vb);

    const CDPoint& xyOuterBottom = bLeft ? Wb : Vb;
    const CDPoint& xyInnerBottom = bLeft ? Vb : Wb;
    const CDPoint& xyOuterTop = bLeft ? T : U;
    SetRebarValue(m_dLenAnchor, (R3 - xyOuterBottom).GetLength());

    // Footing rows from the heel end towards the stem, the last one a
    // spacing short of the inner bar.
    const long nQtyFooting = GetQtyRebarSpace(m_dQtyRebar2);
    if (SetRebarValue(m_dCtcRebar2, Space((R1 - xyInnerBottom).GetLength(), nQtyFooting)))
        AddRebarPairs(tvArr, nFaceHeelEnd, GetCoverRebarFace(nFaceHeelEnd), m_dCtcRebar2, nQtyFooting, m_dStepTie,
                      bottom, CDPoint(-e * d, d), heelTop, CDPoint(-e * d, -d), tvArrRebar, tvArrBar, xyArrDot);

    // Stem rows from the top bar down, the last one a spacing above the heel
    // top bar.
    const long nQtyStem = GetQtyRebarSpace();
    if (SetRebarValue(m_dCtcRebar1, Space((R3 - xyOuterTop).GetLength(), nQtyStem)))
        AddRebarPairs(tvArr, kFaceTop, m_dCoverTop, m_dCtcRebar1, nQtyStem, m_dStepTie, face5, CDPoint(d, -d), face9,
                      CDPoint(-d, -d), tvArrRebar, tvArrBar, xyArrDot);
}

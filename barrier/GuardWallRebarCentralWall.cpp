// Bars of the road central walls: the full wall (a cage of two legs under a
// top cap, lower bars on both sloped sides and rows of ties) and the half
// wall at one edge of the deck (one shaped side with a lower bar, the outer
// leg cut back below the top).
#include "model/GuardWall.h"
#include "util/PointArray.h"
#include "util/Rounding.h"

namespace {

// Depth of the legs of the full wall's top cap below the top bar line.
constexpr double kDropCap = 100.0;

// Faces of the outline the bars follow.
constexpr long kFaceLeft = 1, kFaceLowerLeft = 3, kFaceUpperLeft = 5;
constexpr long kFaceTop = 7;
constexpr long kFaceUpperRight = 9, kFaceLowerRight = 11, kFaceRight = 13;

CDPoint LeftFoot(const CTwinVectorArray& tvArr) { return CDPoint(tvArr[kFaceLeft].m_v1.x, tvArr[kFaceLeft].m_v1.y); }
CDPoint RightFoot(const CTwinVectorArray& tvArr)
{
    return CDPoint(tvArr[kFaceRight].m_v2.x, tvArr[kFaceRight].m_v2.y);
}

// The two long legs: each runs inside an upper sloped face from the top bar
// line (L1, R1) down to the anchorage level (L2, R2).
struct CenterLegs {
    CDPoint L1, L2, R1, R2;
    CDPoint s5, e5, s9, e9;  // the bar lines of the upper faces
};

CenterLegs GetCenterLegs(const CGuardWall& g, const CTwinVectorArray& tvArr, double yAnchor)
{
    CenterLegs legs;
    CDPoint s7, e7;
    g.GetXyRebarFace(tvArr, kFaceUpperLeft, legs.s5, legs.e5);
    g.GetXyRebarFace(tvArr, kFaceTop, s7, e7);
    g.GetXyRebarFace(tvArr, kFaceUpperRight, legs.s9, legs.e9);
    legs.L1 = CGuardWall::GetXyRebarCorner(legs.s5, legs.e5, s7, e7);
    legs.R1 = CGuardWall::GetXyRebarCorner(s7, e7, legs.s9, legs.e9);
    legs.L2 = CGuardWall::GetXyRebarLineAtY(legs.s5, legs.e5, yAnchor);
    legs.R2 = CGuardWall::GetXyRebarLineAtY(legs.s9, legs.e9, yAnchor);
    return legs;
}

// The lower bar of one side: a hook pointing outwards at the anchorage
// level, a leg up to the foot, the bar along the side face to its corner A
// with the lower sloped face, and on along that face through the wall to the
// opposite leg line. The heights found on the way fill the two computed
// lengths unless an earlier side already gave them: the side face's height
// from the foot to A, then the rise from A to the knee N where the sloped
// face meets the side's own leg line.
void AddCenterLowerBar(const CGuardWall& g, const CTwinVectorArray& tvArr, BOOL bRightSide, double yAnchor,
                       CDPoint legOwn1, CDPoint legOwn2, CDPoint legOther1, CDPoint legOther2,
                       CTwinVectorArray& tvArrRebar, CTwinVectorArray& tvArrLower, double& dLenCalc1,
                       double& dLenCalc2)
{
    const long nFace = bRightSide ? kFaceRight : kFaceLeft;
    const long nNext = bRightSide ? kFaceLowerRight : kFaceLowerLeft;
    const double dInward = bRightSide ? -1 : 1;
    const CDPoint K = bRightSide ? RightFoot(tvArr) : LeftFoot(tvArr);
    const double xLeg = K.x + dInward * g.GetCoverRebarFace(nFace);

    CDPoint sf, ef, sg, eg;
    g.GetXyRebarFace(tvArr, nFace, sf, ef);
    g.GetXyRebarFace(tvArr, nNext, sg, eg);
    const CDPoint P = bRightSide ? ef : sf;
    const CDPoint A = bRightSide ? CGuardWall::GetXyRebarCorner(sg, eg, sf, ef)
                                 : CGuardWall::GetXyRebarCorner(sf, ef, sg, eg);
    const CDPoint B = CGuardWall::GetXyRebarCorner(sg, eg, legOther1, legOther2);
    const CDPoint N = CGuardWall::GetXyRebarCorner(sg, eg, legOwn1, legOwn2);

    CGuardWall::AddRebarPiece(tvArrRebar, tvArrLower, CDPoint(xLeg - dInward * g.m_dLenHook, yAnchor),
                              CDPoint(xLeg, yAnchor));
    CGuardWall::AddRebarPiece(tvArrRebar, tvArrLower, CDPoint(xLeg, yAnchor), CDPoint(xLeg, K.y));
    CGuardWall::AddRebarPiece(tvArrRebar, tvArrLower, P, A);
    if (dLenCalc1 == 0 && dLenCalc2 == 0)
        dLenCalc1 = tvArrLower[tvArrLower.GetSize() - 1].GetVerLength();
    CGuardWall::AddRebarPiece(tvArrRebar, tvArrLower, A, B);
    if (dLenCalc1 != 0 && dLenCalc2 == 0)
        dLenCalc2 = CTwinVector(CVector(A), CVector(N)).GetVerLength();
}

CTwinVectorArray Reversed(const CTwinVectorArray& tvArr)
{
    CTwinVectorArray rev;
    for (INT_PTR i = tvArr.GetSize() - 1; i >= 0; --i)
        rev.Add(tvArr[i]);
    return rev;
}

}  // namespace

void CGuardWall::GetTvRebarCenterGuard2(CKorvaneData* /*pBri*/, const CTwinVectorArray& tvArr,
                                        CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot)
{
    const CRebarRunGuard guard(*this, tvArrRebar, xyArrDot);
    if (!IsInputForRebar(tvArr, dDot, {m_dLenAnchor}))
        return;
    const CDPoint K1 = LeftFoot(tvArr);
    const double yA = GetYRebarAnchor(K1.y);
    const CenterLegs legs = GetCenterLegs(*this, tvArr, yA);
    const CDPoint L3 = GetXyRebarCapLeg(tvArr, legs.s5, legs.e5, kDropCap);
    const CDPoint R3 = GetXyRebarCapLeg(tvArr, legs.s9, legs.e9, kDropCap);

    // Two legs with hooks pointing outwards, and the cap between them.
    CTwinVectorArray tvArrLegL, tvArrLegR, tvArrCap;
    AddRebarPiece(tvArrRebar, tvArrLegL, legs.L1, legs.L2);
    AddRebarPiece(tvArrRebar, tvArrLegL, legs.L2, CDPoint(legs.L2.x - m_dLenHook, legs.L2.y));
    AddRebarPiece(tvArrRebar, tvArrCap, L3, legs.L1);
    AddRebarPiece(tvArrRebar, tvArrCap, legs.L1, legs.R1);
    AddRebarPiece(tvArrRebar, tvArrCap, legs.R1, R3);
    AddRebarPiece(tvArrRebar, tvArrLegR, legs.R1, legs.R2);
    AddRebarPiece(tvArrRebar, tvArrLegR, legs.R2, CDPoint(legs.R2.x + m_dLenHook, legs.R2.y));

    // The lower bars, left then right; with an ordinary profile the left
    // side gives both heights.
    CTwinVectorArray tvArrLower;
    double dLenCalc1 = 0, dLenCalc2 = 0;
    AddCenterLowerBar(*this, tvArr, FALSE, yA, legs.L1, legs.L2, legs.R1, legs.R2, tvArrRebar, tvArrLower,
                      dLenCalc1, dLenCalc2);
    AddCenterLowerBar(*this, tvArr, TRUE, yA, legs.R1, legs.R2, legs.L1, legs.L2, tvArrRebar, tvArrLower,
                      dLenCalc1, dLenCalc2);
    SetLenRebarCalc(dLenCalc1, dLenCalc2);

    // Ties across the lower bars at the two heights: from the first lower
    // bar met to the last one met.
    const CTwinVectorArray tvArrLowerRev = Reversed(tvArrLower);
    BOOL bTie = FALSE;
    double yTie = 0;
    for (const double y : {K1.y + m_dLenRebar1, K1.y + m_dLenRebar1 + m_dLenRebar2}) {
        if (AddRebarRow(tvArrLower, tvArrLowerRev, y, TRUE, tvArrRebar, xyArrDot, dDot)) {
            bTie = TRUE;
            yTie = tvArrRebar[tvArrRebar.GetSize() - 1].m_v1.y;
        }
    }
    // Rows of equal spaces between the legs from the last tie to the top.
    if (bTie)
        AddRebarRowsBySpace(tvArrLegL, tvArrLegR, yTie, legs.L1, legs.R1, tvArrRebar, xyArrDot, dDot);
}

void CGuardWall::GetTvRebarCenterGuardHalf(CKorvaneData* /*pBri*/, const CTwinVectorArray& tvArr,
                                           CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot)
{
    const CRebarRunGuard guard(*this, tvArrRebar, xyArrDot);
    if (!IsInputForRebar(tvArr, dDot, {m_dLenAnchor}))
        return;
    // The shaped side faces the deck: the right side of an element at the
    // deck's left edge. Only the outer leg has a hook, pointing inwards.
    const BOOL bLeft = IsLeftGuardFence();
    const CDPoint K = bLeft ? RightFoot(tvArr) : LeftFoot(tvArr);
    const double yA = GetYRebarAnchor(K.y);
    const CenterLegs legs = GetCenterLegs(*this, tvArr, yA);

    CTwinVectorArray tvArrLegL, tvArrLegR;
    const INT_PTR nLegL = tvArrRebar.GetSize();
    AddRebarPiece(tvArrRebar, tvArrLegL, legs.L1, legs.L2);
    if (bLeft)
        AddRebarPiece(tvArrRebar, tvArrLegL, legs.L2, GetXyRebarHookTip(legs.L2));
    const INT_PTR nLegR = tvArrRebar.GetSize();
    AddRebarPiece(tvArrRebar, tvArrLegR, legs.R1, legs.R2);
    if (!bLeft)
        AddRebarPiece(tvArrRebar, tvArrLegR, legs.R2, GetXyRebarHookTip(legs.R2));
    const CTwinVectorArray& tvArrLegDeck = bLeft ? tvArrLegR : tvArrLegL;
    const CTwinVectorArray& tvArrLegOuter = bLeft ? tvArrLegL : tvArrLegR;

    CTwinVectorArray tvArrLower;
    double dLenCalc1 = 0, dLenCalc2 = 0;
    if (bLeft)
        AddCenterLowerBar(*this, tvArr, TRUE, yA, legs.R1, legs.R2, legs.L1, legs.L2, tvArrRebar, tvArrLower,
                          dLenCalc1, dLenCalc2);
    else
        AddCenterLowerBar(*this, tvArr, FALSE, yA, legs.L1, legs.L2, legs.R1, legs.R2, tvArrRebar, tvArrLower,
                          dLenCalc1, dLenCalc2);
    SetLenRebarCalc(dLenCalc1, dLenCalc2);

    // A row from the deck-side bars to the outer leg; points inside both.
    const double d = CGuardWall::dDotInset * dDot;
    const double dInward = bLeft ? -1 : 1;  // from the deck-side bar
    CTwinVectorArray tvArrTie;
    const auto addDeckRow = [&](const CTwinVectorArray& tvArrDeck, double y, BOOL bTie) {
        CDPoint A, B;
        if (!GetXyRebarRowPoint(tvArrDeck, y, A) || !GetXyRebarRowPoint(tvArrLegOuter, y, B))
            return FALSE;
        if (bTie)
            AddRebarPiece(tvArrRebar, tvArrTie, A, B);
        xyArrDot.Add(CDPoint(A.x + dInward * d, A.y));
        xyArrDot.Add(CDPoint(B.x - dInward * d, B.y));
        return TRUE;
    };
    addDeckRow(tvArrLower, K.y + m_dLenRebar1, FALSE);
    if (!addDeckRow(tvArrLegDeck, K.y + m_dLenRebar1 + m_dLenRebar2, TRUE))
        return;

    // Rows of equal spaces between the legs from that tie to the top, tied
    // in the lower half only. The last row keeps only its deck-side point:
    // the outer leg stops there and has no top corner point.
    const double yTie = tvArrTie[tvArrTie.GetSize() - 1].m_v1.y;
    const long n = GetQtyRebarSpace();
    if (n < 1) {
        m_dCtcRebar1 = 0;
        return;
    }
    if (!SetRebarValue(m_dCtcRebar1, Round((legs.L1.y - yTie) / n, 0)))
        return;
    long m = 0;
    for (long j = 1; j <= n - 1; ++j) {
        const double y = yTie + j * m_dCtcRebar1;
        const BOOL bTieHalf = j <= n / 2;
        if (j < n - 1) {
            if (AddRebarRow(tvArrLegL, tvArrLegR, y, bTieHalf && IsRebarTieRow(m + 1), tvArrRebar, xyArrDot, dDot))
                ++m;
            continue;
        }
        CDPoint A, B;
        if (!GetXyRebarRowPoint(tvArrLegL, y, A) || !GetXyRebarRowPoint(tvArrLegR, y, B))
            break;
        ++m;
        if (bTieHalf && IsRebarTieRow(m))
            AddRebarPiece(tvArrRebar, tvArrTie, A, B);
        CTwinVector& tvOuter = tvArrRebar[bLeft ? nLegL : nLegR];
        tvOuter.m_v1.y = y;
        if (bLeft) {
            xyArrDot.Add(CDPoint(B.x - d, B.y));
            xyArrDot.Add(CDPoint(legs.R1.x - d, legs.R1.y - d));
        } else {
            xyArrDot.Add(CDPoint(A.x + d, A.y));
            xyArrDot.Add(CDPoint(legs.L1.x + d, legs.L1.y - d));
        }
    }
}

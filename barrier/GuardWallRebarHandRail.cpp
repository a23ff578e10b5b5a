// Bars of a road hand-rail base: a bar up each side meeting over the top,
// a diagonal bar along the deck side's sloped ledge, and rows of ties and
// bar points from the ledge's bends up to the top.
#include "model/GuardWall.h"
#include "util/PlaneGeometry.h"
#include "util/PointArray.h"

void CGuardWall::GetTvRebarHandRail(CKorvaneData* /*pBri*/, const CTwinVectorArray& tvArr,
                                    CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot)
{
    const CRebarRunGuard guard(*this, tvArrRebar, xyArrDot);
    if (!IsInputForRebar(tvArr, dDot, {m_dLenAnchor}))
        return;
    const BOOL bLeft = IsLeftGuardFence();
    const double yb = GetYRebarBaseDeckSide(tvArr);
    const double yA = GetYRebarAnchor(yb);

    // Bar lines of the seven faces, bottom left round to bottom right. A
    // face of zero length has no direction: the corners on both its sides
    // are the corner of the nearest faces of non-zero length below and above
    // it, and where a side's lowest face has zero length its bars stand where
    // the next face's bar line meets the base chord.
    constexpr int nFace = 7;
    CDPoint s[nFace], e[nFace], corner[nFace - 1];
    bool bZero[nFace];
    for (int i = 0; i < nFace; ++i) {
        GetXyRebarFace(tvArr, 2 * i + 1, s[i], e[i]);
        bZero[i] = IsSameXy(s[i], e[i]);
    }
    int nFootL = 0, nFootR = nFace - 1;
    while (nFootL < 2 && bZero[nFootL])
        ++nFootL;
    while (nFootR > 4 && bZero[nFootR])
        --nFootR;
    const CDPoint footL = bZero[0] ? GetXyRebarBase(tvArr, s[nFootL], e[nFootL]) : s[0];
    const CDPoint footR = bZero[nFace - 1] ? GetXyRebarBase(tvArr, s[nFootR], e[nFootR]) : e[nFace - 1];
    for (int i = 0; i + 1 < nFace; ++i) {
        int a = i, b = i + 1;
        while (a > 0 && bZero[a])
            --a;
        while (b < nFace - 1 && bZero[b])
            ++b;
        if (bZero[a])
            corner[i] = footL;
        else if (bZero[b])
            corner[i] = footR;
        else
            corner[i] = GetXyRebarCorner(s[a], e[a], s[b], e[b]);
    }
    const CDPoint xyTL = corner[2], xyTR = corner[3];
    // The two bends on the deck side, lower first.
    const CDPoint K1 = bLeft ? corner[5] : corner[0];
    const CDPoint K2 = bLeft ? corner[4] : corner[1];
    SetLenRebarCalc(K1.y - yb, K2.y - K1.y);

    const CDPoint legL(footL.x, yA), legR(footR.x, yA);
    const double dLegCap = 50;

    // The rows search barL and barR, each bar's pieces on its own side's
    // faces; the pieces over the top and the legs down the other side go to
    // barTop, which no row searches.
    CTwinVectorArray barL, barR, barDiag, barTop;
    AddRebarPiece(tvArrRebar, barL, GetXyRebarHookTip(legL), legL);
    AddRebarPiece(tvArrRebar, barL, legL, footL);
    AddRebarPiece(tvArrRebar, barL, footL, corner[0]);
    AddRebarPiece(tvArrRebar, barL, corner[0], corner[1]);
    AddRebarPiece(tvArrRebar, barL, corner[1], xyTL);
    if (bLeft) {
        AddRebarPiece(tvArrRebar, barTop, xyTL, xyTR);
        AddRebarPiece(tvArrRebar, barTop, xyTR, GetXyRebarCapLeg(tvArr, s[4], e[4], dLegCap));
    } else {
        AddRebarPiece(tvArrRebar, barTop, xyTL, CDPoint(xyTL.x + dLegCap, xyTL.y));
    }

    if (bLeft) {
        AddRebarPiece(tvArrRebar, barTop, xyTR, CDPoint(xyTR.x - dLegCap, xyTR.y));
    } else {
        AddRebarPiece(tvArrRebar, barTop, GetXyRebarCapLeg(tvArr, s[2], e[2], dLegCap), xyTL);
        AddRebarPiece(tvArrRebar, barTop, xyTL, xyTR);
    }
    AddRebarPiece(tvArrRebar, barR, xyTR, corner[4]);
    AddRebarPiece(tvArrRebar, barR, corner[4], corner[5]);
    AddRebarPiece(tvArrRebar, barR, corner[5], footR);
    AddRebarPiece(tvArrRebar, barR, footR, legR);
    AddRebarPiece(tvArrRebar, barR, legR, GetXyRebarHookTip(legR));

    // The diagonal bar carries the deck side's middle bar line up to the top
    // bar line; listed from its left end to its right end.
    const CDPoint U = GetXyRebarCorner(K1, K2, xyTL, xyTR);
    if (bLeft) {
        AddRebarPiece(tvArrRebar, barDiag, U, U);
        AddRebarPiece(tvArrRebar, barDiag, U, K1);
        AddRebarPiece(tvArrRebar, barDiag, K1, footR);
        AddRebarPiece(tvArrRebar, barDiag, footR, legR);
        AddRebarPiece(tvArrRebar, barDiag, legR, GetXyRebarHookTip(legR));
    } else {
        AddRebarPiece(tvArrRebar, barDiag, GetXyRebarHookTip(legL), legL);
        AddRebarPiece(tvArrRebar, barDiag, legL, footL);
        AddRebarPiece(tvArrRebar, barDiag, footL, K1);
        AddRebarPiece(tvArrRebar, barDiag, K1, K1);
        AddRebarPiece(tvArrRebar, barDiag, K1, U);
    }

    // The two lowest rows at the entered (or computed) lengths, then rows of
    // equal spaces from the last of them found up to the top.
    const double y1 = yb + m_dLenRebar1, y2 = y1 + m_dLenRebar2;
    const BOOL bFound1 = AddRebarRow(barL, barR, y1, TRUE, tvArrRebar, xyArrDot, dDot);
    const BOOL bFound2 = AddRebarRow(barL, barR, y2, TRUE, tvArrRebar, xyArrDot, dDot);
    if (bFound1 || bFound2)
        AddRebarRowsBySpace(barL, barR, bFound2 ? y2 : y1, xyTL, xyTR, tvArrRebar, xyArrDot, dDot);
}

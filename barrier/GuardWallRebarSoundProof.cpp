// Bars of a sound-proof wall base (and of any element carrying a sound-proof
// wall): one U bar under the upper faces with ties and bar points laid by the
// two spacing tables; and the single dowel of a full central wall.
#include <algorithm>
#include <cmath>

#include "model/GuardWall.h"
#include "util/PointArray.h"

namespace {

// Spaces of one row of a spacing table, within 0 .. nMaxQtyRebarSpace.
long QtySpaceInRow(long nQty) { return std::clamp(nQty, 0L, CGuardWall::nMaxQtyRebarSpace); }

}  // namespace

void CGuardWall::GetXyRebarTopCorners(const CTwinVectorArray& tvArr, CDPoint& xyTL, CDPoint& xyTR) const
{
    CDPoint s5, e5, s7, e7, s9, e9;
    GetXyRebarFace(tvArr, 5, s5, e5);
    GetXyRebarFace(tvArr, 7, s7, e7);
    GetXyRebarFace(tvArr, 9, s9, e9);
    xyTL = GetXyRebarCorner(s5, e5, s7, e7);
    xyTR = GetXyRebarCorner(s7, e7, s9, e9);
}

BOOL CGuardWall::IsRebarTieRowSoundProof(long c) const
{
    // Also refuses NaN.
    if (!(m_dStepTie > 0))
        return FALSE;
    const double w = std::trunc(m_dStepTie);
    if (w < 1)
        return TRUE;
    return std::fmod(static_cast<double>(c), w) == 0 ? TRUE : FALSE;
}

void CGuardWall::GetTvRebarSoundProof(CKorvaneData* /*pBri*/, const CTwinVectorArray& tvArr,
                                      CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot) const
{
    const CRebarRunGuard guard(*this, tvArrRebar, xyArrDot);
    if (!IsInputForRebar(tvArr, dDot, {m_dLenAnchor, m_dDepthDotLower}))
        return;
    const double yb = GetYRebarBaseDeckSide(tvArr);
    const double yA = GetYRebarAnchor(yb);
    const double d = CGuardWall::dDotInset * dDot;
    const double sign = GetSignRebar();
    CDPoint xyTL, xyTR;
    GetXyRebarTopCorners(tvArr, xyTL, xyTR);
    // The U bar starts on the first side: the left for a left element.
    const BOOL bLeft = IsLeftGuardFence();
    const CDPoint xyFirst = bLeft ? xyTL : xyTR;
    const CDPoint xyOther = bLeft ? xyTR : xyTL;

    CTwinVectorArray tvArrBar;
    const CDPoint legFirst(xyFirst.x, yA), legOther(xyOther.x, yA);
    AddRebarPiece(tvArrRebar, tvArrBar, GetXyRebarHookTip(legFirst), legFirst);
    AddRebarPiece(tvArrRebar, tvArrBar, legFirst, xyFirst);
    AddRebarPiece(tvArrRebar, tvArrBar, xyFirst, xyOther);
    AddRebarPiece(tvArrRebar, tvArrBar, xyOther, legOther);
    AddRebarPiece(tvArrRebar, tvArrBar, legOther, GetXyRebarHookTip(legOther));

    // A pair of points at height y inside the two legs, the first side's
    // point first.
    const auto addPair = [&](double yL, double yR) {
        const CDPoint left(xyTL.x + d, yL), right(xyTR.x - d, yR);
        xyArrDot.Add(bLeft ? left : right);
        xyArrDot.Add(bLeft ? right : left);
    };
    const double yLow = yb - m_dDepthDotLower;
    addPair(yLow, yLow);
    addPair(xyTL.y - d, xyTR.y - d);

    double y = xyFirst.y;
    long c = 0;
    for (long r = 0; r < GetQtyRowCtcSideInTable(); ++r) {
        const long nSpace = QtySpaceInRow(m_nQtyCtcSide[r]);
        for (long k = 0; k < nSpace; ++k) {
            y -= m_dCtcSide[r];
            if (!std::isfinite(y))
                return;  // rows beyond the reach of a double are not laid
            ++c;
            addPair(y, y);
            if (IsRebarTieRowSoundProof(c)) {
                CTwinVector tv;
                tv.m_v1 = CVector(xyFirst.x, y, 0);
                tv.m_v2 = CVector(xyOther.x, y, 0);
                tvArrRebar.Add(tv);
            }
        }
    }

    double x = xyFirst.x;
    for (long r = 0; r < GetQtyRowCtcTopInTable(); ++r) {
        const long nSpace = QtySpaceInRow(m_nQtyCtcTop[r]);
        for (long k = 0; k < nSpace; ++k) {
            x += sign * m_dCtcTop[r];
            if (!std::isfinite(x))
                return;
            xyArrDot.Add(CDPoint(x, xyFirst.y - d));
        }
    }
}

void CGuardWall::GetTvRebarCenterGuard(CKorvaneData* /*pBri*/, const CTwinVectorArray& tvArr,
                                       CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot)
{
    const CRebarRunGuard guard(*this, tvArrRebar, xyArrDot);
    if (!IsInputForRebar(tvArr, dDot, {m_dLenAnchor}))
        return;
    // Stands in the middle of the two sides on the left foot, for either
    // side of the deck.
    const CVector& left = tvArr[1].m_v1;
    const double yb = left.y;
    const double x = (left.x + tvArr[13].m_v1.x) / 2;
    CTwinVectorArray tvArrBar;
    AddRebarPiece(tvArrRebar, tvArrBar, CDPoint(x, GetYRebarAnchor(yb)), CDPoint(x, yb + m_dLenRebar1));
    // The entered lengths are used as they stand.
    SetRebarValue(m_dLenRebarCalc1, tvArr[1].m_v2.y - yb);
    m_dLenRebarCalc2 = 0;
}

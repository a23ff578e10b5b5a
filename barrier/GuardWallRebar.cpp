// The bar skeleton that the bar generators of a deck element share: bar
// lines inside the outline's faces, their corners, base points, legs, hooks,
// rows of bar points with their ties, and the write-back of computed lengths.
#include <cmath>

#include "model/GuardWall.h"
#include "util/PlaneGeometry.h"
#include "util/PointArray.h"
#include "util/Rounding.h"

namespace {

// The outline item of the top face, whose bar line the caps hang from.
constexpr INT_PTR kFaceTop = 7;

CDPoint Xy(const CVector& v) { return CDPoint(v.x, v.y); }

// Where the lines through a1-a2 and b1-b2 meet; fallback when they do not.
CDPoint MatchLines(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint fallback)
{
    CDPoint x = fallback;
    // Parallel lines have no crossing, so callers choose a fallback that still gives a usable bar
    // end.
    if (!GetXyMatchLineAndLine(a1, (a2 - a1).Unit(), b1, (b2 - b1).Unit(), &x))
        return fallback;
    return x;
}

}  // namespace

BOOL CGuardWall::IsOutlineForRebar(const CTwinVectorArray& tvArr, INT_PTR nQtyItem)
{
    return tvArr.GetSize() >= nQtyItem ? TRUE : FALSE;
}

// The item count is tested first because the faces are later read by index. The central wall
// generators call this before adding a bar, so a refusal leaves their output as it was.
BOOL CGuardWall::IsInputForRebar(const CTwinVectorArray& tvArr, double dDot, std::initializer_list<double> inputs,
                                 INT_PTR nQtyItem) const
{
    if (!IsOutlineForRebar(tvArr, nQtyItem))
        return FALSE;
    const auto finite = [](std::initializer_list<double> values) {
        for (const double v : values)
            if (!std::isfinite(v))
                return false;
        return true;
    };
    for (INT_PTR i = 0; i < tvArr.GetSize(); ++i) {
        const CTwinVector& tv = tvArr[i];
        // z is not tested: it holds the arc mark and radius, not a position.
        if (!finite({tv.m_v1.x, tv.m_v1.y, tv.m_v2.x, tv.m_v2.y}))
            return FALSE;
    }
    return finite({dDot, m_dCoverTop, m_dCoverLeft, m_dCoverRight, m_dLenHook}) && finite(inputs) ? TRUE : FALSE;
}

// On a value that is not finite the field keeps its old content, and the caller can stop on FALSE.
BOOL CGuardWall::SetRebarValue(double& dField, double dValue)
{
    if (!std::isfinite(dValue))
        return FALSE;
    dField = dValue;
    return TRUE;
}

namespace {

// The fields a generator may write back.
constexpr double CGuardWall::*kRebarRunField[CGuardWall::CRebarRunGuard::nQtyField] = {
    &CGuardWall::m_dLenRebar1, &CGuardWall::m_dLenRebar2, &CGuardWall::m_dLenRebarCalc1, &CGuardWall::m_dLenRebarCalc2,
    &CGuardWall::m_dCtcRebar1, &CGuardWall::m_dCtcRebar2, &CGuardWall::m_dLenAnchor,
};

bool IsFiniteXyz(const CVector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// The cast selects the const constructor, which notes the array sizes and sets no record. The body
// then adds the record and copies its fields, so the guard must be created before the generator
// writes to them.
CGuardWall::CRebarRunGuard::CRebarRunGuard(CGuardWall& record, CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot)
    : CRebarRunGuard(static_cast<const CGuardWall&>(record), tvArrRebar, xyArrDot)
{
    m_pRecord = &record;
    for (int i = 0; i < nQtyField; ++i)
        m_dField[i] = record.*kRebarRunField[i];
}

// With a const record there are no fields to restore, and only the arrays are rolled back. They
// are held by reference and must outlive the guard.
CGuardWall::CRebarRunGuard::CRebarRunGuard(const CGuardWall& /*record*/, CTwinVectorArray& tvArrRebar,
                                           CDPointArray& xyArrDot)
    : m_pRecord(nullptr), m_tvArrRebar(tvArrRebar), m_xyArrDot(xyArrDot), m_nQtyRebar(tvArrRebar.GetSize()),
      m_nQtyDot(xyArrDot.GetSize()), m_dField{}
{
}

BOOL CGuardWall::CRebarRunGuard::IsRunFinite() const
{
    // Starts at the size noted on entry: with 20 items already there, checking begins at index 20
    // and earlier bars are not judged.
    for (INT_PTR i = m_nQtyRebar; i < m_tvArrRebar.GetSize(); ++i) {
        const CTwinVector& tv = m_tvArrRebar[i];
        if (!IsFiniteXyz(tv.m_v1) || !IsFiniteXyz(tv.m_v2))
            return FALSE;
    }
    for (INT_PTR i = m_nQtyDot; i < m_xyArrDot.GetSize(); ++i) {
        const CDPoint& xy = *m_xyArrDot.GetAt(static_cast<int>(i));
        if (!std::isfinite(xy.x) || !std::isfinite(xy.y))
            return FALSE;
    }
    return TRUE;
}

// Runs on every way out of a generator, early returns included. One coordinate that is not finite
// discards the whole run, not just the bar it belongs to.
CGuardWall::CRebarRunGuard::~CRebarRunGuard()
{
    if (IsRunFinite())
        return;
    // Only what the run appended goes (generators append, so the arrays are
    // never shorter than they were).
    if (m_tvArrRebar.GetSize() > m_nQtyRebar)
        m_tvArrRebar.RemoveAt(m_nQtyRebar, m_tvArrRebar.GetSize() - m_nQtyRebar);
    if (m_xyArrDot.GetSize() > m_nQtyDot)
        m_xyArrDot.SetSize(static_cast<int>(m_nQtyDot));
    // The lengths and spacings go back together with the bars, so the record does not describe
    // bars that were removed.
    if (m_pRecord)
        for (int i = 0; i < nQtyField; ++i)
            m_pRecord->*kRebarRunField[i] = m_dField[i];
}

// The argument is an outline item index, not an item name. Even indices are corner arcs or
// chamfers and fall to the default of 0.
double CGuardWall::GetCoverRebarFace(long nFace) const
{
    switch (nFace) {
    case 1:
    case 3:
    case 5:
        return m_dCoverLeft;
    case 7:
        return m_dCoverTop;
    case 9:
    case 11:
    case 13:
        return m_dCoverRight;
    default:
        return 0;
    }
}

// The faces run clockwise, so the inside lies on the same hand of each and a positive cover moves
// them all inwards.
void CGuardWall::GetXyRebarFace(const CTwinVectorArray& tvArr, long nFace, CDPoint& xyStt, CDPoint& xyEnd) const
{
    const CTwinVector& tv = tvArr[nFace];
    xyStt = Xy(tv.m_v1);
    xyEnd = Xy(tv.m_v2);
    OffsetLine(xyStt, xyEnd, GetCoverRebarFace(nFace));
}

// Trims or extends two bar lines to their common corner: a side line at x = 40 and a top line at y
// = 450 meet at (40, 450). Lines that already join are returned as they are, and parallel ones
// give the first line's end.
CDPoint CGuardWall::GetXyRebarCorner(CDPoint xyStt1, CDPoint xyEnd1, CDPoint xyStt2, CDPoint xyEnd2)
{
    if (IsSameXy(xyEnd1, xyStt2))
        return xyEnd1;
    return MatchLines(xyStt1, xyEnd1, xyStt2, xyEnd2, xyEnd1);
}

// The base is the line between the two feet, which slopes when seating has left them at different
// heights.
CDPoint CGuardWall::GetXyRebarBase(const CTwinVectorArray& tvArr, CDPoint xyStt, CDPoint xyEnd)
{
    const CDPoint left = Xy(tvArr[1].m_v1);
    const CDPoint right = Xy(tvArr[13].m_v2);
    return MatchLines(xyStt, xyEnd, left, right, xyStt);
}

// The bar is treated as endless, so a leg can be carried below its face: the line (0,0) to
// (100,400) taken at y = -200 gives (-50, -200). A horizontal bar keeps its start x.
CDPoint CGuardWall::GetXyRebarLineAtY(CDPoint xyStt, CDPoint xyEnd, double y)
{
    const CDPoint fallback(xyStt.x, y);
    return MatchLines(xyStt, xyEnd, fallback, CDPoint(xyStt.x + 1, y), fallback);
}

CDPoint CGuardWall::GetXyRebarCapLeg(const CTwinVectorArray& tvArr, CDPoint xyStt, CDPoint xyEnd, double dDrop) const
{
    CDPoint topStt = Xy(tvArr[kFaceTop].m_v1), topEnd = Xy(tvArr[kFaceTop].m_v2);
    // The drop is measured square to the top face, from its bar line. With a level top at 1000, a
    // cover of 50 and a drop of 100, the cap leg ends at 850.
    OffsetLine(topStt, topEnd, m_dCoverTop + dDrop);
    return MatchLines(xyStt, xyEnd, topStt, topEnd, xyEnd);
}

double CGuardWall::GetYRebarBaseDeckSide(const CTwinVectorArray& tvArr) const
{
    return IsLeftGuardFence() ? tvArr[13].m_v2.y : tvArr[1].m_v1.y;
}

// The piece goes both to the drawn result and to the list of its own bar, which the row search
// reads later. The order of adding matters there.
void CGuardWall::AddRebarPiece(CTwinVectorArray& tvArrRebar, CTwinVectorArray& tvArrBar, CDPoint xyStt,
                               CDPoint xyEnd)
{
    CTwinVector tv;
    tv.m_v1 = CVector(xyStt.x, xyStt.y, 0);
    tv.m_v2 = CVector(xyEnd.x, xyEnd.y, 0);
    tvArrRebar.Add(tv);
    tvArrBar.Add(tv);
}

// The first piece that the level y meets wins, so a caller wanting the last one passes the list
// reversed. Pieces are not extended: a level beyond the bar gives FALSE and leaves xy unchanged.
BOOL CGuardWall::GetXyRebarRowPoint(const CTwinVectorArray& tvArrBar, double y, CDPoint& xy)
{
    for (INT_PTR i = 0; i < tvArrBar.GetSize(); ++i) {
        const CTwinVector& tv = tvArrBar[i];
        CDPoint at;
        if (GetXyMatchSegAndLine(Xy(tv.m_v1), Xy(tv.m_v2), CDPoint(0, y), CDPoint(1, 0), &at)) {
            xy = at;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CGuardWall::AddRebarRow(const CTwinVectorArray& tvArrBarL, const CTwinVectorArray& tvArrBarR, double y,
                             BOOL bTie, CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot)
{
    CDPoint left, right;
    // Both ends are found before anything is added, so a failed row leaves no lone tie or point.
    if (!GetXyRebarRowPoint(tvArrBarL, y, left) || !GetXyRebarRowPoint(tvArrBarR, y, right))
        return FALSE;
    if (bTie) {
        CTwinVector tv;
        tv.m_v1 = CVector(left.x, left.y, 0);
        tv.m_v2 = CVector(right.x, right.y, 0);
        tvArrRebar.Add(tv);
    }
    const double d = dDotInset * dDot;
    xyArrDot.Add(CDPoint(left.x + d, left.y));
    xyArrDot.Add(CDPoint(right.x - d, right.y));
    return TRUE;
}

long CGuardWall::GetQtyRebarSpace(double dQty)
{
    // Also refuses NaN: only a count from 1 up lays rows.
    if (!(dQty >= 1))
        return 0;
    // Limited before the cast, as converting a double too large for long is undefined. Fractions
    // are cut off: 5.9 gives 5 spaces.
    if (dQty >= nMaxQtyRebarSpace)
        return nMaxQtyRebarSpace;
    return static_cast<long>(dQty);
}

// Ties fall on the first nine multiples of the step, cut to whole rows: a step of 2.5 gives rows
// 2, 5, 7, 10 and so on up to 22. A step of 0 ties no row, as rows count from 1.
BOOL CGuardWall::IsRebarTieRow(long i) const
{
    for (int j = 1; j <= 9; ++j)
        if (std::trunc(j * m_dStepTie) == i)
            return TRUE;
    return FALSE;
}

void CGuardWall::AddRebarRowsBySpace(const CTwinVectorArray& tvArrBarL, const CTwinVectorArray& tvArrBarR,
                                     double y2, CDPoint xyTL, CDPoint xyTR, CTwinVectorArray& tvArrRebar,
                                     CDPointArray& xyArrDot, double dDot)
{
    const long n = GetQtyRebarSpace();
    if (n < 1) {
        // No spaces to divide the height into.
        m_dCtcRebar1 = 0;
        return;
    }
    // From y2 = 200 to a top at 951 with n = 5, 150.2 rounds to 150 and the rows stand at 350,
    // 500, 650 and 800. The rounding remainder ends up in the top space.
    const double s = Round((xyTL.y - y2) / n, 0);
    if (!SetRebarValue(m_dCtcRebar1, s))
        return;  // no rows at a spacing that is not finite
    const double d = dDotInset * dDot;
    for (long i = 1; i <= n - 1; ++i) {
        const BOOL bFound =
            AddRebarRow(tvArrBarL, tvArrBarR, y2 + i * s, IsRebarTieRow(i), tvArrRebar, xyArrDot, dDot);
        // The two points under the top corners come with the last row, so they are left out when
        // that row misses a leg or when n is 1.
        if (bFound && i == n - 1) {
            xyArrDot.Add(CDPoint(xyTL.x + d, xyTL.y - d));
            xyArrDot.Add(CDPoint(xyTR.x - d, xyTR.y - d));
        }
    }
}

// A negative length asks for the computed one, while a length given as input is kept. Call this
// before placing rows that are measured with these lengths.
void CGuardWall::SetLenRebarCalc(double dLenCalc1, double dLenCalc2)
{
    if (SetRebarValue(m_dLenRebarCalc1, dLenCalc1) && m_dLenRebar1 < 0)
        m_dLenRebar1 = m_dLenRebarCalc1;
    if (SetRebarValue(m_dLenRebarCalc2, dLenCalc2) && m_dLenRebar2 < 0)
        m_dLenRebar2 = m_dLenRebarCalc2;
}

// Cross-section outline of a deck element: the nine profile corners, the
// named outline items at the origin and the outline seated on the slab.
#include <algorithm>
#include <cmath>

#include "model/GuardWall.h"
#include "model/KorvaneData.h"
#include "util/PlaneGeometry.h"
#include "util/Rounding.h"

namespace {

constexpr double kMaxPaveLines = 1000;

CTwinVector Straight(CDPoint a, CDPoint b, LPCTSTR name)
{
    CTwinVector tv;
    tv.m_v1 = CVector(a.x, a.y, 0);
    tv.m_v2 = CVector(b.x, b.y, 0);
    tv.m_sInfo = name;
    return tv;
}

// The z values mark the item as an arc: -1 at the start and the radius at the end, where a
// straight item has 0 in both. Code that moves an item must therefore change x and y alone.
CTwinVector ArcItem(CDPoint a, CDPoint b, double radius, LPCTSTR name)
{
    CTwinVector tv;
    tv.m_v1 = CVector(a.x, a.y, -1);
    tv.m_v2 = CVector(b.x, b.y, radius);
    tv.m_sInfo = name;
    return tv;
}

// A rounded corner x between the face arriving from prev and the face
// leaving towards next: the touching point on each face and the arc between
// them, counter-clockwise about its centre.
struct Fillet {
    CDPoint tin, tout;
    CDPoint arcStt, arcEnd;
};

// Works at either kind of bend. For A (0,0), B (0,100), Cn (50,300) the cross product at B is
// 0*200 - (-100)*50 = 5000, a clockwise turn.
Fillet FilletAt(CDPoint prev, CDPoint x, CDPoint next, double radius)
{
    Fillet f{x, x, x, x};
    // Positive when the outline turns clockwise at x.
    const double turn = CrossXy(prev - x, next - x);
    // Faces in one line, or a face of zero length, have no angle to round. All four points stay at
    // x, so the neighbouring faces still meet there and the arc item is added with no extent.
    if (turn == 0)
        return f;
    CDPoint centre, onSecond, onFirst;
    // The two faces are handed over in the order that turns counter-clockwise, so the touching
    // points come back swapped between the branches. The arc ends are swapped with them, which
    // keeps the arc counter-clockwise while tin stays on the arriving face.
    if (turn > 0) {
        GetXyFilletOfCorner(x, prev, next, radius, &centre, &onSecond, &onFirst);
        f.tin = onFirst;
        f.tout = onSecond;
        f.arcStt = f.tout;
        f.arcEnd = f.tin;
    } else {
        GetXyFilletOfCorner(x, next, prev, radius, &centre, &onSecond, &onFirst);
        f.tin = onSecond;
        f.tout = onFirst;
        f.arcStt = f.tin;
        f.arcEnd = f.tout;
    }
    return f;
}

void AddStraight(CTwinVectorArray& arr, CDPoint a, CDPoint b, LPCTSTR name) { arr.Add(Straight(a, b, name)); }

void AddArc(CTwinVectorArray& arr, const Fillet& f, double radius, LPCTSTR name)
{
    arr.Add(ArcItem(f.arcStt, f.arcEnd, radius, name));
}

// P0, A, B, Cn, Dn, E, F, G, Hn of the ordinary profile.
void GetXyProfileCorners(const CGuardWall& g, CDPoint c[9])
{
    const double D = g.m_dD, W1 = g.m_dW1, W2 = g.m_dW2, W3 = g.m_dW3, W4 = g.m_dW4;
    const double H1 = g.m_dH1, H2 = g.m_dH2, H = g.GetHeight(), S = g.GetWidth();
    // The corners run clockwise from the element's left end: along the underside to the left foot,
    // up, over the top and down to the right foot. A zero width or height makes neighbours
    // coincide, but the nine positions remain.
    c[0] = CDPoint(0, 0);
    c[1] = CDPoint(D, 0);
    c[2] = CDPoint(D, H1);
    c[3] = CDPoint(D + W1, H1 + H2);
    c[4] = CDPoint(D + W1 + W2, H);
    c[5] = CDPoint(D + W1 + W2 + W3, H);
    c[6] = CDPoint(D + W1 + W2 + W3 + W4, H - g.m_dH3);
    c[7] = CDPoint(D + S, H1 + H2 - H2);
    c[8] = CDPoint(D + S, 0);
}

// Leaves z alone, since z tells straight items from arcs.
void SetXy(CVector& v, CDPoint p)
{
    v.x = p.x;
    v.y = p.y;
}

}  // namespace

void CGuardWall::GetXyGuardFenceBase(CDPoint pts[9]) const
{
    // The rectangular type below fills five points, so the other four stay at the origin.
    for (int i = 0; i < 9; ++i)
        pts[i] = CDPoint(0, 0);
    const double D = m_dD, W1 = m_dW1, W2 = m_dW2, W3 = m_dW3;
    const double H1 = m_dH1, H2 = m_dH2;
    const double H = GetHeight();
    if (IsTypeHDanRailFootwayBlock()) {
        // The two widths decide which part of the stepped block is the higher. With H1 = 200 and
        // H2 = 300, W4 >= W1 gives 500 on the left and 300 on the right; otherwise the heights
        // change places.
        const bool bInner = m_dW4 >= W1;
        const double ya = bInner ? H1 + H2 : H2;
        const double yb = bInner ? H2 : H1 + H2;
        const CDPoint list[9] = {CDPoint(0, 0),          CDPoint(D, 0),           CDPoint(D, ya),
                                 CDPoint(D + W1, ya),     CDPoint(D + W1, yb),     CDPoint(D + W1 + W2, yb),
                                 CDPoint(D + W1 + W2, 0), CDPoint(D + W1 + W2, 0), CDPoint(D + W1 + W2, 0)};
        std::copy(list, list + 9, pts);
    } else if (IsTypeHDanRailTotalHole()) {
        const double xr = D + W1 + W2 + W3;
        pts[0] = CDPoint(0, 0);
        pts[1] = CDPoint(D, 0);
        pts[2] = CDPoint(xr, 0);
        pts[3] = CDPoint(xr, H);
        pts[4] = CDPoint(D, H);
    } else {
        GetXyProfileCorners(*this, pts);
    }
}

// Items 0 to 13 have fixed places for every type, and other code reads them by index: 1 and 13 end
// at the feet and 7 is the top face. A corner without rounding or chamfer therefore still adds its
// item, and extras go after 13.
void CGuardWall::GetTvGuardWallBase(CTwinVectorArray& arr, int bRound, int bClosed) const
{
    if (IsTypeHDanRoadFootway() || IsTypeHDanRailFootway()) {
        GetTvFootwayBase(arr, bRound, bClosed);
        return;
    }
    arr.RemoveAll();

    // The ordinary corners whatever the type.
    CDPoint c[9];
    GetXyProfileCorners(*this, c);
    const CDPoint &P0 = c[0], &A = c[1], &B = c[2], &Cn = c[3], &Dn = c[4], &E = c[5], &F = c[6], &G = c[7],
                  &Hn = c[8];

    // A closed outline is built with sharp corners even when rounding is asked for.
    const bool bRounded = bRound != 0 && bClosed == 0;
    const double r1 = bRounded ? m_dR1 : 0;
    const double r2 = bRounded ? m_dR2 : 0;
    const double r = bRounded ? m_dR : 0;
    const double rc = bRounded ? m_dC : 0;

    const Fillet fB = FilletAt(A, B, Cn, r1);
    const Fillet fC = FilletAt(B, Cn, Dn, r2);
    const Fillet fF = FilletAt(E, F, G, r2);
    const Fillet fG = FilletAt(F, G, Hn, r1);

    AddStraight(arr, P0, A, "0");
    AddStraight(arr, A, fB.tin, "1");
    AddArc(arr, fB, r1, "1");
    AddStraight(arr, fB.tout, fC.tin, "2");
    AddArc(arr, fC, r2, "2");
    // Both branches add five items, from index 5 to 9, so the top face is item 7 either way. The
    // names differ: that face is "4" here and "5" in the chamfered form.
    if (IsRound()) {
        const Fillet fD = FilletAt(Cn, Dn, E, r);
        const Fillet fE = FilletAt(Dn, E, F, r);
        AddStraight(arr, fC.tout, fD.tin, "3");
        AddArc(arr, fD, r, "3");
        AddStraight(arr, fD.tout, fE.tin, "4");
        AddArc(arr, fE, r, "4");
        AddStraight(arr, fE.tout, fF.tin, "7");
    } else {
        // Without a chamfer these points stay on the corners, and items 6 and 8 become zero-length
        // placeholders.
        CDPoint K1 = Dn, K2 = Dn, K3 = E, K4 = E;
        if (rc != 0) {
            GetXyChamferLineAndLine(Cn, Dn, E, Dn, &K1, &K2, rc, rc);
            GetXyChamferLineAndLine(Dn, E, F, E, &K3, &K4, rc, rc);
        }
        AddStraight(arr, fC.tout, K1, "3");
        AddStraight(arr, K1, K2, "4");
        AddStraight(arr, K2, K3, "5");
        AddStraight(arr, K3, K4, "6");
        AddStraight(arr, K4, fF.tin, "7");
    }
    AddArc(arr, fF, r2, "7");
    AddStraight(arr, fF.tout, fG.tin, "8");
    AddArc(arr, fG, r1, "8");
    AddStraight(arr, fG.tout, Hn, "9");

    // The recess is four sides and two crossing diagonals, appended after item 13. With W6 = 200,
    // W7 = 300, H4 = 100 and H5 = 400 it spans x 200 to 500 and y 100 to 500.
    if (IsTypeHDanRailFootwayBlock() || IsTypeHDanRailHole() || IsTypeHDanRailHoleFootway()) {
        const double x1 = m_dW6, x2 = m_dW6 + m_dW7, y1 = m_dH4, y2 = m_dH4 + m_dH5;
        AddStraight(arr, CDPoint(x1, y1), CDPoint(x1, y2), "9");
        AddStraight(arr, CDPoint(x1, y2), CDPoint(x2, y2), "9");
        AddStraight(arr, CDPoint(x2, y2), CDPoint(x2, y1), "9");
        AddStraight(arr, CDPoint(x2, y1), CDPoint(x1, y1), "9");
        AddStraight(arr, CDPoint(x1, y1), CDPoint(x2, y2), "9");
        AddStraight(arr, CDPoint(x1, y2), CDPoint(x2, y1), "9");
    }
}

void CGuardWall::GetTvFootwayBase(CTwinVectorArray& arr, int /*bRound*/, int bClosed) const
{
    arr.RemoveAll();
    const double Wd = m_dWidthHDan, s = m_dSlopePave, T = m_dThickPave;
    // m_dH3 is the height of the lower edge, whichever side that is. For m_dH3 = 200, a width of
    // 1000 and a slope of -0.02, the left edge is at 220 and the right at 200; a slope of 0.02
    // reverses them.
    const double yL = s < 0 ? m_dH3 - s * Wd : m_dH3;
    const double yR = s < 0 ? m_dH3 : m_dH3 + s * Wd;
    const CDPoint o(0, 0), l(0, yL), rt(Wd, yR), rb(Wd, 0);
    // Zero-length items fill the places of corners a footway lacks, so its walking surface is item
    // 7 and its right foot item 13, as in the ordinary profile.
    for (LPCTSTR name : {"0", "1", "1", "2", "2"})
        AddStraight(arr, o, o, name);
    AddStraight(arr, o, l, "3");
    AddStraight(arr, l, l, "3");
    AddStraight(arr, l, rt, "4");
    AddStraight(arr, rt, rt, "4");
    AddStraight(arr, rt, rb, "7");
    for (LPCTSTR name : {"7", "8", "8", "9"})
        AddStraight(arr, rb, rb, name);

    if (T > 0 && bClosed == 0) {
        // One line per started 10 mm of pavement, evenly over its thickness;
        // a thickness beyond reason still gives a bounded drawing.
        const double n = std::min(RoundUp(T * 0.1, 0), kMaxPaveLines);
        for (double k = 1; k <= n; ++k) {
            const double dy = k * T / n;
            AddStraight(arr, l + CDPoint(0, dy), rt + CDPoint(0, dy), "4");
        }
    }
}

void CGuardWall::GetTvGuardWall(CKorvaneData* pBri, CTwinVectorArray& arr, double sta, CDPoint vAng, int bRound,
                                int nOpt, int bClosed) const
{
    // Seating has to come before closing: it addresses items 0, 1 and 13 by index, and closing may
    // drop item 0 and shift the rest.
    GetTvGuardWallBase(arr, bRound, bClosed);
    if (pBri)
        SeatGuardWall(*pBri, arr, sta, vAng, nOpt);

    // The closed form needs no model: without one the outline at the origin
    // is closed.
    const INT_PTR nItem = arr.GetSize();
    // The underside from the element's end to the left foot is left out of the closed form when
    // m_dD has a whole part. With m_dD = 0.4 it is kept.
    const INT_PTR nFirst = std::trunc(m_dD) != 0 ? 1 : 0;
    if (bClosed != 0 && nItem > nFirst) {
        CTwinVectorArray kept;
        for (INT_PTR i = nFirst; i < nItem; ++i)
            kept.Add(arr[i]);
        CTwinVector close;
        close.m_v1 = arr[nItem - 1].m_v2;
        close.m_v2 = arr[nFirst].m_v1;
        // The end points are copied from neighbouring items, so z is cleared to make the closing
        // item a straight one.
        close.m_v1.z = 0;
        close.m_v2.z = 0;
        kept.Add(close);
        arr = kept;
    }
}

void CGuardWall::SeatGuardWall(CKorvaneData& bri, CTwinVectorArray& arr, double sta, CDPoint vAng, int nOpt) const
{
    // A section line along the alignment has no skew ratio: x stays as it is.
    const double rate = vAng.y != 0 ? vAng.y : 1;
    const CDPoint xyL = bri.GetXySlabHDanLeft(sta, vAng, m_nNumberHDan, nOpt);
    const INT_PTR nItem = arr.GetSize();
    for (INT_PTR i = 0; i < nItem; ++i) {
        CTwinVector& tv = arr[i];
        for (CVector* v : {&tv.m_v1, &tv.m_v2}) {
            // Distances square to the alignment are stretched along a skewed section line: with
            // vAng.y = 0.8, an x of 400 becomes 500 before the slab point is added.
            v->x = v->x / rate + xyL.x;
            v->y += xyL.y;
        }
    }

    // The feet are looked up at their seated x, so this must follow the loop above.
    const CDPoint pL = bri.GetXySlabUpperActByDistAngle(sta, arr[1].m_v1.x, vAng, nOpt);
    const CDPoint pR = bri.GetXySlabUpperActByDistAngle(sta, arr[13].m_v2.x, vAng, nOpt);
    // The base sits on the higher slab point; a dike stands 150 above it.
    const bool bDike = IsTypeHDanRoadRailDike() && !m_bRail;
    // The base is at xyL.y by now. With xyL.y = 10, pL.y = 12 and pR.y = 8 the outline rises by 2,
    // and the right foot is then drawn down to 8.
    const double dy = std::max(pL.y, pR.y) - xyL.y - (bDike ? GetHeight() - 150 : 0);
    for (INT_PTR i = 0; i < nItem; ++i) {
        arr[i].m_v1.y += dy;
        arr[i].m_v2.y += dy;
    }
    if (bDike) {
        arr[13].m_v2 = arr[0].m_v2;
    } else {
        // The foot on the lower slab point reaches down to it.
        if (pL.y > pR.y) {
            SetXy(arr[13].m_v2, pR);
        } else {
            SetXy(arr[0].m_v2, pL);
            SetXy(arr[1].m_v1, pL);
        }
        // Set after the lift, so that the underside starts on the slab's own point and not dy away
        // from it.
        SetXy(arr[0].m_v1, xyL);
    }
}

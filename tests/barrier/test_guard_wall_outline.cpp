/*
 * Checks the cross-section outline that CGuardWall builds, first in the wall's own coordinates
 * with the origin at the left end, then seated on a slab. The outline is a flat array of
 * CTwinVector items whose order matters: indices 0 to 13 hold the profile from the left foot over
 * the top to the right foot, and recess, pavement or closing items follow. A straight item has z 0
 * at both ends, while an arc carries -1 in m_v1.z and its radius in m_v2.z. Tests set the public
 * dimensions, call a generator that refills the array, and compare with corners worked out by
 * hand, by the fillet helper or from the slab surface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/GuardWall.h"
#include "model/SlabFixture.h"
#include "util/PlaneGeometry.h"

namespace {

// One expected outline item. The z values default to 0, so straight items can leave them out, and
// arcs give -1 and the radius.
struct Item {
    const char* name;
    double x1, y1, x2, y2;
    double z1 = 0, z2 = 0;
};

// Compares names, ends and z marks item by item. The tolerance covers x and y only; z is compared
// exactly, because a mark or radius has to come through unchanged even where the corners need a
// looser tolerance.
void ExpectItems(const CTwinVectorArray& arr, const std::vector<Item>& want, double tol = 1e-9)
{
    // A size mismatch returns from this helper before the loop, so arr is not indexed past its
    // end. It does not stop the calling test, which goes on after the failure.
    ASSERT_EQ(arr.GetSize(), static_cast<INT_PTR>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        // Names repeat within an outline, as a face and the arc after it can both be "1", so a
        // failure needs the index to be found.
        SCOPED_TRACE("item " + std::to_string(i));
        const CTwinVector& tv = arr[static_cast<INT_PTR>(i)];
        EXPECT_STREQ(tv.m_sInfo.GetString(), want[i].name);
        EXPECT_NEAR(tv.m_v1.x, want[i].x1, tol);
        EXPECT_NEAR(tv.m_v1.y, want[i].y1, tol);
        EXPECT_NEAR(tv.m_v2.x, want[i].x2, tol);
        EXPECT_NEAR(tv.m_v2.y, want[i].y2, tol);
        EXPECT_EQ(tv.m_v1.z, want[i].z1);
        EXPECT_EQ(tv.m_v2.z, want[i].z2);
    }
}

// Sets a type 1 profile from steps, not absolute positions: corner x values are running sums of D
// and w1 to w5, and levels are running sums of h1 to h3. With D 30, w3 230, w4 70 and w5 120 the
// right side passes x 260, 330 and 450. Radii, chamfer, rail flag and the remaining fields are not
// touched, so a caller sets those itself.
void Profile(CGuardWall& g, double D, double w1, double w2, double w3, double w4, double w5, double h1, double h2,
             double h3)
{
    g.m_nType = 1;
    g.m_dD = D;
    g.m_dW1 = w1;
    g.m_dW2 = w2;
    g.m_dW3 = w3;
    g.m_dW4 = w4;
    g.m_dW5 = w5;
    g.m_dH1 = h1;
    g.m_dH2 = h2;
    g.m_dH3 = h3;
}

// The profile of the road central wall at full width, with its roundings.
void CentralWall(CGuardWall& g)
{
    Profile(g, 0, 125, 105, 150, 105, 125, 155, 175, 1020);
    // Has to follow Profile, which writes type 1.
    g.m_nType = 2;
    g.m_dR1 = 100;
    g.m_dR2 = 260;
    g.m_dR = 26;
    g.m_dC = 30;
}

// Fillet of radius r at corner x between the faces towards prev and next,
// from the half angle between them.
struct Touch {
    CDPoint tin, tout, centre;
};
// Returns where the arc meets the two faces and its centre. The touch points lie r / tan(half)
// from the corner and the centre r / sin(half) along the bisector; for a square corner and r 26
// that is 26 and about 36.8. The three points must form a real corner: on a straight run u + w
// vanishes and there is no bisector to follow.
Touch FilletTouch(CDPoint prev, CDPoint x, CDPoint next, double r)
{
    const CDPoint u = (prev - x).Unit(), w = (next - x).Unit();
    const double half = std::acos(u.x * w.x + u.y * w.y) / 2;
    const double t = r / std::tan(half);
    const CDPoint bis = (u + w).Unit();
    return {x + u * t, x + w * t, x + bis * (r / std::sin(half))};
}

// Cross product of the rays from c to the item's two ends. It is positive when the shorter turn
// from m_v1 to m_v2 about c is counter-clockwise.
double CrossAbout(CDPoint c, const CTwinVector& tv)
{
    return (tv.m_v1.x - c.x) * (tv.m_v2.y - c.y) - (tv.m_v1.y - c.y) * (tv.m_v2.x - c.x);
}

}  // namespace

// With no radius or chamfer set, both flags must leave the outline as it is, so the four
// combinations share one expected list. Corners still yield their items: arcs of zero radius keep
// the -1 mark, and "4" and "6" collapse to points at the two ends of the top.
TEST(GuardWallOutline, PlainProfileRunsCornerToCorner)
{
    // The road guard fence at the left edge: D 30, a vertical inner face.
    CGuardWall g;
    Profile(g, 30, 0, 0, 230, 70, 120, 205, 175, 970);
    for (int bRound : {0, 1}) {
        for (int bClosed : {0, 1}) {
            CTwinVectorArray arr;
            arr.Add(CTwinVector());  // emptied first
            g.GetTvGuardWallBase(arr, bRound, bClosed);
            ExpectItems(arr, {{"0", 0, 0, 30, 0},
                              {"1", 30, 0, 30, 205},
                              {"1", 30, 205, 30, 205, -1, 0},
                              {"2", 30, 205, 30, 380},
                              {"2", 30, 380, 30, 380, -1, 0},
                              {"3", 30, 380, 30, 1350},
                              {"4", 30, 1350, 30, 1350},
                              {"5", 30, 1350, 260, 1350},
                              {"6", 260, 1350, 260, 1350},
                              {"7", 260, 1350, 330, 380},
                              {"7", 330, 380, 330, 380, -1, 0},
                              {"8", 330, 380, 450, 205},
                              {"8", 450, 205, 450, 205, -1, 0},
                              {"9", 450, 205, 450, 0}});
        }
    }
}

// Predicts each arc from the corner and its neighbours, then checks direction separately. Arcs are
// stored counter-clockwise whichever way the outline turns, so at a clockwise corner the item runs
// from tout back to tin, against the path of the outline.
TEST(GuardWallOutline, RoundedCornersTouchBothFacesCounterClockwise)
{
    CGuardWall g;
    CentralWall(g);
    const double H = 155 + 175 + 1020;
    // Corners from the running sums of the widths, 125, 230, 380, 485 and 610, at the levels 155,
    // 330 and 1350.
    const CDPoint A(0, 0), B(0, 155), Cn(125, 330), Dn(230, H), E(380, H), F(485, 330), G(610, 155), Hn(610, 0);
    const Touch tB = FilletTouch(A, B, Cn, 100), tC = FilletTouch(B, Cn, Dn, 260);
    const Touch tD = FilletTouch(Cn, Dn, E, 26), tE = FilletTouch(Dn, E, F, 26);
    const Touch tF = FilletTouch(E, F, G, 260), tG = FilletTouch(F, G, Hn, 100);

    CTwinVectorArray arr;
    g.GetTvGuardWallBase(arr, 1, 0);
    // Clockwise turns at B, Dn, E and G, counter-clockwise ones at Cn and F.
    ExpectItems(arr,
                {{"0", 0, 0, 0, 0},
                 {"1", 0, 0, tB.tin.x, tB.tin.y},
                 {"1", tB.tout.x, tB.tout.y, tB.tin.x, tB.tin.y, -1, 100},
                 {"2", tB.tout.x, tB.tout.y, tC.tin.x, tC.tin.y},
                 {"2", tC.tin.x, tC.tin.y, tC.tout.x, tC.tout.y, -1, 260},
                 {"3", tC.tout.x, tC.tout.y, tD.tin.x, tD.tin.y},
                 {"3", tD.tout.x, tD.tout.y, tD.tin.x, tD.tin.y, -1, 26},
                 {"4", tD.tout.x, tD.tout.y, tE.tin.x, tE.tin.y},
                 {"4", tE.tout.x, tE.tout.y, tE.tin.x, tE.tin.y, -1, 26},
                 {"7", tE.tout.x, tE.tout.y, tF.tin.x, tF.tin.y},
                 {"7", tF.tin.x, tF.tin.y, tF.tout.x, tF.tout.y, -1, 260},
                 {"8", tF.tout.x, tF.tout.y, tG.tin.x, tG.tin.y},
                 {"8", tG.tout.x, tG.tout.y, tG.tin.x, tG.tin.y, -1, 100},
                 {"9", tG.tout.x, tG.tout.y, 610, 0}},
                1e-6);
    // Paired by position with the indices below. Faces and arcs alternate in a rounded outline,
    // which puts the arcs at the even indices from 2 to 12.
    const Touch* touches[] = {&tB, &tC, &tD, &tE, &tF, &tG};
    const int arcs[] = {2, 4, 6, 8, 10, 12};
    for (int k = 0; k < 6; ++k)
        EXPECT_GT(CrossAbout(touches[k]->centre, arr[arcs[k]]), 0) << "arc " << arcs[k];

    // Without rounding, and in the closed form, the arcs shrink to their
    // corners but stay arcs with the same names.
    for (const auto& [bRound, bClosed] : {std::pair{0, 0}, std::pair{1, 1}}) {
        g.GetTvGuardWallBase(arr, bRound, bClosed);
        ASSERT_EQ(arr.GetSize(), 14);
        EXPECT_STREQ(arr[6].m_sInfo.GetString(), "3");
        EXPECT_STREQ(arr[7].m_sInfo.GetString(), "4");
        EXPECT_STREQ(arr[8].m_sInfo.GetString(), "4");
        EXPECT_EQ(arr[6].m_v1.z, -1);
        EXPECT_EQ(arr[6].m_v2.z, 0);
        // A shrunken arc starts and ends on its corner, so the top line beside it spans the full
        // 230 to 380.
        EXPECT_EQ(arr[6].GetLength(), 0);
        EXPECT_EQ(arr[7].m_v1.x, 230);
        EXPECT_EQ(arr[7].m_v2.x, 380);
        EXPECT_EQ(arr[9].m_v2.x, 485);
    }
}

// With m_dR at 0, m_dC cuts the top corners instead. The cut is 30 measured along each face, not
// horizontally: on the top it gives x 260 and 350, on the sloping left face it ends near (226.9,
// 1320.2).
TEST(GuardWallOutline, ChamferedTopWhenNotRound)
{
    CGuardWall g;
    CentralWall(g);
    g.m_dR = 0;
    // Clearing the lower radii too makes items 5 and 9 meet the corners Cn and F exactly, so only
    // the chamfer shapes the compared range.
    g.m_dR1 = g.m_dR2 = 0;
    const double H = 155 + 175 + 1020;
    const CDPoint Cn(125, 330), Dn(230, H), E(380, H), F(485, 330);
    const CDPoint K1 = Dn + (Cn - Dn).Unit() * 30, K2(260, H), K3(350, H), K4 = E + (F - E).Unit() * 30;
    CTwinVectorArray arr;
    g.GetTvGuardWallBase(arr, 1, 0);
    ASSERT_EQ(arr.GetSize(), 14);
    const std::vector<Item> want = {{"3", Cn.x, Cn.y, K1.x, K1.y},
                                    {"4", K1.x, K1.y, K2.x, K2.y},
                                    {"5", K2.x, K2.y, K3.x, K3.y},
                                    {"6", K3.x, K3.y, K4.x, K4.y},
                                    {"7", K4.x, K4.y, F.x, F.y}};
    CTwinVectorArray mid;
    // Items 5 to 9 are the left face, chamfer, top, chamfer and right face. Here slots 6 to 8 are
    // named "4", "5" and "6", where a rounded top has "3", "4" and "4".
    for (INT_PTR i = 5; i <= 9; ++i)
        mid.Add(arr[i]);
    ExpectItems(mid, want, 1e-9);
}

// The six recess items need both the rail flag and type 7, 8 or 9; the last two cases drop one
// condition each and stay at 14 items.
TEST(GuardWallOutline, RecessItemsFromTheLeftEnd)
{
    struct Case {
        long type;
        BOOL rail;
        INT_PTR count;
    };
    for (const Case c : {Case{7, TRUE, 20}, Case{8, TRUE, 20}, Case{9, TRUE, 20}, Case{1, TRUE, 14},
                         Case{7, FALSE, 14}}) {
        CGuardWall g;
    Profile(g, 40, 0, 0, 1500, 0, 600, 350, 0, 300);
        g.m_nType = c.type;
        g.m_bRail = c.rail;
        g.m_dW6 = 550;
        g.m_dW7 = 300;
        g.m_dH4 = 70;
        g.m_dH5 = 200;
        CTwinVectorArray arr;
        g.GetTvGuardWallBase(arr, 1, 1);
        ASSERT_EQ(arr.GetSize(), c.count) << c.type;
        if (c.count == 14)
            continue;
        CTwinVectorArray recess;
        for (INT_PTR i = 14; i < 20; ++i)
            recess.Add(arr[i]);
        // Four sides and then two diagonals, named "9" like the last profile item. The x values
        // count from the left end and not from the inner face, so D 40 is not added: 550 to 550 +
        // 300, and 70 to 70 + 200 in height.
        ExpectItems(recess, {{"9", 550, 70, 550, 270},
                             {"9", 550, 270, 850, 270},
                             {"9", 850, 270, 850, 70},
                             {"9", 850, 70, 550, 70},
                             {"9", 550, 70, 850, 270},
                             {"9", 550, 270, 850, 70}});
    }
}

// A footway still fills the 14 profile slots, with unneeded ones collapsed to points, and adds its
// pavement lines from index 14. Its width comes from m_dWidthHDan, so neither m_dW3 nor the rail
// flag changes the result.
TEST(GuardWallOutline, FootwaySurfaceAndPavementLines)
{
    for (const BOOL rail : {FALSE, TRUE}) {
        CGuardWall g;
        g.m_nType = 4;
        g.m_bRail = rail;
        g.m_dWidthHDan = 2000;
        g.m_dH3 = 77;
        g.m_dD = 500;  // not used
        g.m_dW3 = 300;
        g.m_dSlopePave = -0.02;
        g.m_dThickPave = 20;
        CTwinVectorArray arr;
        g.GetTvGuardWallBase(arr, 1, 0);
        // The lower side stands at m_dH3 and the other rises by the slope times the width. Slope
        // -0.02 over 2000 lifts the left side by 40, to 117.
        const double yL = 77 + 40;
        ExpectItems(arr, {{"0", 0, 0, 0, 0},
                          {"1", 0, 0, 0, 0},
                          {"1", 0, 0, 0, 0},
                          {"2", 0, 0, 0, 0},
                          {"2", 0, 0, 0, 0},
                          {"3", 0, 0, 0, yL},
                          {"3", 0, yL, 0, yL},
                          {"4", 0, yL, 2000, 77},
                          {"4", 2000, 77, 2000, 77},
                          {"7", 2000, 77, 2000, 0},
                          {"7", 2000, 0, 2000, 0},
                          {"8", 2000, 0, 2000, 0},
                          {"8", 2000, 0, 2000, 0},
                          {"9", 2000, 0, 2000, 0},
                          {"4", 0, yL + 10, 2000, 87},
                          {"4", 0, yL + 20, 2000, 97}});
        // The closed form leaves out the pavement lines even though a thickness is set.
        g.GetTvFootwayBase(arr, 0, 1);
        EXPECT_EQ(arr.GetSize(), 14);
    }

    CGuardWall g;
    g.m_nType = 4;
    g.m_dWidthHDan = 1000;
    g.m_dH3 = 100;
    // A positive slope lifts the right side instead: 100 + 0.03 * 1000 = 130, with the left side
    // staying at 100.
    g.m_dSlopePave = 0.03;
    g.m_dThickPave = 35;
    CTwinVectorArray arr;
    g.GetTvFootwayBase(arr, 0, 0);
    ASSERT_EQ(arr.GetSize(), 18);
    EXPECT_EQ(arr[7].m_v1.y, 100);
    EXPECT_NEAR(arr[7].m_v2.y, 130, 1e-9);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(arr[13 + k].m_v1.y, 100 + 8.75 * k, 1e-9);
        EXPECT_NEAR(arr[13 + k].m_v2.y, 130 + 8.75 * k, 1e-9);
    }
    g.m_dThickPave = 0;
    g.GetTvFootwayBase(arr, 0, 0);
    EXPECT_EQ(arr.GetSize(), 14);
}

// The number of pavement lines grows with the thickness, so a huge value has to hit a limit. The
// bounds allow up to 1000 lines after the 14 profile items and ask for at least one, so dropping
// the pavement altogether would fail as well.
TEST(GuardWallOutline, HostileFootwayThicknessDoesNotRunAway)
{
    CGuardWall g;
    g.m_nType = 4;
    g.m_dWidthHDan = 1000;
    g.m_dThickPave = 1e300;
    CTwinVectorArray arr;
    g.GetTvFootwayBase(arr, 0, 0);
    EXPECT_LE(arr.GetSize(), 14 + 1000);
    EXPECT_GT(arr.GetSize(), 14);
}

// The corner form has nine points for each type tested. Shapes with fewer corners fill the tail
// with repeats: the curb repeats its last foot (60, 0) and the trough returns to the origin. One
// wall is changed step by step, so later cases inherit the earlier settings.
TEST(GuardWallOutline, NineCornerPointsByType)
{
    CGuardWall g;
    Profile(g, 10, 20, 30, 40, 50, 60, 100, 200, 300);
    CDPoint pts[9];
    g.GetXyGuardFenceBase(pts);
    // Running sums again: x 10, 30, 60, 100, 150, 210 and levels 100, 300, 600.
    const CDPoint plain[9] = {{0, 0}, {10, 0}, {10, 100}, {30, 300}, {60, 600}, {100, 600}, {150, 300},
                              {210, 100}, {210, 0}};
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(IsSameXy(pts[i], plain[i])) << i;

    g.m_bRail = TRUE;
    g.m_nType = 7;  // curb with footway, W4 >= W1
    g.GetXyGuardFenceBase(pts);
    const CDPoint curb[9] = {{0, 0}, {10, 0}, {10, 300}, {30, 300}, {30, 200}, {60, 200}, {60, 0}, {60, 0},
                             {60, 0}};
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(IsSameXy(pts[i], curb[i])) << i;
    // The upper step of 300 now lies over x 30 to 60 and the lower one of 200 over 10 to 30.
    g.m_dW4 = 5;  // W4 < W1 swaps the two levels
    g.GetXyGuardFenceBase(pts);
    EXPECT_TRUE(IsSameXy(pts[2], CDPoint(10, 200)));
    EXPECT_TRUE(IsSameXy(pts[4], CDPoint(30, 300)));

    g.m_nType = 8;  // cable trough
    // The rail flag and m_dW4 of 5 are still set from above. The trough is one box from D 10 to 10
    // + 20 + 30 + 40 = 100, with the three heights summed to 600.
    g.GetXyGuardFenceBase(pts);
    const CDPoint trough[9] = {{0, 0}, {10, 0}, {100, 0}, {100, 600}, {10, 600}, {0, 0}, {0, 0}, {0, 0},
                               {0, 0}};
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(IsSameXy(pts[i], trough[i])) << i;
}

// ---- seated on the slab ----

namespace {

using slab::SlabBridge;
using slab::SurfaceY;

// Left edge of the fixture's elements at -6000: 450 | 4800 | 1000 | 4300 | 450.
constexpr double kNode[] = {-6000, -5550, -750, 250, 4550, 5000};

}  // namespace

// The profile is not tilted with the slab. It is raised as a whole to the level of the higher
// foot, and the lower foot alone is drawn down to the surface, so the vertical face above it gets
// longer.
TEST(GuardWallOutline, SeatOnACrossfallSlab)
{
    SlabBridge b;
    const double sta = b.Mid();
    const CDPoint sq(0, 1);

    // Left edge: the slab rises towards the base alignment, so the right foot
    // is higher and the left foot reaches down to the slab.
    CGuardWall g;
    Profile(g, 30, 0, 0, 230, 70, 120, 205, 175, 970);
    g.m_nNumberHDan = 0;
    CTwinVectorArray arr;
    g.GetTvGuardWall(&b.p, arr, sta, sq, 0, 0, 0);
    ASSERT_EQ(arr.GetSize(), 14);
    const double XL = kNode[0], YL = SurfaceY(sta, XL);
    const double yR = SurfaceY(sta, XL + 450), yL = SurfaceY(sta, XL + 30);
    const double dy = yR;  // every y raised by yR - YL, added to YL
    EXPECT_NEAR(arr[0].m_v1.x, XL, 1e-6);
    EXPECT_NEAR(arr[0].m_v1.y, YL, 1e-6);
    EXPECT_NEAR(arr[0].m_v2.x, XL + 30, 1e-6);
    EXPECT_NEAR(arr[0].m_v2.y, yL, 1e-6);
    EXPECT_NEAR(arr[1].m_v1.y, yL, 1e-6);
    EXPECT_NEAR(arr[1].m_v2.y, dy + 205, 1e-6);
    EXPECT_NEAR(arr[7].m_v1.y, dy + 1350, 1e-6);
    EXPECT_NEAR(arr[7].m_v2.x, XL + 260, 1e-6);
    EXPECT_NEAR(arr[13].m_v2.x, XL + 450, 1e-6);
    EXPECT_NEAR(arr[13].m_v2.y, yR, 1e-6);

    // Right edge: the left foot is higher; the right foot reaches down.
    CGuardWall r;
    Profile(r, 0, 120, 70, 230, 0, 0, 205, 175, 970);
    r.m_bLeftGuardFence = FALSE;
    // Element 4 starts at 4550, and the widths 120 + 70 + 230 put the right foot 420 further on.
    r.m_nNumberHDan = 4;
    r.GetTvGuardWall(&b.p, arr, sta, sq, 0, 0, 0);
    const double XR = kNode[4];
    const double pl = SurfaceY(sta, XR), pr = SurfaceY(sta, XR + 420);
    EXPECT_NEAR(arr[0].m_v1.y, SurfaceY(sta, XR), 1e-6);
    EXPECT_NEAR(arr[1].m_v1.y, pl, 1e-6);
    EXPECT_NEAR(arr[13].m_v1.y, pl + 205, 1e-6);
    EXPECT_NEAR(arr[13].m_v2.x, XR + 420, 1e-6);
    EXPECT_NEAR(arr[13].m_v2.y, pr, 1e-6);

    // Closed: D 0 keeps item 0 and closes back to the slab node.
    r.GetTvGuardWall(&b.p, arr, sta, sq, 1, 0, 1);
    // The 14 profile items plus the closing one, which has an empty name.
    ASSERT_EQ(arr.GetSize(), 15);
    EXPECT_STREQ(arr[14].m_sInfo.GetString(), "");
    EXPECT_EQ(arr[14].m_v1.x, arr[13].m_v2.x);
    EXPECT_EQ(arr[14].m_v1.y, arr[13].m_v2.y);
    EXPECT_NEAR(arr[14].m_v2.x, XR, 1e-6);
    EXPECT_NEAR(arr[14].m_v2.y, SurfaceY(sta, XR), 1e-6);
    EXPECT_EQ(arr[2].m_v2.z, 0);  // nothing rounded

    // Closed with D 30: item 0 goes, the closing item ends at item 1's start.
    g.GetTvGuardWall(&b.p, arr, sta, sq, 1, 0, 1);
    // One item dropped and one added leaves 14 again, so the count alone would not show the
    // change; the name of the first item does.
    ASSERT_EQ(arr.GetSize(), 14);
    EXPECT_STREQ(arr[0].m_sInfo.GetString(), "1");
    EXPECT_NEAR(arr[13].m_v1.y, yR, 1e-6);
    EXPECT_NEAR(arr[13].m_v2.x, XL + 30, 1e-6);
    EXPECT_NEAR(arr[13].m_v2.y, yL, 1e-6);
}

TEST(GuardWallOutline, EqualFeetLevelsMoveTheLeftFoot)
{
    SlabBridge b;
    const double sta = b.Mid();
    // No width: both feet stand on the same slab point.
    CGuardWall g;
    // D 100 with zero widths puts both feet at node + 100, so neither is higher. Item 0 must still
    // follow the slab from the node to that point.
    Profile(g, 100, 0, 0, 0, 0, 0, 200, 0, 300);
    g.m_nNumberHDan = 1;
    CTwinVectorArray arr;
    g.GetTvGuardWall(&b.p, arr, sta, CDPoint(0, 1), 0, 0, 0);
    const double y = SurfaceY(sta, kNode[1] + 100);
    EXPECT_NEAR(arr[0].m_v2.y, y, 1e-6);
    EXPECT_NEAR(arr[1].m_v1.y, y, 1e-6);
    EXPECT_NEAR(arr[13].m_v2.y, y, 1e-6);
    EXPECT_NEAR(arr[0].m_v1.y, SurfaceY(sta, kNode[1]), 1e-6);
}

// Widths are given square to the alignment, so a section at an angle shows them longer by 1 /
// vAng.y. At 30 degrees the factor is 2: 30, 260 and 450 become 60, 520 and 900, while heights
// such as 1350 stay as they are.
TEST(GuardWallOutline, SkewSectionStretchesWidths)
{
    SlabBridge b;
    const double sta = b.Mid();
    const CDPoint vAng = slab::Dir(30);
    CGuardWall g;
    Profile(g, 30, 0, 0, 230, 70, 120, 205, 175, 970);
    g.m_nNumberHDan = 0;
    CTwinVectorArray arr;
    g.GetTvGuardWall(&b.p, arr, sta, vAng, 0, 0, 0);
    const CDPoint xyL = b.p.GetXySlabHDanLeft(sta, vAng, 0, 0);
    const double k = 1 / vAng.y;
    const CDPoint pL = b.p.GetXySlabUpperActByDistAngle(sta, xyL.x + 30 * k, vAng, 0);
    const CDPoint pR = b.p.GetXySlabUpperActByDistAngle(sta, xyL.x + 450 * k, vAng, 0);
    // The grade along the skew line puts the left foot higher here.
    ASSERT_GT(pL.y, pR.y);
    EXPECT_NEAR(arr[0].m_v2.x, xyL.x + 60, 1e-6);
    EXPECT_NEAR(arr[7].m_v1.x, xyL.x + 60, 1e-6);
    EXPECT_NEAR(arr[7].m_v2.x, xyL.x + 520, 1e-6);
    EXPECT_NEAR(arr[7].m_v2.y, pL.y + 1350, 1e-6);
    EXPECT_NEAR(arr[1].m_v1.y, pL.y, 1e-6);
    EXPECT_NEAR(arr[13].m_v2.x, xyL.x + 900, 1e-6);
    EXPECT_NEAR(arr[13].m_v2.y, pR.y, 1e-6);

    // A section line along the alignment has no ratio to stretch by.
    g.GetTvGuardWall(&b.p, arr, sta, CDPoint(1, 0), 0, 0, 0);
    // Dividing by the zero y component would give infinite x values, so the widths must be used
    // unstretched, with the full 450 kept.
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
        EXPECT_TRUE(std::isfinite(arr[i].m_v1.x) && std::isfinite(arr[i].m_v2.x)) << i;
    }
    EXPECT_NEAR(arr[13].m_v2.x - arr[0].m_v1.x, 450, 1e-6);

    // Without a model the outline stays at the origin.
    g.GetTvGuardWall(nullptr, arr, sta, vAng, 0, 0, 0);
    ASSERT_EQ(arr.GetSize(), 14);
    // The stretch is skipped too: the skew direction is still passed, yet the width stays 450 and
    // not 900.
    EXPECT_EQ(arr[13].m_v2.x, 450);
    EXPECT_EQ(arr[13].m_v2.y, 0);
}

// Type 9 without a rail is placed by its top, 150 above the higher foot. With a height of 630 its
// base ends up 480 below that foot instead of resting on the slab.
TEST(GuardWallOutline, RoadDikeStandsAboveTheHigherFoot)
{
    SlabBridge b;
    const double sta = b.Mid();
    CGuardWall g;
    Profile(g, 0, 0, 0, 115, 135, 0, 0, 0, 630);
    g.m_nType = 9;
    g.m_nNumberHDan = 1;
    CTwinVectorArray arr;
    g.GetTvGuardWall(&b.p, arr, sta, CDPoint(0, 1), 0, 0, 0);
    // The widths 115 + 135 put the right foot 250 from the node, and it is the higher one because
    // the slab rises that way.
    const double yHigh = SurfaceY(sta, kNode[1] + 250);
    EXPECT_NEAR(arr[7].m_v1.y, yHigh + 150, 1e-6);
    EXPECT_NEAR(arr[0].m_v1.y, yHigh + 150 - 630, 1e-6);
    EXPECT_NEAR(arr[0].m_v1.x, kNode[1], 1e-6);
    EXPECT_EQ(arr[13].m_v2.x, arr[0].m_v2.x);
    EXPECT_EQ(arr[13].m_v2.y, arr[0].m_v2.y);

    // The rail cable trough with footway shares the code but sits on the slab.
    g.m_bRail = TRUE;
    g.m_dW6 = 50;
    g.m_dW7 = 100;
    g.m_dH4 = 70;
    g.m_dH5 = 200;
    g.GetTvGuardWall(&b.p, arr, sta, CDPoint(0, 1), 0, 0, 1);
    // 14 profile items, six recess items and the closing item; D is 0, so item 0 stays.
    ASSERT_EQ(arr.GetSize(), 21);
    EXPECT_NEAR(arr[7].m_v1.y, yHigh + 630, 1e-6);
    EXPECT_NEAR(arr[0].m_v1.y, SurfaceY(sta, kNode[1]), 1e-6);
    // The closing item starts where the last recess diagonal ends.
    EXPECT_EQ(arr[20].m_v1.x, arr[19].m_v2.x);
    EXPECT_EQ(arr[20].m_v1.y, arr[19].m_v2.y);
    // The recess moves with the raised profile: x is node + 50 + 100 and y is 70 above the higher
    // foot, not above the slab directly below it.
    EXPECT_NEAR(arr[19].m_v2.x, kNode[1] + 150, 1e-6);
    EXPECT_NEAR(arr[19].m_v2.y, yHigh + 70, 1e-6);
}

// Compares the closed outline with the base outline, which neither drops item 0 nor adds a closing
// item itself. With 14 base items, D 0 gives 15 and D 30 gives 14.
TEST(GuardWallOutline, ClosedWithoutAModelClosesTheOutlineAtTheOrigin)
{
    // D 0 keeps item 0; D 30 drops it. The closing item runs from the end of
    // the last item back to the start of the first one kept.
    for (const double D : {0.0, 30.0}) {
        SCOPED_TRACE(D);
        CGuardWall g;
        Profile(g, D, 0, 120, 70, 230, 0, 205, 175, 970);
        CTwinVectorArray base, arr;
        g.GetTvGuardWallBase(base, 1, 1);
        g.GetTvGuardWall(nullptr, arr, 0, CDPoint(0, 1), 1, 0, 1);
        const INT_PTR nFirst = D != 0 ? 1 : 0;
        ASSERT_EQ(arr.GetSize(), base.GetSize() - nFirst + 1);
        // Stops before the closing item, which has no counterpart in base; nFirst shifts the index
        // by the dropped item.
        for (INT_PTR i = 0; i + 1 < arr.GetSize(); ++i) {
            EXPECT_EQ(arr[i].m_v1.x, base[i + nFirst].m_v1.x) << i;
            EXPECT_EQ(arr[i].m_v2.y, base[i + nFirst].m_v2.y) << i;
        }
        const CTwinVector& close = arr[arr.GetSize() - 1];
        EXPECT_STREQ(close.m_sInfo.GetString(), "");
        EXPECT_EQ(close.m_v1.x, base[base.GetSize() - 1].m_v2.x);
        EXPECT_EQ(close.m_v1.y, base[base.GetSize() - 1].m_v2.y);
        EXPECT_EQ(close.m_v2.x, base[nFirst].m_v1.x);
        EXPECT_EQ(close.m_v2.y, base[nFirst].m_v1.y);
    }
}

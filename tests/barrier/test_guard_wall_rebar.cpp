#include <gtest/gtest.h>

#include "support/PlanePoints.h"

#include <cmath>
#include <limits>
#include <vector>

#include "model/GuardWall.h"
#include "model/SlabFixture.h"
#include "RebarExpect.h"
#include "util/PointArray.h"

namespace {

// The road guard fence at the left edge, with covers that differ per side.
void Fence(CGuardWall& g)
{
    g.m_nType = 1;
    rebar_expect::FenceProfile(g);
    g.m_dCoverLeft = 50;
    g.m_dCoverTop = 40;
    g.m_dCoverRight = 60;
    g.m_dLenAnchor = 190;
    g.m_dLenHook = 200;
}

// Face E(260, 1350) -> F(330, 380) moved 60 to its right: x at height y.
double Face9X(double y)
{
    const double dx = 70, dy = -970, len = std::hypot(dx, dy);
    const double ex = 260 + 60 * dy / len, ey = 1350 - 60 * dx / len;
    return ex + (y - ey) * dx / dy;
}

CTwinVectorArray Bar(std::initializer_list<CDPoint> pts)
{
    CTwinVectorArray bar, sink;
    const std::vector<CDPoint> v(pts);
    for (size_t i = 0; i + 1 < v.size(); ++i)
        CGuardWall::AddRebarPiece(sink, bar, v[i], v[i + 1]);
    return bar;
}

CDPoint DotAt(const CDPointArray& a, int i) { return *a.GetAt(i); }

}  // namespace

TEST(GuardWallRebar, BarLinesInsideTheFaces)
{
    CGuardWall g;
    Fence(g);
    CTwinVectorArray outline;
    g.GetTvGuardWallBase(outline, 1, 0);
    ASSERT_TRUE(CGuardWall::IsOutlineForRebar(outline));

    CDPoint s, e;
    g.GetXyRebarFace(outline, 1, s, e);
    ExpectXy(s, 80, 0);
    ExpectXy(e, 80, 205);
    g.GetXyRebarFace(outline, 7, s, e);
    ExpectXy(s, 30, 1310);
    ExpectXy(e, 260, 1310);
    g.GetXyRebarFace(outline, 13, s, e);
    ExpectXy(s, 390, 205);
    ExpectXy(e, 390, 0);
    g.GetXyRebarFace(outline, 9, s, e);
    EXPECT_NEAR(s.x, Face9X(s.y), 1e-9);
    EXPECT_NEAR(e.x, Face9X(e.y), 1e-9);
    EXPECT_LT(s.x, 260);  // moved inwards, to the left of a falling face

    struct Cover {
        long face;
        double cover;
    };
    for (const Cover c : {Cover{1, 50}, Cover{3, 50}, Cover{5, 50}, Cover{7, 40}, Cover{9, 60}, Cover{11, 60},
                          Cover{13, 60}, Cover{0, 0}, Cover{2, 0}, Cover{14, 0}})
        EXPECT_EQ(g.GetCoverRebarFace(c.face), c.cover) << c.face;

    // A short outline is not one the generators can index.
    CTwinVectorArray shortArr;
    shortArr.Add(CTwinVector());
    EXPECT_FALSE(CGuardWall::IsOutlineForRebar(shortArr));
    EXPECT_THROW(g.GetXyRebarFace(shortArr, 13, s, e), CInvalidArgException);
}

TEST(GuardWallRebar, CornersOfBarLines)
{
    CGuardWall g;
    Fence(g);
    CTwinVectorArray outline;
    g.GetTvGuardWallBase(outline, 1, 0);
    CDPoint s1, e1, s3, e3, s5, e5, s7, e7, s9, e9;
    g.GetXyRebarFace(outline, 1, s1, e1);
    g.GetXyRebarFace(outline, 3, s3, e3);
    g.GetXyRebarFace(outline, 5, s5, e5);
    g.GetXyRebarFace(outline, 7, s7, e7);
    g.GetXyRebarFace(outline, 9, s9, e9);
    // Faces 1 and 3 run on in one line: their common point.
    ExpectXy(CGuardWall::GetXyRebarCorner(s1, e1, s3, e3), 80, 205);
    ExpectXy(CGuardWall::GetXyRebarCorner(s5, e5, s7, e7), 80, 1310);
    ExpectXy(CGuardWall::GetXyRebarCorner(s7, e7, s9, e9), Face9X(1310), 1310);
    // Parallel bar lines apart: the end of the first.
    ExpectXy(CGuardWall::GetXyRebarCorner(CDPoint(0, 0), CDPoint(0, 10), CDPoint(5, 10), CDPoint(5, 20)), 0, 10);

    // Short legs under the top, and a bar line carried down to a level.
    ExpectXy(g.GetXyRebarCapLeg(outline, s9, e9, 100), Face9X(1210), 1210);
    ExpectXy(g.GetXyRebarCapLeg(outline, s5, e5, 100), 80, 1210);
    ExpectXy(CGuardWall::GetXyRebarLineAtY(s9, e9, -190), Face9X(-190), -190);
    ExpectXy(CGuardWall::GetXyRebarLineAtY(CDPoint(3, 5), CDPoint(9, 5), -190), 3, -190);
    EXPECT_FALSE(std::isnan(CGuardWall::GetXyRebarLineAtY(CDPoint(3, 5), CDPoint(3, 5), 0).x));
}

TEST(GuardWallRebar, BasePointsOnASlopedSeat)
{
    slab::SlabBridge b;
    const double sta = b.Mid();
    CGuardWall g;
    Fence(g);
    g.m_nNumberHDan = 0;
    CTwinVectorArray outline;
    g.GetTvGuardWall(&b.p, outline, sta, CDPoint(0, 1), 1, 0, 0);
    const double xl = -6000 + 30, xr = -6000 + 450;
    const double yl = slab::SurfaceY(sta, xl), yr = slab::SurfaceY(sta, xr);
    ASSERT_LT(yl, yr);

    CDPoint s1, e1, s13, e13;
    g.GetXyRebarFace(outline, 1, s1, e1);
    g.GetXyRebarFace(outline, 13, s13, e13);
    const auto chordY = [&](double x) { return yl + (x - xl) * (yr - yl) / (xr - xl); };
    ExpectXy(CGuardWall::GetXyRebarBase(outline, s1, e1), xl + 50, chordY(xl + 50), 1e-6);
    ExpectXy(CGuardWall::GetXyRebarBase(outline, s13, e13), xr - 60, chordY(xr - 60), 1e-6);

    // The deck side of a left element is its right foot.
    EXPECT_NEAR(g.GetYRebarBaseDeckSide(outline), yr, 1e-6);
    EXPECT_NEAR(g.GetYRebarAnchor(g.GetYRebarBaseDeckSide(outline)), yr - 190, 1e-6);
    ExpectXy(g.GetXyRebarHookTip(CDPoint(10, -5)), 210, -5);
    g.m_bLeftGuardFence = FALSE;
    EXPECT_NEAR(g.GetYRebarBaseDeckSide(outline), outline[1].m_v1.y, 0);
    ExpectXy(g.GetXyRebarHookTip(CDPoint(10, -5)), -190, -5);
}

TEST(GuardWallRebar, RowPointsFromTheFirstPieceHit)
{
    const CTwinVectorArray left = Bar({{0, -200}, {0, 100}, {50, 200}, {50, 1000}});
    CDPoint xy;
    ASSERT_TRUE(CGuardWall::GetXyRebarRowPoint(left, 100, xy));
    ExpectXy(xy, 0, 100);
    ASSERT_TRUE(CGuardWall::GetXyRebarRowPoint(left, 150, xy));
    ExpectXy(xy, 25, 150);
    xy = CDPoint(7, 7);
    EXPECT_FALSE(CGuardWall::GetXyRebarRowPoint(left, 1001, xy));
    ExpectXy(xy, 7, 7);

    // A row counts only when both bars give a point; arrays keep what they
    // held and take the tie before the points.
    const CTwinVectorArray right = Bar({{400, 0}, {400, 600}});
    CTwinVectorArray lines;
    lines.Add(CTwinVector(CVector(1, 2, 3), CVector(4, 5, 6)));
    CDPointArray dots;
    dots.Add(CDPoint(-1, -1));
    EXPECT_FALSE(CGuardWall::AddRebarRow(left, right, 700, TRUE, lines, dots, 10));
    EXPECT_EQ(lines.GetSize(), 1);
    EXPECT_EQ(dots.GetSize(), 1);
    EXPECT_TRUE(CGuardWall::AddRebarRow(left, right, 500, TRUE, lines, dots, 10));
    EXPECT_TRUE(CGuardWall::AddRebarRow(left, right, 300, FALSE, lines, dots, 10));
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[0].m_v1.z, 3);
    ExpectXy(CDPoint(lines[1].m_v1.x, lines[1].m_v1.y), 50, 500);
    ExpectXy(CDPoint(lines[1].m_v2.x, lines[1].m_v2.y), 400, 500);
    EXPECT_EQ(lines[1].m_v1.z, 0);
    EXPECT_EQ(lines[1].m_v2.z, 0);
    EXPECT_TRUE(lines[1].m_sInfo.IsEmpty());
    ASSERT_EQ(dots.GetSize(), 5);
    ExpectXy(DotAt(dots, 0), -1, -1);
    ExpectXy(DotAt(dots, 1), 57.2, 500);
    ExpectXy(DotAt(dots, 2), 392.8, 500);
    ExpectXy(DotAt(dots, 3), 57.2, 300);
    ExpectXy(DotAt(dots, 4), 392.8, 300);
}

TEST(GuardWallRebar, TieRowsByStep)
{
    CGuardWall g;
    struct Case {
        double step;
        std::vector<long> tied;
    };
    for (const Case& c : {Case{2, {2, 4, 6, 8, 10, 12, 14, 16, 18}}, Case{2.5, {2, 5, 7, 10, 12, 15, 17, 20, 22}},
                          Case{1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, Case{0, {}},
                          Case{std::numeric_limits<double>::quiet_NaN(), {}}}) {
        g.m_dStepTie = c.step;
        std::vector<long> got;
        for (long i = 1; i <= 30; ++i)
            if (g.IsRebarTieRow(i))
                got.push_back(i);
        EXPECT_EQ(got, c.tied) << c.step;
    }
}

TEST(GuardWallRebar, RowsOfEqualSpaces)
{
    const CTwinVectorArray left = Bar({{0, 0}, {0, 1000}});
    const CTwinVectorArray right = Bar({{300, 0}, {300, 1000}});
    const CDPoint TL(0, 1000), TR(300, 1000);
    CGuardWall g;
    g.m_dStepTie = 2;

    // Six spaces over 1000 - 350: rows every 108 (650 / 6 rounded), ties on
    // rows 2 and 4, the two corner points after row 5.
    g.m_dQtyRebar1 = 6.9;
    CTwinVectorArray lines;
    CDPointArray dots;
    g.AddRebarRowsBySpace(left, right, 350, TL, TR, lines, dots, 5);
    EXPECT_EQ(g.m_dCtcRebar1, 108);
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[0].m_v1.y, 350 + 2 * 108);
    EXPECT_EQ(lines[1].m_v1.y, 350 + 4 * 108);
    ASSERT_EQ(dots.GetSize(), 12);
    for (int i = 1; i <= 5; ++i) {
        ExpectXy(DotAt(dots, 2 * (i - 1)), 3.6, 350 + i * 108);
        ExpectXy(DotAt(dots, 2 * (i - 1) + 1), 296.4, 350 + i * 108);
    }
    ExpectXy(DotAt(dots, 10), 3.6, 996.4);
    ExpectXy(DotAt(dots, 11), 296.4, 996.4);

    // The last row (at 890) missing a bar: no corner points.
    const CTwinVectorArray shortRight = Bar({{300, 0}, {300, 800}});
    lines.RemoveAll();
    dots.RemoveAll();
    g.AddRebarRowsBySpace(left, shortRight, 350, TL, TR, lines, dots, 5);
    EXPECT_EQ(dots.GetSize(), 8);  // rows 1 to 4

    // One space: the spacing only; below one (or not a number) nothing and a
    // spacing of 0 instead of a division by zero.
    for (const double q : {1.0, 0.5, 0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
        g.m_dQtyRebar1 = q;
        g.m_dCtcRebar1 = 77;
        lines.RemoveAll();
        dots.RemoveAll();
        g.AddRebarRowsBySpace(left, right, 350, TL, TR, lines, dots, 5);
        EXPECT_EQ(g.m_dCtcRebar1, q == 1.0 ? 650 : 0) << q;
        EXPECT_EQ(lines.GetSize(), 0);
        EXPECT_EQ(dots.GetSize(), 0);
    }

    // A stored count beyond reason lays a bounded number of rows.
    g.m_dQtyRebar1 = 1e300;
    EXPECT_EQ(g.GetQtyRebarSpace(), CGuardWall::nMaxQtyRebarSpace);
    g.m_dQtyRebar1 = 12.99;
    EXPECT_EQ(g.GetQtyRebarSpace(), 12);
}

TEST(GuardWallRebar, ComputedLengthsReplaceOnlyNegativeEntries)
{
    struct Case {
        double entered1, entered2;
        double after1, after2;
    };
    for (const Case c : {Case{-1, -1, 150, 200}, Case{0, -0.5, 0, 200}, Case{100, 150, 100, 150},
                         Case{-1, 0, 150, 0}}) {
        CGuardWall g;
        g.m_dLenRebar1 = c.entered1;
        g.m_dLenRebar2 = c.entered2;
        g.SetLenRebarCalc(150, 200);
        EXPECT_EQ(g.m_dLenRebarCalc1, 150);
        EXPECT_EQ(g.m_dLenRebarCalc2, 200);
        EXPECT_EQ(g.m_dLenRebar1, c.after1);
        EXPECT_EQ(g.m_dLenRebar2, c.after2);
        // Once replaced, a later run keeps the value.
        g.SetLenRebarCalc(10, 20);
        EXPECT_EQ(g.m_dLenRebar1, c.after1);
        EXPECT_EQ(g.m_dLenRebar2, c.after2);
        EXPECT_EQ(g.m_dLenRebarCalc1, 10);
    }
}

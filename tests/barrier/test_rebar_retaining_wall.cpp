#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/GuardWall.h"
#include "model/SlabFixture.h"
#include "util/PointArray.h"

namespace {

struct Piece {
    double x1, y1, x2, y2;
};

// The default road retaining wall on a deck with 20 of pavement, with the
// reinforcement values it gets by default.
void RetainingWall(CGuardWall& g, BOOL bLeft)
{
    g.m_nType = 7;
    g.m_bRail = FALSE;
    g.m_bLeftGuardFence = bLeft;
    g.SetDataDefaultGuardWallDoro(20);
    g.m_dCoverTop = g.m_dCoverLeft = g.m_dCoverRight = 50;
    g.m_dLenHook = 300;
    g.m_dQtyRebar1 = 8;
    g.m_dQtyRebar2 = 6;
    g.m_dStepTie = 2;
    g.m_dLenAnchor = 190;
    g.m_dLenRebar1 = -1;
    g.m_dLenRebar2 = -1;
    g.m_dLenRebarCalc1 = 11;
    g.m_dLenRebarCalc2 = 22;
}

void RunWall(CGuardWall& g, CTwinVectorArray& bars, CDPointArray& dots, double dDot)
{
    CTwinVectorArray outline;
    g.GetTvGuardWallBase(outline, 1, 0);
    g.GetTvRebarRetainingWall(nullptr, outline, bars, dots, dDot);
}

void ExpectPieces(const CTwinVectorArray& bars, INT_PTR first, const std::vector<Piece>& want, double tol = 1e-9)
{
    ASSERT_EQ(bars.GetSize(), first + static_cast<INT_PTR>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("bar " + std::to_string(i));
        const CTwinVector& tv = bars[first + static_cast<INT_PTR>(i)];
        EXPECT_NEAR(tv.m_v1.x, want[i].x1, tol);
        EXPECT_NEAR(tv.m_v1.y, want[i].y1, tol);
        EXPECT_NEAR(tv.m_v2.x, want[i].x2, tol);
        EXPECT_NEAR(tv.m_v2.y, want[i].y2, tol);
        EXPECT_EQ(tv.m_v1.z, 0);
        EXPECT_EQ(tv.m_v2.z, 0);
        EXPECT_TRUE(tv.m_sInfo.IsEmpty());
    }
}

void ExpectDots(const CDPointArray& dots, INT_PTR first, const std::vector<CDPoint>& want, double tol = 1e-9)
{
    ASSERT_EQ(dots.GetSize(), first + static_cast<INT_PTR>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const CDPoint& p = *dots.GetAt(first + static_cast<INT_PTR>(i));
        EXPECT_NEAR(p.x, want[i].x, tol);
        EXPECT_NEAR(p.y, want[i].y, tol);
    }
}

// The layout of the default element, from the profile alone: stem outer and
// inner bars at xOuter and xInner, the heel end bar at xEnd, the heel top
// bar at 190, the bottom bar at 50 and the top bar at 1890; e points to the
// heel. Pieces in the order of appending, then the points.
struct Layout {
    std::vector<Piece> bars;
    std::vector<CDPoint> dots;
};

Layout Expected(BOOL bLeft, double d)
{
    const double e = bLeft ? 1 : -1;
    const double xOuter = bLeft ? 80 : 1550, xInner = bLeft ? 380 : 1250, xEnd = bLeft ? 1480 : 50;
    const double x5 = bLeft ? xOuter : xInner, x9 = bLeft ? xInner : xOuter;
    const double hook = 300, yTop = 1890, yHeel = 190, yBot = 50;
    Layout l;
    if (bLeft)
        l.bars.push_back({x5, yTop, x9, yTop});
    l.bars.push_back({x9, yTop, x9, yBot});
    l.bars.push_back({x9, yBot, x9 + e * hook, yBot});
    if (!bLeft)
        l.bars.push_back({x9, yTop, x5, yTop});
    l.bars.push_back({x5, yTop, x5, yBot});
    l.bars.push_back({x5, yBot, x5 + e * hook, yBot});
    l.bars.push_back({xEnd, yBot, xEnd, yHeel});
    l.bars.push_back({xEnd, yHeel, xOuter, yHeel});
    if (bLeft)
        l.bars.push_back({xOuter, yBot, xEnd, yBot});
    else
        l.bars.push_back({xEnd, yBot, xOuter, yBot});
    l.dots = {{x9 - d, yBot + d}, {x5 + d, yBot + d}, {xOuter + e * d, yHeel - d}, {xInner - e * d, yHeel - d}};

    const double ctc2 = std::fabs(xEnd - xInner) / 6;
    for (int i = 0; i < 6; ++i) {
        const double x = xEnd - e * i * ctc2;
        l.dots.push_back({x - e * d, yBot + d});
        l.dots.push_back({x - e * d, yHeel - d});
        if (i == 2 || i == 4)
            l.bars.push_back({x, yBot, x, yHeel});
    }
    const double ctc1 = (yTop - yHeel) / 8;
    for (int i = 0; i < 8; ++i) {
        const double y = yTop - i * ctc1;
        l.dots.push_back({x5 + d, y - d});
        l.dots.push_back({x9 - d, y - d});
        if (i == 2 || i == 4 || i == 6)
            l.bars.push_back({x5, y, x9, y});
    }
    return l;
}

}  // namespace

TEST(RebarRetainingWall, BarsOfBothSidesAppendedBehindWhatTheArraysHold)
{
    for (const BOOL bLeft : {TRUE, FALSE}) {
        SCOPED_TRACE(bLeft ? "left" : "right");
        CGuardWall g;
        RetainingWall(g, bLeft);
        CTwinVectorArray bars;
        bars.Add(CTwinVector(CVector(1, 2, 3), CVector(4, 5, 6)));
        CDPointArray dots;
        dots.Add(CDPoint(-1, -1));
        RunWall(g, bars, dots, 10);

        const Layout want = Expected(bLeft, 7.2);
        EXPECT_EQ(want.bars.size(), 13u);
        EXPECT_EQ(want.dots.size(), 32u);
        EXPECT_EQ(bars[0].m_v1.z, 3);
        EXPECT_EQ(dots.GetAt(0)->x, -1);
        ExpectPieces(bars, 1, want.bars, 1e-9);
        ExpectDots(dots, 1, want.dots, 1e-9);

        EXPECT_NEAR(g.m_dLenAnchor, 140, 1e-9);
        EXPECT_NEAR(g.m_dCtcRebar1, 212.5, 1e-9);
        EXPECT_NEAR(g.m_dCtcRebar2, bLeft ? 1100.0 / 6 : 200, 1e-9);
        EXPECT_EQ(g.m_dLenRebarCalc1, 0);
        EXPECT_EQ(g.m_dLenRebarCalc2, 0);
        // The entered lengths play no part here.
        EXPECT_EQ(g.m_dLenRebar1, -1);
        EXPECT_EQ(g.m_dLenRebar2, -1);
    }
}

TEST(RebarRetainingWall, LeftElementOfTheWorkedExample)
{
    CGuardWall g;
    RetainingWall(g, TRUE);
    CTwinVectorArray bars;
    CDPointArray dots;
    RunWall(g, bars, dots, 10);
    ASSERT_EQ(bars.GetSize(), 13);
    ASSERT_EQ(dots.GetSize(), 32);
    // Footing ties at i = 2 and 4, stem ties at i = 2, 4 and 6.
    EXPECT_NEAR(bars[8].m_v1.x, 1113.333333333, 1e-6);
    EXPECT_NEAR(bars[9].m_v1.x, 746.666666667, 1e-6);
    EXPECT_NEAR(bars[10].m_v1.y, 1465, 1e-9);
    EXPECT_NEAR(bars[11].m_v1.y, 1040, 1e-9);
    EXPECT_NEAR(bars[12].m_v1.y, 615, 1e-9);
    EXPECT_NEAR(g.m_dCtcRebar2, 183.333333333, 1e-6);
}

TEST(RebarRetainingWall, CoversOfEachSideAndThePointSize)
{
    // The inner bar at x 360 and the heel top bar at 170: their crossing's
    // point 0.72 dDot inside both.
    CGuardWall g;
    RetainingWall(g, TRUE);
    g.m_dCoverLeft = 60;
    g.m_dCoverRight = 70;
    CTwinVectorArray bars;
    CDPointArray dots;
    RunWall(g, bars, dots, 10);
    ASSERT_EQ(dots.GetSize(), 32);
    EXPECT_NEAR(dots.GetAt(3)->x, 352.8, 1e-9);
    EXPECT_NEAR(dots.GetAt(3)->y, 162.8, 1e-9);
    EXPECT_NEAR(g.m_dLenAnchor, 170 - 50, 1e-9);
    EXPECT_NEAR(g.m_dCtcRebar2, (1460 - 360) / 6.0, 1e-9);
    EXPECT_NEAR(g.m_dCtcRebar1, (1890 - 170) / 8.0, 1e-9);

    // With a point size of 0 every point lies on a bar corner, and the
    // values written are the same.
    for (const BOOL bLeft : {TRUE, FALSE}) {
        CGuardWall a, b;
        RetainingWall(a, bLeft);
        RetainingWall(b, bLeft);
        CTwinVectorArray barsA, barsB;
        CDPointArray dotsA, dotsB;
        RunWall(a, barsA, dotsA, 0);
        RunWall(b, barsB, dotsB, 25);
        ExpectDots(dotsA, 0, Expected(bLeft, 0).dots, 1e-9);
        ExpectPieces(barsA, 0, Expected(bLeft, 0).bars, 1e-9);
        ExpectPieces(barsB, 0, Expected(bLeft, 0).bars, 1e-9);
        EXPECT_EQ(a.m_dLenAnchor, b.m_dLenAnchor);
        EXPECT_EQ(a.m_dCtcRebar1, b.m_dCtcRebar1);
        EXPECT_EQ(a.m_dCtcRebar2, b.m_dCtcRebar2);
    }
}

TEST(RebarRetainingWall, CountsAndTieSteps)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double qty1, qty2, step;
        int stemRows, footRows;  // pairs of points laid
        int ties;
        double ctc1, ctc2;
    };
    // Spaces truncate; none below one (or not a number): no points, a spacing
    // of 0; a tie step truncates, acts by its magnitude, and below one ties
    // nothing.
    for (const Case c : {Case{8.9, 6.2, 2.7, 8, 6, 5, 212.5, 1100.0 / 6},
                         Case{8, 6, -2, 8, 6, 5, 212.5, 1100.0 / 6},
                         Case{8, 6, 3, 8, 6, 3, 212.5, 1100.0 / 6},
                         Case{8, 6, 0.5, 8, 6, 0, 212.5, 1100.0 / 6},
                         Case{8, 6, nan, 8, 6, 0, 212.5, 1100.0 / 6},
                         Case{0, 6, 2, 0, 6, 2, 0, 1100.0 / 6},
                         Case{8, 0.5, 2, 8, 0, 3, 212.5, 0},
                         Case{-4, nan, 2, 0, 0, 0, 0, 0},
                         Case{1, 1, 1, 1, 1, 0, 1700, 1100}}) {
        SCOPED_TRACE(testing::Message() << c.qty1 << " " << c.qty2 << " " << c.step);
        CGuardWall g;
        RetainingWall(g, TRUE);
        g.m_dQtyRebar1 = c.qty1;
        g.m_dQtyRebar2 = c.qty2;
        g.m_dStepTie = c.step;
        g.m_dCtcRebar1 = g.m_dCtcRebar2 = 77;
        CTwinVectorArray bars;
        CDPointArray dots;
        RunWall(g, bars, dots, 10);
        EXPECT_EQ(bars.GetSize(), 8 + c.ties);
        EXPECT_EQ(dots.GetSize(), 4 + 2 * (c.stemRows + c.footRows));
        EXPECT_NEAR(g.m_dCtcRebar1, c.ctc1, 1e-9);
        EXPECT_NEAR(g.m_dCtcRebar2, c.ctc2, 1e-9);
        EXPECT_NEAR(g.m_dLenAnchor, 140, 1e-9);
    }

    // A stored count beyond reason lays a bounded number of rows.
    CGuardWall g;
    RetainingWall(g, TRUE);
    g.m_dQtyRebar1 = 1e300;
    g.m_dQtyRebar2 = 1e300;
    g.m_dStepTie = 0;
    CTwinVectorArray bars;
    CDPointArray dots;
    RunWall(g, bars, dots, 10);
    EXPECT_EQ(dots.GetSize(), 4 + 4 * CGuardWall::nMaxQtyRebarSpace);
    EXPECT_NEAR(g.m_dCtcRebar1, 1700.0 / CGuardWall::nMaxQtyRebarSpace, 1e-9);
}

TEST(RebarRetainingWall, ShortOutlineIsLeftAlone)
{
    CGuardWall g;
    RetainingWall(g, TRUE);
    g.m_dCtcRebar1 = 5;
    g.m_dCtcRebar2 = 6;
    CTwinVectorArray outline;
    g.GetTvGuardWallBase(outline, 1, 0);
    CTwinVectorArray shortOutline;
    for (INT_PTR i = 0; i + 1 < outline.GetSize(); ++i)
        shortOutline.Add(outline[i]);
    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarRetainingWall(nullptr, shortOutline, bars, dots, 10);
    EXPECT_EQ(bars.GetSize(), 0);
    EXPECT_EQ(dots.GetSize(), 0);
    EXPECT_EQ(g.m_dLenAnchor, 190);
    EXPECT_EQ(g.m_dCtcRebar1, 5);
    EXPECT_EQ(g.m_dCtcRebar2, 6);
    EXPECT_EQ(g.m_dLenRebarCalc1, 11);
}

TEST(RebarRetainingWall, SeatedOnASlopedSlab)
{
    // On the slab the bottom layer follows the base chord and the hooks run
    // along it; the stem keeps its shape above the raised footing.
    slab::SlabBridge b;
    const double sta = b.Mid();
    CGuardWall g;
    RetainingWall(g, TRUE);
    g.m_nNumberHDan = 0;
    CTwinVectorArray outline;
    g.GetTvGuardWall(&b.p, outline, sta, CDPoint(0, 1), 1, 0, 0);
    const CDPoint left(outline[1].m_v1.x, outline[1].m_v1.y), right(outline[13].m_v2.x, outline[13].m_v2.y);
    ASSERT_NE(left.y, right.y);
    const CDPoint u = (left - right).Unit();
    // Signed distance of a point from the chord, up being positive.
    const auto above = [&](double x, double y) { return (x - right.x) * u.y - (y - right.y) * u.x; };

    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarRetainingWall(&b.p, outline, bars, dots, 10);
    ASSERT_EQ(bars.GetSize(), 13);
    ASSERT_EQ(dots.GetSize(), 32);
    for (const INT_PTR i : {2, 4, 7}) {  // the two hooks and the bottom bar
        SCOPED_TRACE(i);
        EXPECT_NEAR(above(bars[i].m_v1.x, bars[i].m_v1.y), 50, 1e-6);
        EXPECT_NEAR(above(bars[i].m_v2.x, bars[i].m_v2.y), 50, 1e-6);
    }
    // The hooks reach one hook length across, measured square to the stem.
    EXPECT_NEAR(bars[2].m_v2.x - bars[2].m_v1.x, 300, 1e-6);
    EXPECT_NEAR(bars[4].m_v2.x - bars[4].m_v1.x, 300, 1e-6);
    // Stem bars stay vertical from the top bar; the heel top bar lies 50
    // below the heel top.
    EXPECT_NEAR(bars[0].m_v1.y, outline[7].m_v1.y - 50, 1e-9);
    EXPECT_NEAR(bars[6].m_v1.y, outline[11].m_v1.y - 50, 1e-9);
    EXPECT_NEAR(g.m_dLenAnchor, bars[6].m_v2.y - bars[3].m_v2.y, 1e-6);
    EXPECT_NEAR(g.m_dCtcRebar1, (bars[0].m_v1.y - bars[6].m_v1.y) / 8, 1e-6);
}

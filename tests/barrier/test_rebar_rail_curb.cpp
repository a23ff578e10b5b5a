#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/GuardWall.h"
#include "model/SlabFixture.h"
#include "util/PointArray.h"

namespace {

struct Piece {
    double x1, y1, x2, y2;
};

// The rail curb with footway, 1200 wide, with its default profile and recess
// for the side; covers 50, legs 200 below the footway-side corner and the
// counts of equal spaces 2, 2, 4, 2.
void SetCurb(CGuardWall& g, BOOL bLeft)
{
    g.m_bRail = TRUE;
    g.m_nType = 7;
    g.m_bLeftGuardFence = bLeft;
    g.m_dWidthHDan = 1200;
    g.SetDataDefaultGuardWallRail(0);
    g.m_dCoverTop = g.m_dCoverLeft = g.m_dCoverRight = 50;
    g.m_dLenHook = 200;
    g.m_dLenAnchor = 2;
    g.m_dLenRebar1 = 2;
    g.m_dLenRebar2 = 4;
    g.m_dCtcRebar1 = 2;
}

struct Output {
    CTwinVectorArray bars;
    CDPointArray dots;
};

Output Generate(const CGuardWall& g, int nOpt, double dDot = 10)
{
    CTwinVectorArray outline;
    g.GetTvGuardWallBase(outline, 1, 0);
    Output r;
    g.GetTvRebarFootwayBlock(nullptr, outline, r.bars, r.dots, dDot, nOpt);
    return r;
}

void ExpectBar(const CTwinVector& tv, const Piece& want, size_t i)
{
    EXPECT_NEAR(tv.m_v1.x, want.x1, 1e-9) << "bar " << i;
    EXPECT_NEAR(tv.m_v1.y, want.y1, 1e-9) << "bar " << i;
    EXPECT_NEAR(tv.m_v2.x, want.x2, 1e-9) << "bar " << i;
    EXPECT_NEAR(tv.m_v2.y, want.y2, 1e-9) << "bar " << i;
    EXPECT_EQ(tv.m_v1.z, 0) << "bar " << i;
    EXPECT_EQ(tv.m_v2.z, 0) << "bar " << i;
    EXPECT_TRUE(tv.m_sInfo.IsEmpty()) << "bar " << i;
}

// The bars from index first on are exactly want.
void ExpectBars(const CTwinVectorArray& bars, const std::vector<Piece>& want, INT_PTR first = 0)
{
    ASSERT_EQ(bars.GetSize(), first + static_cast<INT_PTR>(want.size()));
    for (size_t i = 0; i < want.size(); ++i)
        ExpectBar(bars[first + static_cast<INT_PTR>(i)], want[i], i);
}

void ExpectDot(const CDPointArray& dots, int i, CDPoint want)
{
    EXPECT_NEAR(dots.GetAt(i)->x, want.x, 1e-9) << "point " << i;
    EXPECT_NEAR(dots.GetAt(i)->y, want.y, 1e-9) << "point " << i;
}

// The points from index first on are exactly want.
void ExpectDots(const CDPointArray& dots, const std::vector<CDPoint>& want, int first = 0)
{
    ASSERT_EQ(dots.GetSize(), first + static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i)
        ExpectDot(dots, first + static_cast<int>(i), want[i]);
}

}  // namespace

// Whole runs for both sides and both footway forms. Left element: the curb's
// bars at x 50 and 550 up to the top bar at 600, the footway top bar at 300
// and its end bar at 1150; legs to -200. The recess variant stops the
// footway top bar 50 before the recess side (x 550), turns it down and ties
// the curb at its upper levels. A right element mirrors it: the curb at the
// right (bars at x 1150 and 650), the footway top on item 3, its end bar on
// item 1 at x 50, and the recess (350 .. 650) passed on its right side, at
// x 700.
TEST(RebarRailCurb, WholeRuns)
{
    struct Case {
        BOOL bLeft;
        std::vector<int> nOpts;
        std::vector<Piece> bars;
        std::vector<CDPoint> dots;
    };
    const Case cases[] = {
        {TRUE,
         {0},
         {{50, 0, 50, -200},
          {50, 0, 50, 600},
          {50, 600, 550, 600},
          {550, 600, 550, 0},
          {550, 0, 550, -200},
          {50, 300, 1150, 300},
          {1150, 300, 1150, 0},
          {1150, 0, 1150, -200}},
         {{57.2, 292.8}, {542.8, 292.8}, {700, 292.8}, {850, 292.8}, {1000, 292.8}, {1142.8, 292.8},
          {1142.8, 150}, {57.2, 592.8}, {542.8, 592.8}, {57.2, 450}, {542.8, 450}, {57.2, 7.2}, {542.8, 7.2},
          {57.2, 150}, {542.8, 150}}},
        {TRUE,
         {1, -1, 7},
         {{50, 0, 50, -200},
          {50, 0, 50, 600},
          {50, 600, 550, 600},
          {550, 600, 550, 0},
          {550, 0, 550, -200},
          {1150, 300, 1150, 0},
          {1150, 0, 1150, -200},
          {50, 300, 500, 300},
          {500, 300, 500, 0},
          {500, 0, 500, -200},
          {50, 600, 550, 600},
          {50, 450, 550, 450}},
         {{1142.8, 292.8}, {1142.8, 150}, {57.2, 292.8}, {542.8, 292.8}, {492.8, 292.8}, {57.2, 592.8},
          {542.8, 592.8}, {57.2, 450}, {542.8, 450}, {57.2, 7.2}, {542.8, 7.2}, {57.2, 150}, {542.8, 150}}},
        {FALSE,
         {0},
         {{1150, 0, 1150, -200},
          {1150, 0, 1150, 600},
          {1150, 600, 650, 600},
          {650, 600, 650, 0},
          {650, 0, 650, -200},
          {1150, 300, 50, 300},
          {50, 300, 50, 0},
          {50, 0, 50, -200}},
         {{1142.8, 292.8}, {657.2, 292.8}, {500, 292.8}, {350, 292.8}, {200, 292.8}, {57.2, 292.8},
          {57.2, 150}, {1142.8, 592.8}, {657.2, 592.8}, {1142.8, 450}, {657.2, 450}, {1142.8, 7.2},
          {657.2, 7.2}, {1142.8, 150}, {657.2, 150}}},
        {FALSE,
         {1},
         {{1150, 0, 1150, -200},
          {1150, 0, 1150, 600},
          {1150, 600, 650, 600},
          {650, 600, 650, 0},
          {650, 0, 650, -200},
          {50, 300, 50, 0},
          {50, 0, 50, -200},
          {1150, 300, 700, 300},
          {700, 300, 700, 0},
          {700, 0, 700, -200},
          {1150, 600, 650, 600},
          {1150, 450, 650, 450}},
         {{57.2, 292.8}, {57.2, 150}, {1142.8, 292.8}, {657.2, 292.8}, {707.2, 292.8}, {1142.8, 592.8},
          {657.2, 592.8}, {1142.8, 450}, {657.2, 450}, {1142.8, 7.2}, {657.2, 7.2}, {1142.8, 150},
          {657.2, 150}}},
    };
    for (const Case& c : cases) {
        CGuardWall g;
        SetCurb(g, c.bLeft);
        ASSERT_EQ(g.m_dW6, c.bLeft ? 550 : 350);
        for (const int nOpt : c.nOpts) {
            SCOPED_TRACE(testing::Message() << (c.bLeft ? "left" : "right") << " nOpt " << nOpt);
            const Output r = Generate(g, nOpt);
            ExpectBars(r.bars, c.bars);
            ExpectDots(r.dots, c.dots);
        }
    }
}

// Each cover moves the bar lines of its own faces: left faces by the left
// cover, right faces by the right cover, whichever side the curb is on.
TEST(RebarRailCurb, CoversPerFace)
{
    CGuardWall g;
    SetCurb(g, TRUE);
    g.m_dCoverLeft = 60;
    g.m_dCoverRight = 70;
    Output r = Generate(g, 0);
    ExpectBars(r.bars, {{60, 0, 60, -200},
                        {60, 0, 60, 600},
                        {60, 600, 530, 600},
                        {530, 600, 530, 0},
                        {530, 0, 530, -200},
                        {60, 280, 1130, 280},
                        {1130, 280, 1130, 0},
                        {1130, 0, 1130, -200}});
    // Spacings from the moved corners: footway top (1130 - 530) / 4, footway
    // end 280 / 2, curb upper (600 - 280) / 2, curb lower 280 / 2.
    ExpectDots(r.dots, {{67.2, 272.8},
                        {522.8, 272.8},
                        {680, 272.8},
                        {830, 272.8},
                        {980, 272.8},
                        {1122.8, 272.8},
                        {1122.8, 140},
                        {67.2, 592.8},
                        {522.8, 592.8},
                        {67.2, 440},
                        {522.8, 440},
                        {67.2, 7.2},
                        {522.8, 7.2},
                        {67.2, 140},
                        {522.8, 140}});

    SetCurb(g, FALSE);
    g.m_dCoverLeft = 60;
    g.m_dCoverRight = 70;
    r = Generate(g, 1);
    ASSERT_EQ(r.bars.GetSize(), 12);
    const Piece curb[] = {{1130, 0, 1130, -200}, {1130, 0, 1130, 600}, {1130, 600, 660, 600}, {660, 600, 660, 0}};
    for (size_t i = 0; i < 4; ++i)
        ExpectBar(r.bars[static_cast<INT_PTR>(i)], curb[i], i);
    // Footway top on item 3 at 350 - 60, its end bar on item 1 at x 60.
    ExpectBar(r.bars[5], {60, 290, 60, 0}, 5);
    ExpectBar(r.bars[7], {1130, 290, 700, 290}, 7);
}

// The record is only read: the computed lengths and every other field keep
// their values, and nothing depends on the model.
TEST(RebarRailCurb, WritesNothingBack)
{
    CGuardWall g;
    SetCurb(g, TRUE);
    g.m_dLenRebarCalc1 = 123;
    g.m_dLenRebarCalc2 = -4;
    CGuardWall before;
    before = g;
    Generate(g, 0);
    Generate(g, 1);
    EXPECT_TRUE(g == before);
    EXPECT_EQ(g.m_dLenRebarCalc1, 123);
    EXPECT_EQ(g.m_dLenRebarCalc2, -4);
    EXPECT_EQ(g.m_dLenAnchor, 2);
    EXPECT_EQ(g.m_dLenRebar1, 2);
    EXPECT_EQ(g.m_dLenRebar2, 4);
    EXPECT_EQ(g.m_dCtcRebar1, 2);
}

// What the caller's arrays held stays in front of the new bars and points.
TEST(RebarRailCurb, AppendsBehindWhatTheArraysHold)
{
    CGuardWall g;
    SetCurb(g, TRUE);
    CTwinVectorArray outline;
    g.GetTvGuardWallBase(outline, 1, 0);
    CTwinVectorArray bars;
    bars.Add(CTwinVector(CVector(1, 2, 3), CVector(4, 5, 6)));
    CDPointArray dots;
    dots.Add(CDPoint(-1, -1));
    g.GetTvRebarFootwayBlock(nullptr, outline, bars, dots, 10, 0);
    g.GetTvRebarFootwayBlock(nullptr, outline, bars, dots, 10, 1);
    ASSERT_EQ(bars.GetSize(), 1 + 8 + 12);
    ASSERT_EQ(dots.GetSize(), 1 + 15 + 13);
    EXPECT_EQ(bars[0].m_v1.z, 3);
    EXPECT_EQ(dots.GetAt(0)->x, -1);
    ExpectBars(bars, {{50, 450, 550, 450}}, 20);
    ExpectDots(dots, {{542.8, 150}}, 28);
}

// Counts of equal spaces: a loop runs while its integer k is below the count,
// so a fraction adds one more point; 0, negative and NaN lay none, and a
// runaway count is held to the library's bound on spaces.
TEST(RebarRailCurb, CountsOfSpaces)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double CGuardWall::*field;
        double count;
        int points;  // points of the whole run, default 15
    };
    const int kMax = static_cast<int>(CGuardWall::nMaxQtyRebarSpace);
    const Case cases[] = {
        {&CGuardWall::m_dLenRebar2, 1, 12},          {&CGuardWall::m_dLenRebar2, 2.5, 14},
        {&CGuardWall::m_dLenRebar2, 0, 12},          {&CGuardWall::m_dLenRebar2, -3, 12},
        {&CGuardWall::m_dLenRebar2, 1e12, 11 + kMax}, {&CGuardWall::m_dCtcRebar1, 2.5, 16},
        {&CGuardWall::m_dCtcRebar1, 0, 13},          {&CGuardWall::m_dCtcRebar1, nan, 13},
        {&CGuardWall::m_dCtcRebar1, inf, 13 + kMax},  {&CGuardWall::m_dLenAnchor, 0.5, 13},
        {&CGuardWall::m_dLenAnchor, -1, 11},         {&CGuardWall::m_dLenAnchor, 1e300, 11 + 2 * kMax},
        {&CGuardWall::m_dLenRebar1, 3, 17},          {&CGuardWall::m_dLenRebar1, nan, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        CGuardWall g;
    SetCurb(g, TRUE);
        g.*c.field = c.count;
        const Output r = Generate(g, 0);
        EXPECT_EQ(r.dots.GetSize(), c.points);
        EXPECT_EQ(r.bars.GetSize(), 8);
        for (int i = 0; i < r.dots.GetSize(); ++i)
            EXPECT_TRUE(std::isfinite(r.dots.GetAt(i)->x) && std::isfinite(r.dots.GetAt(i)->y)) << i;
    }

    // 2.5 spaces down the footway end: 300 / 2.5 = 120 apart, k = 0, 1, 2.
    CGuardWall g;
    SetCurb(g, TRUE);
    g.m_dCtcRebar1 = 2.5;
    Output r = Generate(g, 0);
    ASSERT_EQ(r.dots.GetSize(), 16);
    ExpectDot(r.dots, 5, {1142.8, 292.8});
    ExpectDot(r.dots, 6, {1142.8, 180});
    ExpectDot(r.dots, 7, {1142.8, 60});

    // A runaway count of ties in the variant is held to the bound as well.
    SetCurb(g, TRUE);
    g.m_dLenAnchor = 1e9;
    r = Generate(g, 1);
    EXPECT_EQ(r.bars.GetSize(), 10 + kMax);
    ExpectBars(r.bars, {{50, 600 - 0.3 * (kMax - 1), 550, 600 - 0.3 * (kMax - 1)}}, 9 + kMax);
}

// An outline that is not the 20-item outline of the type gives nothing.
TEST(RebarRailCurb, ShortOutlineGivesNothing)
{
    CGuardWall g;
    SetCurb(g, TRUE);
    CGuardWall fence;
    fence.m_nType = 1;
    fence.m_dW3 = 300;
    fence.m_dH3 = 800;
    CTwinVectorArray outline;
    fence.GetTvGuardWallBase(outline, 1, 0);
    ASSERT_EQ(outline.GetSize(), 14);
    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarFootwayBlock(nullptr, outline, bars, dots, 10, 0);
    g.GetTvRebarFootwayBlock(nullptr, CTwinVectorArray(), bars, dots, 10, 1);
    EXPECT_EQ(bars.GetSize(), 0);
    EXPECT_EQ(dots.GetSize(), 0);
}

// Seated on a sloped slab the two bottom corners differ in height; every leg
// ends at the footway-side corner less the leg depth.
TEST(RebarRailCurb, LegsEndAtTheFootwaySideLevel)
{
    slab::SlabBridge b;
    const double sta = b.Mid();
    CGuardWall g;
    SetCurb(g, TRUE);
    g.m_nNumberHDan = 0;
    CTwinVectorArray outline;
    g.GetTvGuardWall(&b.p, outline, sta, CDPoint(0, 1), 1, 0, 0);
    ASSERT_EQ(outline.GetSize(), 20);
    const CDPoint ko(outline[1].m_v1.x, outline[1].m_v1.y), kf(outline[13].m_v2.x, outline[13].m_v2.y);
    ASSERT_GT(std::fabs(kf.y - ko.y), 1);
    const double yL = kf.y - 200;

    for (const int nOpt : {0, 1}) {
        SCOPED_TRACE(nOpt);
        CTwinVectorArray bars;
        CDPointArray dots;
        g.GetTvRebarFootwayBlock(&b.p, outline, bars, dots, 10, nOpt);
        const std::vector<int> legs = nOpt == 0 ? std::vector<int>{0, 4, 7} : std::vector<int>{0, 4, 6, 9};
        for (const int i : legs) {
            EXPECT_NEAR(bars[i].m_v2.y, yL, 1e-6) << i;
            EXPECT_NEAR(bars[i].m_v1.x, bars[i].m_v2.x, 1e-9) << i;
        }
        // The outer leg starts at the curb-side corner's height, one cover
        // inside it; the curb's outer bar starts on the base chord.
        EXPECT_NEAR(bars[0].m_v1.x, ko.x + 50, 1e-9);
        EXPECT_NEAR(bars[0].m_v1.y, ko.y, 1e-9);
        const double chordY = ko.y + 50 * (kf.y - ko.y) / (kf.x - ko.x);
        EXPECT_NEAR(bars[1].m_v1.x, ko.x + 50, 1e-6);
        EXPECT_NEAR(bars[1].m_v1.y, chordY, 1e-6);
    }
}

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "RebarExpect.h"
#include "model/GuardWall.h"
#include "model/SlabFixture.h"
#include "util/PointArray.h"

using rebar_expect::ExpectDots;
using rebar_expect::ExpectPieces;
using rebar_expect::Piece;

namespace {

// The road sound-proof base with its default profile (T 80: 30 + 400 wide,
// 800 high), covers of 50, and the spacing tables the defaults give it: one
// side row of one space of 200, no top space, tie step 1.
void SoundProof(CGuardWall& g, BOOL bLeft)
{
    rebar_expect::DefaultElement(g, 6, bLeft);
    g.m_dStepTie = 1;
    g.m_dDepthDotLower = 100;
    g.m_nQtyRowCtcTop = g.m_nQtyRowCtcSide = 1;
    for (long r = 0; r < CGuardWall::nMaxRowCtc; ++r) {
        g.m_nQtyCtcTop[r] = 0;
        g.m_nQtyCtcSide[r] = 1;
        g.m_dCtcTop[r] = 100;
        g.m_dCtcSide[r] = 200;
    }
}

CTwinVectorArray Outline(const CGuardWall& g) { return rebar_expect::OutlineAtOrigin(g); }

// Bar corners of the default left base: (80, 750) and (380, 750); anchorage
// at -190; d = 0.72 * 10.
constexpr double kDot = 10, d = 7.2;

}  // namespace

TEST(RebarSoundProof, DefaultBaseBothSides)
{
    for (const BOOL bLeft : {TRUE, FALSE}) {
        SCOPED_TRACE(bLeft ? "left" : "right");
        CGuardWall g, before;
        SoundProof(g, bLeft);
        before = g;
        const CTwinVectorArray outline = Outline(g);
        // Whatever the caller's arrays hold stays in front.
        CTwinVectorArray lines;
        lines.Add(CTwinVector(CVector(1, 2, 3), CVector(4, 5, 6)));
        CDPointArray dots;
        dots.Add(CDPoint(-1, -1));
        g.GetTvRebarSoundProof(nullptr, outline, lines, dots, kDot);

        if (bLeft) {
            ExpectPieces(lines,
                         {{{280, -190}, {80, -190}},
                          {{80, -190}, {80, 750}},
                          {{80, 750}, {380, 750}},
                          {{380, 750}, {380, -190}},
                          {{380, -190}, {580, -190}},
                          {{80, 550}, {380, 550}}},
                         1);
            ExpectDots(dots,
                       {{80 + d, -100}, {380 - d, -100}, {80 + d, 750 - d}, {380 - d, 750 - d}, {80 + d, 550},
                        {380 - d, 550}},
                       1);
        } else {
            // The right element stands at x 0: bar corners (50, 750), (350, 750).
            ExpectPieces(lines,
                         {{{150, -190}, {350, -190}},
                          {{350, -190}, {350, 750}},
                          {{350, 750}, {50, 750}},
                          {{50, 750}, {50, -190}},
                          {{50, -190}, {-150, -190}},
                          {{350, 550}, {50, 550}}},
                         1);
            ExpectDots(dots,
                       {{350 - d, -100}, {50 + d, -100}, {350 - d, 750 - d}, {50 + d, 750 - d}, {350 - d, 550},
                        {50 + d, 550}},
                       1);
        }
        EXPECT_EQ(lines[0].m_v1.z, 3);
        EXPECT_EQ(dots.GetAt(0)->x, -1);
        // Nothing is written back.
        EXPECT_TRUE(g == before);
        EXPECT_EQ(g.m_dLenRebar1, before.m_dLenRebar1);
        EXPECT_EQ(g.m_dCtcRebar1, before.m_dCtcRebar1);
    }
}

TEST(RebarSoundProof, SpacingTablesAndTieSteps)
{
    // Side rows 3 x 100 then 2 x 150; top spaces 2 x 100 then 1 x 50.
    for (const BOOL bLeft : {TRUE, FALSE}) {
        SCOPED_TRACE(bLeft ? "left" : "right");
        CGuardWall g;
        SoundProof(g, bLeft);
        g.m_nQtyRowCtcSide = 2;
        g.m_nQtyCtcSide[0] = 3;
        g.m_dCtcSide[0] = 100;
        g.m_nQtyCtcSide[1] = 2;
        g.m_dCtcSide[1] = 150;
        g.m_nQtyRowCtcTop = 2;
        g.m_nQtyCtcTop[0] = 2;
        g.m_dCtcTop[0] = 100;
        g.m_nQtyCtcTop[1] = 1;
        g.m_dCtcTop[1] = 50;
        g.m_dStepTie = 2;
        CTwinVectorArray lines;
        CDPointArray dots;
        g.GetTvRebarSoundProof(nullptr, Outline(g), lines, dots, kDot);

        const double x1 = bLeft ? 80 : 350, x2 = bLeft ? 380 : 50, s = bLeft ? 1 : -1;
        const double i1 = bLeft ? d : -d;
        std::vector<CDPoint> want = {{x1 + i1, -100}, {x2 - i1, -100}, {x1 + i1, 750 - d}, {x2 - i1, 750 - d}};
        for (const double y : {650, 550, 450, 300, 150}) {
            want.push_back({x1 + i1, y});
            want.push_back({x2 - i1, y});
        }
        for (const double dx : {100, 200, 250})
            want.push_back({x1 + s * dx, 750 - d});
        ExpectDots(dots, want);
        ASSERT_EQ(lines.GetSize(), 7);
        ExpectPieces(lines, {{{x1, 550}, {x2, 550}}, {{x1, 300}, {x2, 300}}}, 5);
    }

    // Eight side rows of 100 under various steps: the tied row numbers.
    struct Case {
        double step;
        std::vector<double> tied;  // counted from 1
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case{0, {}}, Case{2.5, {2, 4, 6, 8}}, Case{3, {3, 6}}, Case{1, {1, 2, 3, 4, 5, 6, 7, 8}},
                          Case{0.5, {1, 2, 3, 4, 5, 6, 7, 8}}, Case{-1, {}}, Case{nan, {}},
                          Case{std::numeric_limits<double>::infinity(), {}}}) {
        SCOPED_TRACE(c.step);
        CGuardWall g;
        SoundProof(g, TRUE);
        g.m_nQtyCtcSide[0] = 8;
        g.m_dCtcSide[0] = 100;
        g.m_dStepTie = c.step;
        CTwinVectorArray lines;
        CDPointArray dots;
        g.GetTvRebarSoundProof(nullptr, Outline(g), lines, dots, kDot);
        EXPECT_EQ(dots.GetSize(), 4 + 16);  // side points whatever the step
        std::vector<Piece> ties;
        for (const double row : c.tied)
            ties.push_back({{80, 750 - 100 * row}, {380, 750 - 100 * row}});
        ExpectPieces(lines, ties, 5);
    }
}

TEST(RebarSoundProof, TableCountsOutsideTheTables)
{
    // No rows: the bottom pair and the corners only.
    CGuardWall g;
    SoundProof(g, TRUE);
    g.m_nQtyRowCtcTop = g.m_nQtyRowCtcSide = 0;
    g.m_nQtyCtcTop[0] = 4;
    CTwinVectorArray lines;
    CDPointArray dots;
    g.GetTvRebarSoundProof(nullptr, Outline(g), lines, dots, kDot);
    EXPECT_EQ(lines.GetSize(), 5);
    ExpectDots(dots, {{80 + d, -100}, {380 - d, -100}, {80 + d, 750 - d}, {380 - d, 750 - d}});

    // Stored row counts beyond the five rows read only the five; negative
    // counts lay nothing; a runaway number of spaces is held to 1000 in a row.
    SoundProof(g, TRUE);
    g.m_nQtyRowCtcSide = 1000000;
    g.m_nQtyRowCtcTop = -3;
    g.m_nQtyCtcTop[0] = 7;
    for (long r = 0; r < CGuardWall::nMaxRowCtc; ++r)
        g.m_nQtyCtcSide[r] = r == 0 ? -5 : 2;
    lines.RemoveAll();
    dots.RemoveAll();
    g.GetTvRebarSoundProof(nullptr, Outline(g), lines, dots, kDot);
    EXPECT_EQ(dots.GetSize(), 4 + 2 * 8);
    EXPECT_EQ(g.m_nQtyRowCtcSide, 1000000);  // the stored value is kept

    SoundProof(g, TRUE);
    g.m_nQtyCtcSide[0] = LONG_MAX;
    g.m_dCtcSide[0] = 1;
    g.m_nQtyCtcTop[0] = LONG_MAX;
    g.m_dStepTie = 0;
    lines.RemoveAll();
    dots.RemoveAll();
    g.GetTvRebarSoundProof(nullptr, Outline(g), lines, dots, kDot);
    EXPECT_EQ(dots.GetSize(), 4 + 2 * CGuardWall::nMaxQtyRebarSpace + CGuardWall::nMaxQtyRebarSpace);
    // The rows run on below the base when the table says so.
    EXPECT_NEAR(dots.GetAt(4 + 2 * 999)->y, 750 - 1000, 1e-9);
}

TEST(RebarSoundProof, GuardFenceWithTheFlagTakesTheUpperFacesCorners)
{
    // The left guard fence: the U bar hangs vertically from the corners of
    // faces 5, 7 and 9.
    CGuardWall g;
    g.m_nType = 1;
    g.m_bSoundProof = TRUE;
    rebar_expect::FenceProfile(g);
    g.m_dCoverLeft = 50;
    g.m_dCoverTop = 40;
    g.m_dCoverRight = 60;
    g.m_dLenAnchor = 190;
    g.m_dLenHook = 200;
    g.m_nQtyRowCtcTop = g.m_nQtyRowCtcSide = 0;
    const double dx = 70, dy = -970, len = std::hypot(dx, dy);
    const double ex = 260 + 60 * dy / len, ey = 1350 - 60 * dx / len;
    const double xr = ex + (1310 - ey) * dx / dy;
    CTwinVectorArray lines;
    CDPointArray dots;
    g.GetTvRebarSoundProof(nullptr, Outline(g), lines, dots, 0);
    ExpectPieces(lines, {{{280, -190}, {80, -190}},
                         {{80, -190}, {80, 1310}},
                         {{80, 1310}, {xr, 1310}},
                         {{xr, 1310}, {xr, -190}},
                         {{xr, -190}, {xr + 200, -190}}});
    ExpectDots(dots, {{80, 0}, {xr, 0}, {80, 1310}, {xr, 1310}});
}

TEST(RebarSoundProof, DowelOnASlopedSeatBothSides)
{
    slab::SlabBridge b;
    const double sta = b.Mid();
    const double xl = -6000 + 30, xr = -6000 + 450;
    const double yl = slab::SurfaceY(sta, xl), yr = slab::SurfaceY(sta, xr);
    ASSERT_LT(yl, yr);
    for (const BOOL bLeft : {TRUE, FALSE}) {
        SCOPED_TRACE(bLeft ? "left" : "right");
        CGuardWall g;
        g.m_nType = 2;
        g.m_nNumberHDan = 0;
        g.m_bDowelCenterGuard = TRUE;
        rebar_expect::FenceProfile(g);
        g.m_dLenAnchor = 125;
        g.m_dLenRebar1 = 125;
        g.m_dLenRebar2 = -1;
        CTwinVectorArray outline;
        g.GetTvGuardWall(&b.p, outline, sta, CDPoint(0, 1), 1, 0, 0);
        g.m_bLeftGuardFence = bLeft;

        CTwinVectorArray lines;
        lines.Add(CTwinVector());
        CDPointArray dots;
        g.GetTvRebarCenterGuard(nullptr, outline, lines, dots, kDot);
        // Midway between the two sides, on the lower left foot either way.
        const double x = (xl + xr) / 2;
        ExpectPieces(lines, {{{x, yl - 125}, {x, yl + 125}}}, 1, 1e-6);
        EXPECT_EQ(dots.GetSize(), 0);
        // The left side face as placed reaches from the lower foot to 205
        // above the higher one.
        EXPECT_NEAR(g.m_dLenRebarCalc1, yr + 205 - yl, 1e-6);
        EXPECT_EQ(g.m_dLenRebarCalc2, 0);
        EXPECT_EQ(g.m_dLenRebar2, -1);  // not replaced

        // A negative entered length puts the top end below the base.
        g.m_dLenRebar1 = -40;
        lines.RemoveAll();
        g.GetTvRebarCenterGuard(nullptr, outline, lines, dots, kDot);
        ExpectPieces(lines, {{{x, yl - 125}, {x, yl - 40}}}, 0, 1e-6);
        EXPECT_EQ(g.m_dLenRebar1, -40);
    }
}

TEST(RebarSoundProof, OutlineWithoutTheFacesGivesNothing)
{
    CGuardWall g;
    SoundProof(g, TRUE);
    g.m_dLenRebarCalc1 = 7;
    // One item short of the right side's lowest face.
    const CTwinVectorArray shortOutline = rebar_expect::FirstItems(Outline(g), 13);
    CTwinVectorArray lines;
    CDPointArray dots;
    g.GetTvRebarSoundProof(nullptr, shortOutline, lines, dots, kDot);
    g.GetTvRebarCenterGuard(nullptr, shortOutline, lines, dots, kDot);
    EXPECT_EQ(lines.GetSize(), 0);
    EXPECT_EQ(dots.GetSize(), 0);
    EXPECT_EQ(g.m_dLenRebarCalc1, 7);
}

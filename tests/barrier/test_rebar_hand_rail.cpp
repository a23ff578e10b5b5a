#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RebarExpect.h"
#include "model/GuardWall.h"
#include "util/PointArray.h"

using rebar_expect::ExpectDots;
using rebar_expect::ExpectPieces;
using rebar_expect::Piece;

namespace {

constexpr double kDot = 10, d = 7.2, kTol = 1e-9;

// The road hand-rail base with its default profile (T 80: H1 205, H2 175,
// H3 270, W3 300, W5 120 on the deck side), covers of 50, anchorage 190,
// hook 200, two equal spaces, tie step 2 and computed lengths.
void HandRail(CGuardWall& g, BOOL bLeft)
{
    rebar_expect::DefaultElement(g, 8, bLeft);
    g.m_dLenRebar1 = g.m_dLenRebar2 = -1;
    g.m_dQtyRebar1 = 2;
    g.m_dStepTie = 2;
}

CTwinVectorArray Outline(const CGuardWall& g) { return rebar_expect::OutlineAtOrigin(g); }

// The bar geometry of the default left base, worked out from the profile:
// the outer side is the vertical x = 30, the top y = 650, and the deck side
// falls vertically from (330, 650) to (330, 380), along the ledge to
// (450, 205) and vertically to (450, 0).
struct Geometry {
    CDPoint TL{80, 600}, TR{280, 600};
    CDPoint K1, K2, U;  // lower and upper bend of the deck side, top of the diagonal
    CDPoint footL{80, 0}, footR{400, 0};
};

Geometry LeftGeometry()
{
    Geometry g;
    // The ledge (330, 380) -> (450, 205) moved 50 to its right.
    const double dx = 120, dy = -175, len = std::hypot(dx, dy);
    const CDPoint p(330 + 50 * dy / len, 380 - 50 * dx / len);
    const auto atX = [&](double x) { return CDPoint(x, p.y + (x - p.x) * dy / dx); };
    const auto atY = [&](double y) { return CDPoint(p.x + (y - p.y) * dx / dy, y); };
    g.K1 = atX(400);
    g.K2 = atX(280);
    g.U = atY(600);
    return g;
}

// The default right base is the left one mirrored about x = 225.
CDPoint Mirror(CDPoint p) { return CDPoint(450 - p.x, p.y); }

Geometry RightGeometry()
{
    const Geometry l = LeftGeometry();
    Geometry r;
    r.TL = Mirror(l.TR);
    r.TR = Mirror(l.TL);
    r.K1 = Mirror(l.K1);
    r.K2 = Mirror(l.K2);
    r.U = Mirror(l.U);
    r.footL = Mirror(l.footR);
    r.footR = Mirror(l.footL);
    return r;
}

}  // namespace

TEST(RebarHandRail, DefaultBaseBothSides)
{
    for (const BOOL bLeft : {TRUE, FALSE}) {
        SCOPED_TRACE(bLeft ? "left" : "right");
        CGuardWall g;
        HandRail(g, bLeft);
        const Geometry x = bLeft ? LeftGeometry() : RightGeometry();
        const CDPoint legL(x.footL.x, -190), legR(x.footR.x, -190);
        const double h = bLeft ? 200 : -200;
        const CDPoint hookL(legL.x + h, -190), hookR(legR.x + h, -190);
        // What the caller's arrays hold stays in front.
        CTwinVectorArray lines;
        lines.Add(CTwinVector());
        CDPointArray dots;
        dots.Add(CDPoint(-1, -1));
        g.GetTvRebarHandRail(nullptr, Outline(g), lines, dots, kDot);

        const double L1 = x.K1.y, L2 = x.K2.y - x.K1.y;
        EXPECT_NEAR(g.m_dLenRebarCalc1, L1, kTol);
        EXPECT_NEAR(g.m_dLenRebarCalc2, L2, kTol);
        EXPECT_EQ(g.m_dLenRebar1, g.m_dLenRebarCalc1);
        EXPECT_EQ(g.m_dLenRebar2, g.m_dLenRebarCalc2);
        const double y2 = L1 + L2, s = std::floor((600 - y2) / 2 + 0.5);
        EXPECT_EQ(g.m_dCtcRebar1, s);
        const double y3 = y2 + s;

        std::vector<Piece> want;
        if (bLeft) {
            want = {// left bar: up the outer side, over the top, 50 down the deck face
                    {hookL, legL}, {legL, x.footL}, {x.footL, {80, 205}}, {{80, 205}, {80, 380}},
                    {{80, 380}, x.TL}, {x.TL, x.TR}, {x.TR, {280, 550}},
                    // right bar: 50 along the top, down the deck side
                    {x.TR, {230, 600}}, {x.TR, x.K2}, {x.K2, x.K1}, {x.K1, x.footR}, {x.footR, legR},
                    {legR, hookR},
                    // diagonal bar
                    {x.U, x.U}, {x.U, x.K1}, {x.K1, x.footR}, {x.footR, legR}, {legR, hookR},
                    // ties of the two lowest rows
                    {{80, L1}, x.K1}, {{80, y2}, {x.K2.x, y2}}};
        } else {
            want = {// left bar: up the deck side, 50 along the top
                    {hookL, legL}, {legL, x.footL}, {x.footL, x.K1}, {x.K1, x.K2}, {x.K2, x.TL},
                    {x.TL, {x.TL.x + 50, 600}},
                    // right bar: 50 up the deck face, over the top, down the outer side
                    {{x.TL.x, 550}, x.TL}, {x.TL, x.TR}, {x.TR, {370, 380}}, {{370, 380}, {370, 205}},
                    {{370, 205}, x.footR}, {x.footR, legR}, {legR, hookR},
                    // diagonal bar
                    {hookL, legL}, {legL, x.footL}, {x.footL, x.K1}, {x.K1, x.K1}, {x.K1, x.U},
                    {x.K1, {370, L1}}, {{x.K2.x, y2}, {370, y2}}};
        }
        ExpectPieces(lines, want, 1, 1e-6);
        const double xDeck = bLeft ? x.K1.x - d : x.K1.x + d;
        const double xDeck2 = bLeft ? x.K2.x - d : x.K2.x + d;
        const double xOut = bLeft ? 80 + d : 370 - d;
        const double xTopDeck = bLeft ? 280 - d : 170 + d;
        if (bLeft)
            ExpectDots(dots, {{xOut, L1}, {xDeck, L1}, {xOut, y2}, {xDeck2, y2}, {xOut, y3}, {xTopDeck, y3},
                              {x.TL.x + d, 600 - d}, {x.TR.x - d, 600 - d}},
                       1, 1e-6);
        else
            ExpectDots(dots, {{xDeck, L1}, {xOut, L1}, {xDeck2, y2}, {xOut, y2}, {xTopDeck, y3}, {xOut, y3},
                              {x.TL.x + d, 600 - d}, {x.TR.x - d, 600 - d}},
                       1, 1e-6);
        EXPECT_EQ(dots.GetAt(0)->x, -1);
    }
}

TEST(RebarHandRail, EnteredLengthsAndWriteBack)
{
    const Geometry x = LeftGeometry();
    struct Case {
        double len1, len2;   // entered
        double want1, want2;  // after the run
    };
    for (const Case& c : {Case{100, 150, 100, 150}, Case{-1, 150, x.K1.y, 150}, Case{100, -0.5, 100, x.K2.y - x.K1.y},
                          Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(c.len1);
        SCOPED_TRACE(c.len2);
        CGuardWall g;
        HandRail(g, TRUE);
        g.m_dLenRebar1 = c.len1;
        g.m_dLenRebar2 = c.len2;
        CTwinVectorArray lines;
        CDPointArray dots;
        g.GetTvRebarHandRail(nullptr, Outline(g), lines, dots, kDot);
        EXPECT_NEAR(g.m_dLenRebarCalc1, x.K1.y, kTol);
        EXPECT_NEAR(g.m_dLenRebarCalc2, x.K2.y - x.K1.y, kTol);
        EXPECT_NEAR(g.m_dLenRebar1, c.want1, kTol);
        EXPECT_NEAR(g.m_dLenRebar2, c.want2, kTol);
        // The bars do not change; the two lowest rows lie at the lengths,
        // both tied even where they coincide.
        ASSERT_EQ(lines.GetSize(), 18 + 2);
        const double y1 = c.want1, y2 = c.want1 + c.want2;
        EXPECT_NEAR(lines[18].m_v1.y, y1, 1e-6);
        EXPECT_NEAR(lines[19].m_v1.y, y2, 1e-6);
        ASSERT_EQ(dots.GetSize(), 8);
        EXPECT_NEAR(dots.GetAt(0)->y, y1, 1e-6);
        EXPECT_NEAR(dots.GetAt(2)->y, y2, 1e-6);
        EXPECT_EQ(g.m_dCtcRebar1, std::floor((600 - y2) / 2 + 0.5));
    }

    // A length replaced once is no longer recomputed.
    CGuardWall g;
    HandRail(g, TRUE);
    CTwinVectorArray lines;
    CDPointArray dots;
    g.GetTvRebarHandRail(nullptr, Outline(g), lines, dots, kDot);
    g.m_dH1 = 305;
    g.GetTvRebarHandRail(nullptr, Outline(g), lines, dots, kDot);
    EXPECT_NEAR(g.m_dLenRebarCalc1, x.K1.y + 100, kTol);
    EXPECT_NEAR(g.m_dLenRebar1, x.K1.y, kTol);
}

TEST(RebarHandRail, SpacingRowsAndTies)
{
    struct Case {
        double qty, step;
        long rows;               // spacing rows laid
        std::vector<long> tied;  // spacing rows tied
    };
    for (const Case& c : {Case{1, 2, 0, {}}, Case{12, 2.5, 11, {2, 5, 7, 10}}, Case{6, 2, 5, {2, 4}},
                          Case{4, 0, 3, {}}, Case{0.5, 2, 0, {}}}) {
        SCOPED_TRACE(c.qty);
        CGuardWall g;
        HandRail(g, TRUE);
        g.m_dQtyRebar1 = c.qty;
        g.m_dStepTie = c.step;
        CTwinVectorArray lines;
        CDPointArray dots;
        g.GetTvRebarHandRail(nullptr, Outline(g), lines, dots, kDot);
        const double y2 = g.m_dLenRebar1 + g.m_dLenRebar2;
        const double s = c.qty >= 1 ? std::floor((600 - y2) / std::trunc(c.qty) + 0.5) : 0;
        EXPECT_EQ(g.m_dCtcRebar1, s);
        ASSERT_EQ(lines.GetSize(), 18 + 2 + static_cast<INT_PTR>(c.tied.size()));
        for (size_t k = 0; k < c.tied.size(); ++k)
            EXPECT_NEAR(lines[20 + static_cast<INT_PTR>(k)].m_v1.y, y2 + c.tied[k] * s, 1e-6);
        // Corner points only after the last spacing row.
        ASSERT_EQ(dots.GetSize(), 4 + 2 * c.rows + (c.rows > 0 ? 2 : 0));
        if (c.rows > 0) {
            EXPECT_NEAR(dots.GetAt(static_cast<int>(dots.GetSize()) - 1)->y, 600 - d, kTol);
        }
    }
}

TEST(RebarHandRail, VerticalDeckSide)
{
    // Without the ledge the diagonal bar runs down the deck side's bar line.
    CGuardWall g;
    HandRail(g, TRUE);
    g.m_dW5 = 0;
    CTwinVectorArray lines;
    CDPointArray dots;
    g.GetTvRebarHandRail(nullptr, Outline(g), lines, dots, kDot);
    EXPECT_NEAR(g.m_dLenRebarCalc1, 205, kTol);
    EXPECT_NEAR(g.m_dLenRebarCalc2, 175, kTol);
    const std::vector<Piece> diag = {{{280, 600}, {280, 600}},
                                     {{280, 600}, {280, 205}},
                                     {{280, 205}, {280, 0}},
                                     {{280, 0}, {280, -190}},
                                     {{280, -190}, {480, -190}}};
    ASSERT_EQ(lines.GetSize(), 18 + 2);
    CTwinVectorArray bar;
    for (INT_PTR i = 13; i < 18; ++i)
        bar.Add(lines[i]);
    ExpectPieces(bar, diag, 0, 1e-6);
    // The rows lie at the two bends.
    EXPECT_NEAR(lines[18].m_v1.y, 205, 1e-6);
    EXPECT_NEAR(lines[19].m_v1.y, 380, 1e-6);
    EXPECT_EQ(dots.GetSize(), 8);
}

TEST(RebarHandRail, FacesOfZeroLengthAreStepped)
{
    // No lowest faces (H1 0): the outer bar stands on face 3's bar line at
    // its cover, the deck-side bars where the ledge's bar line meets the
    // base; no piece runs at the concrete's face.
    CGuardWall g;
    HandRail(g, TRUE);
    g.m_dH1 = 0;
    CTwinVectorArray lines;
    CDPointArray dots;
    g.GetTvRebarHandRail(nullptr, Outline(g), lines, dots, kDot);

    const double dx = 120, dy = -175, len = std::hypot(dx, dy);
    const CDPoint p(330 + 50 * dy / len, 175 - 50 * dx / len);
    const CDPoint K1(p.x - p.y * dx / dy, 0), K2(280, p.y + (280 - p.x) * dy / dx);
    EXPECT_NEAR(g.m_dLenRebarCalc1, 0, kTol);
    EXPECT_NEAR(g.m_dLenRebarCalc2, K2.y, kTol);
    const CDPoint legR(K1.x, -190);
    ASSERT_GE(lines.GetSize(), 13);
    CTwinVectorArray bars;
    for (INT_PTR i = 0; i < 13; ++i)
        bars.Add(lines[i]);
    ExpectPieces(bars,
                 {{{280, -190}, {80, -190}},
                  {{80, -190}, {80, 0}},
                  {{80, 0}, {80, 0}},
                  {{80, 0}, {80, 175}},
                  {{80, 175}, {80, 395}},
                  {{80, 395}, {280, 395}},
                  {{280, 395}, {280, 345}},
                  {{280, 395}, {230, 395}},
                  {{280, 395}, K2},
                  {K2, K1},
                  {K1, K1},
                  {K1, legR},
                  {legR, {legR.x + 200, -190}}},
                 0, 1e-6);
    // The first row lies on the base, from the outer leg to the ledge's foot.
    ASSERT_EQ(lines.GetSize(), 18 + 2);
    EXPECT_NEAR(lines[18].m_v1.x, 80, 1e-6);
    EXPECT_NEAR(lines[18].m_v2.x, K1.x, 1e-6);
    EXPECT_NEAR(lines[18].m_v1.y, 0, 1e-6);
    for (int i = 0; i < dots.GetSize(); ++i)
        EXPECT_FALSE(std::isnan(dots.GetAt(i)->x));
}

TEST(RebarHandRail, OutlineWithoutTheFacesGivesNothing)
{
    CGuardWall g;
    HandRail(g, TRUE);
    // One item short of the right side's lowest face.
    const CTwinVectorArray shortOutline = rebar_expect::FirstItems(Outline(g), 13);
    CTwinVectorArray lines;
    CDPointArray dots;
    g.GetTvRebarHandRail(nullptr, shortOutline, lines, dots, kDot);
    EXPECT_EQ(lines.GetSize(), 0);
    EXPECT_EQ(dots.GetSize(), 0);
    EXPECT_EQ(g.m_dLenRebar1, -1);
    EXPECT_EQ(g.m_dLenRebarCalc1, 0);
}

TEST(RebarHandRail, TopRowsTieTheFacesOfTheirOwnSide)
{
    // Four spacing rows from K2 up to the top, every one tied: the highest
    // lies within 50 of the top, beside the leg each bar has there on the
    // other side. Each row still ties the top face's vertical bar lines:
    // x 80 and 280 on a left base, 170 and 370 on a right one.
    const struct {
        BOOL bLeft;
        double xLeft, xRight;
    } cases[] = {{TRUE, 80, 280}, {FALSE, 170, 370}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bLeft ? "left" : "right");
        CGuardWall g;
        HandRail(g, c.bLeft);
        g.m_dQtyRebar1 = 5;
        g.m_dStepTie = 1;
        CTwinVectorArray lines;
        CDPointArray dots;
        g.GetTvRebarHandRail(nullptr, Outline(g), lines, dots, kDot);
        const double y2 = g.m_dLenRebar1 + g.m_dLenRebar2;
        ASSERT_GT(y2 + 4 * g.m_dCtcRebar1, 550);
        ASSERT_EQ(lines.GetSize(), 18 + 2 + 4);
        ASSERT_EQ(dots.GetSize(), 4 + 2 * 4 + 2);
        for (int i = 1; i <= 4; ++i) {
            const CTwinVector& tie = lines[19 + i];
            const double y = y2 + i * g.m_dCtcRebar1;
            EXPECT_NEAR(tie.m_v1.x, c.xLeft, kTol) << "row " << i;
            EXPECT_NEAR(tie.m_v2.x, c.xRight, kTol) << "row " << i;
            EXPECT_NEAR(tie.m_v1.y, y, kTol) << "row " << i;
            EXPECT_NEAR(tie.m_v2.y, y, kTol) << "row " << i;
            EXPECT_NEAR(dots.GetAt(2 + 2 * i)->x, c.xLeft + d, kTol) << "row " << i;
            EXPECT_NEAR(dots.GetAt(3 + 2 * i)->x, c.xRight - d, kTol) << "row " << i;
        }
    }
}

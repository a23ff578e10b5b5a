#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/drawing/Skavra.h"
#include "support/DrawingDims.h"

namespace {

// The tolerance absorbs the rounding of square roots and rotations. A failure is reported at the
// lines below and not at the caller's, which is why the table-driven tests add a SCOPED_TRACE for
// each case.
void ExpectPoint(const CDPoint& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

// A drawing of scale 10 and text height 2.5: tiers are 90 apart, extension
// lines start 10 from the object and pass their line by 20, arrow heads are
// 30 long and 10 wide, texts stand 25 high and 10 off their line.
struct Scaled10 : CSkavra {
    // Only the scale is set here; the text height of 2.5 is the drawing's default.
    Scaled10() { SetScaleDim(10); }
};

}  // namespace

TEST(SkavraDim, OneDimensionOnEachSide)
{
    struct Case {
        LPCTSTR side;
        CDPoint a, b;              // dimension line
        CDPoint ext0a, ext0b;      // extension line at the start
        CDPoint ext1a, ext1b;      // and at the end
        CDPoint upper, lower;      // text places
        double angle;
    };
    const Case cases[] = {
        {"TOP", {10, 110}, {110, 110}, {10, 30}, {10, 130}, {110, 30}, {110, 130}, {60, 120}, {60, 100}, 0},
        {"BOTTOM", {10, -70}, {110, -70}, {10, 10}, {10, -90}, {110, 10}, {110, -90}, {60, -60}, {60, -80}, 0},
        {"LEFT", {-80, 20}, {-80, 120}, {0, 20}, {-100, 20}, {0, 120}, {-100, 120}, {-90, 70}, {-70, 70}, 90},
        {"RIGHT", {100, 20}, {100, 120}, {20, 20}, {120, 20}, {20, 120}, {120, 120}, {90, 70}, {110, 70}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Scaled10 skv;
        ASSERT_TRUE(skv.SetDirection(c.side));
        skv.DimMoveTo(10, 20, 0, "", 0);
        skv.DimLineToExtend(100, 0, "W1", "100", 1, 0);
        EXPECT_EQ(skv.GetEntityCount(), 7);

        auto lines = DrawnParts(skv, CSkavraEntity::ROLE_DIM_LINE);
        ASSERT_EQ(lines.size(), 1u);
        ExpectPoint(lines[0].m_pts[0], c.a.x, c.a.y);
        ExpectPoint(lines[0].m_pts[1], c.b.x, c.b.y);

        auto ext = DrawnParts(skv, CSkavraEntity::ROLE_DIM_EXT);
        ASSERT_EQ(ext.size(), 2u);
        ExpectPoint(ext[0].m_pts[0], c.ext0a.x, c.ext0a.y);
        ExpectPoint(ext[0].m_pts[1], c.ext0b.x, c.ext0b.y);
        ExpectPoint(ext[1].m_pts[0], c.ext1a.x, c.ext1a.y);
        ExpectPoint(ext[1].m_pts[1], c.ext1b.x, c.ext1b.y);

        auto arrows = DrawnParts(skv, CSkavraEntity::ROLE_DIM_ARROW);
        ASSERT_EQ(arrows.size(), 2u);
        EXPECT_EQ(arrows[0].m_nKind, CSkavraEntity::ETT_SOLID);
        ExpectPoint(arrows[0].m_pts[1], c.a.x, c.a.y);  // the tips sit on the ends, bases inside
        ExpectPoint(arrows[1].m_pts[1], c.b.x, c.b.y);
        CDPoint base = arrows[0].m_pts[3];
        EXPECT_NEAR((base - c.a).GetLength(), 30, 1e-9);
        EXPECT_NEAR((arrows[0].m_pts[0] - arrows[0].m_pts[2]).GetLength(), 10, 1e-9);
        EXPECT_NEAR((base - c.b).GetLength(), 70, 1e-9);

        auto texts = DrawnParts(skv, CSkavraEntity::ROLE_DIM_TEXT);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].m_sText, "W1");
        ExpectPoint(texts[0].m_pts[0], c.upper.x, c.upper.y);
        EXPECT_EQ(texts[0].m_nAlignVert, CSkavraEntity::VALIGN_BASELINE);
        EXPECT_EQ(texts[1].m_sText, "100");
        ExpectPoint(texts[1].m_pts[0], c.lower.x, c.lower.y);
        EXPECT_EQ(texts[1].m_nAlignVert, CSkavraEntity::VALIGN_TOP);
        for (const CSkavraEntity& t : texts) {
            EXPECT_EQ(t.m_dAngle, c.angle);
            EXPECT_EQ(t.m_nAlignHorz, CSkavraBase::ALIGN_CENTER);
            EXPECT_EQ(t.m_dHeight, 25.0);
        }

        // One group holds the whole dimension.
        for (INT_PTR i = 0; i < skv.GetEntityCount(); ++i)
            EXPECT_EQ(skv.GetEntity(i).m_nGroup, 1);
    }
}

TEST(SkavraDim, TiersLieFartherOutOrOnTheInnerSide)
{
    struct Case {
        long tier;
        double line;           // y of the dimension line
        double extA, extB;     // y of the ends of an extension line
    } const cases[] = {{0, 90, 10, 110}, {1, 180, 10, 200}, {2, 270, 10, 290}, {-1, -90, -10, -110}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        Scaled10 skv;
        skv.SetDirection("TOP");
        skv.DimMoveTo(0, 0, c.tier);
        skv.DimLineTo(100, c.tier, "100", 1);
        auto line = DrawnParts(skv, CSkavraEntity::ROLE_DIM_LINE);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_NEAR(line[0].m_pts[0].y, c.line, 1e-9);
        auto ext = DrawnParts(skv, CSkavraEntity::ROLE_DIM_EXT);
        ASSERT_EQ(ext.size(), 2u);
        EXPECT_NEAR(ext[1].m_pts[0].y, c.extA, 1e-9);
        EXPECT_NEAR(ext[1].m_pts[1].y, c.extB, 1e-9);
        EXPECT_NEAR(ext[1].m_pts[0].x, 100, 1e-9);
    }

    // The step grows with the text height: (2 * 7 + 4) * 15.
    CSkavra big;
    big.SetScaleDim(15);
    big.SetTextHeight(7);
    big.DimMoveTo(0, 0, 0);
    big.DimLineTo(1000, 0, "1,000");
    EXPECT_NEAR(DrawnParts(big, CSkavraEntity::ROLE_DIM_LINE)[0].m_pts[0].y, 270, 1e-9);
}

TEST(SkavraDim, ChainOfHeightsWithAZeroAndATotal)
{
    Scaled10 skv;
    skv.SetDirection("LEFT");
    skv.DimMoveTo(0, 0, 0);
    skv.DimLineToExtend(300, 0, "H1", "300");
    skv.DimLineToExtend(0, 0, "H2", "0");
    skv.DimLineToExtend(500, 0, "H3", "500");
    ExpectPoint(skv.GetDimPoint(), 0, 800);
    skv.DimMoveTo(0, 0, 1);
    skv.DimLineTo(800, 1, "800");

    EXPECT_EQ(skv.CountEntities(-1, CSkavraEntity::ROLE_DIM_EXT), 4 + 2);
    EXPECT_EQ(skv.CountEntities(-1, CSkavraEntity::ROLE_DIM_ARROW), 6 + 2);
    EXPECT_EQ(skv.CountEntities(-1, CSkavraEntity::ROLE_DIM_TEXT), 6 + 1);

    auto lines = DrawnParts(skv, CSkavraEntity::ROLE_DIM_LINE);
    ASSERT_EQ(lines.size(), 4u);
    const double expected[4][4] = {
        {-90, 0, -90, 300}, {-90, 300, -90, 300}, {-90, 300, -90, 800}, {-180, 0, -180, 800}};
    for (int i = 0; i < 4; ++i) {
        ExpectPoint(lines[i].m_pts[0], expected[i][0], expected[i][1]);
        ExpectPoint(lines[i].m_pts[1], expected[i][2], expected[i][3]);
        EXPECT_EQ(lines[i].m_nGroup, i + 1);
    }

    // The zero dimension keeps both arrows, outside its ends.
    auto arrows = DrawnParts(skv, CSkavraEntity::ROLE_DIM_ARROW);
    ExpectPoint(arrows[0].m_pts[3], -90, 30);
    ExpectPoint(arrows[2].m_pts[1], -90, 300);
    ExpectPoint(arrows[2].m_pts[3], -90, 270);
    ExpectPoint(arrows[3].m_pts[3], -90, 330);

    auto texts = DrawnParts(skv, CSkavraEntity::ROLE_DIM_TEXT);
    EXPECT_EQ(texts[2].m_sText, "H2");
    EXPECT_EQ(texts[3].m_sText, "0");
    EXPECT_EQ(texts[6].m_sText, "800");
    ExpectPoint(texts[6].m_pts[0], -190, 400);
}

TEST(SkavraDim, NarrowBackwardsAndOutsideTexts)
{
    Scaled10 skv;
    skv.SetDirection("TOP");
    skv.DimMoveTo(0, 0, 0);
    // Shorter than two arrow heads: the arrows point in from outside.
    skv.DimLineToExtend(40, 0, "", "40", 1, 0);
    auto arrows = DrawnParts(skv, CSkavraEntity::ROLE_DIM_ARROW);
    ASSERT_EQ(arrows.size(), 2u);
    ExpectPoint(arrows[0].m_pts[1], 0, 90);
    ExpectPoint(arrows[0].m_pts[3], -30, 90);
    ExpectPoint(arrows[1].m_pts[1], 40, 90);
    ExpectPoint(arrows[1].m_pts[3], 70, 90);
    auto texts = DrawnParts(skv, CSkavraEntity::ROLE_DIM_TEXT);
    ASSERT_EQ(texts.size(), 1u);  // the empty upper text is not drawn
    ExpectPoint(texts[0].m_pts[0], 20, 80);

    // A negative length runs back; the texts go past its far end.
    skv.DimLineToExtend(-100, 0, "A", "B", 1, TRUE);
    ExpectPoint(skv.GetDimPoint(), -60, 0);
    auto lines = DrawnParts(skv, CSkavraEntity::ROLE_DIM_LINE);
    ExpectPoint(lines[1].m_pts[0], 40, 90);
    ExpectPoint(lines[1].m_pts[1], -60, 90);
    texts = DrawnParts(skv, CSkavraEntity::ROLE_DIM_TEXT);
    ASSERT_EQ(texts.size(), 3u);
    ExpectPoint(texts[1].m_pts[0], -70, 100);
    ExpectPoint(texts[2].m_pts[0], -70, 80);
    EXPECT_EQ(texts[1].m_nAlignHorz, CSkavraBase::ALIGN_RIGHT);
    arrows = DrawnParts(skv, CSkavraEntity::ROLE_DIM_ARROW);
    ExpectPoint(arrows[2].m_pts[3], 10, 90);  // long enough: bases inside again
    ExpectPoint(arrows[3].m_pts[3], -30, 90);
}

TEST(SkavraDim, ChainStartNoteAndExtensionLineSwitches)
{
    Scaled10 skv;
    // Without DimMoveTo a chain starts at (0, 0) with its extension line.
    skv.DimLineTo(10, 0, "10");
    EXPECT_EQ(skv.CountEntities(-1, CSkavraEntity::ROLE_DIM_EXT), 2);
    skv.ClearEtt(1, 1);

    skv.DimMoveTo(0, 0, 0, "note", TRUE);
    ASSERT_EQ(skv.GetEntityCount(), 1);
    const CSkavraEntity& note = skv.GetEntity(0);
    EXPECT_EQ(note.m_nRole, CSkavraEntity::ROLE_DIM_TEXT);
    EXPECT_EQ(note.m_nAlignHorz, CSkavraBase::ALIGN_RIGHT);
    EXPECT_EQ(note.m_nAlignVert, CSkavraEntity::VALIGN_MIDDLE);
    ExpectPoint(note.m_pts[0], -10, 90);

    skv.DimLineTo(100, 0, "100", FALSE);
    EXPECT_EQ(skv.CountEntities(-1, CSkavraEntity::ROLE_DIM_EXT), 0);
    skv.DimLineTo(50, 0, "50");
    auto ext = DrawnParts(skv, CSkavraEntity::ROLE_DIM_EXT);
    ASSERT_EQ(ext.size(), 1u);
    EXPECT_NEAR(ext[0].m_pts[0].x, 150, 1e-9);
}

TEST(SkavraDim, SidesByName)
{
    CSkavra skv;
    EXPECT_EQ(skv.GetDirection(), "TOP");
    EXPECT_TRUE(skv.SetDirection("left"));
    EXPECT_EQ(skv.GetDirection(), "LEFT");
    // An unknown name and a null pointer are both refused, and the side set before stays in force.
    // Upper and lower case don't matter, but GetDirection answers in capitals.
    EXPECT_FALSE(skv.SetDirection("UP"));
    EXPECT_FALSE(skv.SetDirection(nullptr));
    EXPECT_EQ(skv.GetDirection(), "LEFT");
    EXPECT_TRUE(skv.SetDirection("Bottom"));
    EXPECT_EQ(skv.GetDirection(), "BOTTOM");
    EXPECT_TRUE(skv.SetDirection("RIGHT"));
    EXPECT_EQ(skv.GetDirection(), "RIGHT");
}

TEST(SkavraLeader, TextsToTheRightOrToTheLeft)
{
    const double r = std::sqrt(0.5);
    Scaled10 skv;
    skv.GiSiArrowExtend(100, 200, 50, 150, 1, "R1", "250", 0);
    ASSERT_EQ(skv.GetEntityCount(), 5);
    auto lines = DrawnParts(skv, CSkavraEntity::ROLE_LEADER_LINE);
    ASSERT_EQ(lines.size(), 2u);
    CDPoint K(100 + 50 * r, 200 + 50 * r);
    ExpectPoint(lines[0].m_pts[0], 100, 200);
    ExpectPoint(lines[0].m_pts[1], K.x, K.y);
    ExpectPoint(lines[1].m_pts[0], K.x, K.y);
    // The shelf of 150 runs on under the wider text (3 * 12.5) and two gaps.
    ExpectPoint(lines[1].m_pts[1], K.x + 150 + 37.5 + 20, K.y);
    auto arrow = DrawnParts(skv, CSkavraEntity::ROLE_LEADER_ARROW);
    ASSERT_EQ(arrow.size(), 1u);
    ExpectPoint(arrow[0].m_pts[1], 100, 200);
    ExpectPoint(arrow[0].m_pts[3], 100 + 30 * r, 200 + 30 * r);
    auto texts = DrawnParts(skv, CSkavraEntity::ROLE_LEADER_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    ExpectPoint(texts[0].m_pts[0], K.x + 160, K.y + 10);
    ExpectPoint(texts[1].m_pts[0], K.x + 160, K.y - 10);
    EXPECT_EQ(texts[0].m_nAlignHorz, CSkavraBase::ALIGN_LEFT);
    EXPECT_EQ(texts[1].m_nAlignVert, CSkavraEntity::VALIGN_TOP);

    Scaled10 left;
    left.GiSiArrowExtend(0, 0, 50, -150, 3, "C X C", "10X10", 0);
    lines = DrawnParts(left, CSkavraEntity::ROLE_LEADER_LINE);
    CDPoint KL(-50 * r, 50 * r);
    ExpectPoint(lines[0].m_pts[1], KL.x, KL.y);
    ExpectPoint(lines[1].m_pts[1], KL.x - 150 - 62.5 - 20, KL.y);
    texts = DrawnParts(left, CSkavraEntity::ROLE_LEADER_TEXT);
    ExpectPoint(texts[0].m_pts[0], KL.x - 160, KL.y + 10);
    EXPECT_EQ(texts[0].m_nAlignHorz, CSkavraBase::ALIGN_RIGHT);
    EXPECT_EQ(texts[1].m_sText, "10X10");
}

TEST(SkavraLeader, OtherSidesNoArrowAndNoLeg)
{
    Scaled10 skv;
    // Texts centred over the shelf, which keeps its length; no arrow head.
    skv.GiSiArrowExtend(0, 0, 0, 100, 0, "포장", "", TRUE);
    ASSERT_EQ(skv.GetEntityCount(), 3);
    auto lines = DrawnParts(skv, CSkavraEntity::ROLE_LEADER_LINE);
    ExpectPoint(lines[0].m_pts[1], 0, 0);
    ExpectPoint(lines[1].m_pts[1], 100, 0);
    auto texts = DrawnParts(skv, CSkavraEntity::ROLE_LEADER_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    ExpectPoint(texts[0].m_pts[0], 50, 10);
    EXPECT_EQ(texts[0].m_nAlignHorz, CSkavraBase::ALIGN_CENTER);

    // Without a leg the arrow lies along the shelf; texts on the far side
    // of the shelf's end leave the shelf as it is.
    skv.ClearEtt(1, 1);
    skv.GiSiArrowExtend(0, 0, 0, -100, 1, "A", "", FALSE);
    auto arrow = DrawnParts(skv, CSkavraEntity::ROLE_LEADER_ARROW);
    ASSERT_EQ(arrow.size(), 1u);
    ExpectPoint(arrow[0].m_pts[3], -30, 0);
    ExpectPoint(DrawnParts(skv, CSkavraEntity::ROLE_LEADER_LINE)[1].m_pts[1], -100, 0);

    // A negative leg goes down.
    skv.ClearEtt(1, 1);
    skv.GiSiArrowExtend(0, 0, -20 * std::sqrt(2.0), 10, 1, "", "", FALSE);
    ExpectPoint(DrawnParts(skv, CSkavraEntity::ROLE_LEADER_LINE)[0].m_pts[1], 20, -20);
}

namespace {

// The axis-parallel boxes of two texts of one direction overlap.
bool Overlap(const CSkavraEntity& a, const CSkavraEntity& b)
{
    CDPoint ca[4], cb[4];
    a.GetTextBox(ca);
    b.GetTextBox(cb);
    auto range = [](const CDPoint* c, double CDPoint::*m, double& lo, double& hi) {
        lo = hi = c[0].*m;
        for (int i = 1; i < 4; ++i)
            lo = std::min(lo, c[i].*m), hi = std::max(hi, c[i].*m);
    };
    double ax0, ax1, ay0, ay1, bx0, bx1, by0, by1;
    range(ca, &CDPoint::x, ax0, ax1);
    range(ca, &CDPoint::y, ay0, ay1);
    range(cb, &CDPoint::x, bx0, bx1);
    range(cb, &CDPoint::y, by0, by1);
    const double eps = 1e-9;
    return ax0 < bx1 - eps && bx0 < ax1 - eps && ay0 < by1 - eps && by0 < ay1 - eps;
}

}  // namespace

TEST(SkavraDim, TextsThatDoNotFitStandOutsideOrStaggeredNeverOnEachOther)
{
    struct Part {
        double len;
        const char* upper;
        const char* lower;
    };
    struct Case {
        const char* name;
        const char* side;
        std::vector<Part> parts;
    };
    // Scale 10: texts 25 high, 12.5 wide per character.
    const std::vector<Case> cases = {
        // A barrier's top: a 30 gap and two zero widths before the wide ones.
        {"D W1 W2", "TOP", {{30, "D", "30"}, {0, "W1", "0"}, {0, "W2", "0"}, {230, "W3", "230"}, {70, "W4", "70"}}},
        // A girder's heights, the narrow ones with their text under the line.
        {"heights", "LEFT", {{200, "200", ""}, {150, "1,150", ""}, {350, "350", ""}, {50, "", "50"},
                             {100, "1,100", ""}, {150, "150", ""}}},
        // Backwards, and three zeros at one point.
        {"backwards", "BOTTOM", {{-40, "A1", "40"}, {0, "A2", "0"}, {0, "A3", "0"}, {0, "A4", "0"}, {-300, "B", "300"}}},
        {"right", "RIGHT", {{20, "H1", "20"}, {20, "H2", "20"}, {20, "H3", "20"}, {400, "H4", "400"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scaled10 skv;
        skv.SetDirection(c.side);
        skv.DimMoveTo(0, 0, 0);
        for (const Part& p : c.parts)
            skv.DimLineToExtend(p.len, 0, p.upper, p.lower, 1, 0);
        auto texts = DrawnParts(skv, CSkavraEntity::ROLE_DIM_TEXT);
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t k = i + 1; k < texts.size(); ++k)
                EXPECT_FALSE(Overlap(texts[i], texts[k])) << texts[i].m_sText << " on " << texts[k].m_sText;

        // Each text stays by its own dimension: within three text rows of
        // its line and no farther along it than its own width past an arrow.
        auto lines = DrawnParts(skv, CSkavraEntity::ROLE_DIM_LINE);
        for (const CSkavraEntity& t : texts) {
            const CSkavraEntity* line = nullptr;
            for (const CSkavraEntity& l : lines)
                if (l.m_nGroup == t.m_nGroup)
                    line = &l;
            ASSERT_NE(line, nullptr);
            const bool bVertical = std::string(c.side) == "LEFT" || std::string(c.side) == "RIGHT";
            const double along = bVertical ? t.m_pts[0].y : t.m_pts[0].x;
            const double across = bVertical ? t.m_pts[0].x - line->m_pts[0].x : t.m_pts[0].y - line->m_pts[0].y;
            const double lo = bVertical ? std::min(line->m_pts[0].y, line->m_pts[1].y)
                                        : std::min(line->m_pts[0].x, line->m_pts[1].x);
            const double hi = bVertical ? std::max(line->m_pts[0].y, line->m_pts[1].y)
                                        : std::max(line->m_pts[0].x, line->m_pts[1].x);
            const double reach = 30 + 10 + t.GetTextWidth();
            EXPECT_LE(std::fabs(across), 10 + 3 * 35 + 1e-9) << t.m_sText;
            EXPECT_GE(along, lo - reach) << t.m_sText;
            EXPECT_LE(along, hi + reach) << t.m_sText;
        }
    }
}

TEST(SkavraDim, WhereANarrowTextGoes)
{
    // Free room before the start: the text ends an arrow and a gap before it.
    Scaled10 first;
    first.DimMoveTo(0, 0, 0);
    first.DimLineToExtend(30, 0, "D", "30", 1, 0);
    auto texts = DrawnParts(first, CSkavraEntity::ROLE_DIM_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    ExpectPoint(texts[0].m_pts[0], -40 - 12.5, 100);  // both centred in the wider text's width of 25
    ExpectPoint(texts[1].m_pts[0], -40 - 12.5, 80);

    // The start taken by the text before: past the end.
    first.DimLineToExtend(0, 0, "W1", "0", 1, 0);
    texts = DrawnParts(first, CSkavraEntity::ROLE_DIM_TEXT);
    ASSERT_EQ(texts.size(), 4u);
    ExpectPoint(texts[2].m_pts[0], 30 + 40 + 12.5, 100);

    // Both taken: over its middle, one row (text height and gap) farther out.
    first.DimLineToExtend(0, 0, "W2", "0", 1, 0);
    texts = DrawnParts(first, CSkavraEntity::ROLE_DIM_TEXT);
    ASSERT_EQ(texts.size(), 6u);
    ExpectPoint(texts[4].m_pts[0], 30, 100 + 35);
    ExpectPoint(texts[5].m_pts[0], 30, 80 - 35);
    EXPECT_EQ(texts[4].m_nAlignVert, CSkavraEntity::VALIGN_BASELINE);  // upper and lower keep their roles
    EXPECT_EQ(texts[5].m_nAlignVert, CSkavraEntity::VALIGN_TOP);

    // A text under the line meets only texts under the line: the upper
    // text of the wide dimension before does not push it away.
    Scaled10 under;
    under.DimMoveTo(0, 0, 0);
    under.DimLineTo(450, 0, "450");
    under.DimLineToExtend(20, 0, "", "20", 1, 0);
    texts = DrawnParts(under, CSkavraEntity::ROLE_DIM_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    ExpectPoint(texts[1].m_pts[0], 450 - 40 - 12.5, 80);
}

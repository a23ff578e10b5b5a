#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/drawing/Skavra.h"
#include "support/DrawingDims.h"
#include "support/DrawingTexts.h"
#include "support/SvgRender.h"

namespace {

void ExpectPoint(const CDPoint& p, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

// Scale 10, text height 2.5: texts 25 high, 10 off their line; a text row
// (height and gap) is 35.
struct Scaled10 : CSkavra {
    Scaled10() { SetScaleDim(10); }
    using CSkavraBase::kMaxTextRows;
};
constexpr double kRow = 35;

const CSkavraEntity& Last(const CSkavraBase& skv) { return skv.GetEntity(skv.GetEntityCount() - 1); }

}  // namespace

TEST(SkavraTexts, DrawnWidthsAreTheAdvancesOfTheCharacters)
{
    // In thousandths of the height, as NanumGothic draws them: digits 606,
    // ',' and '.' 303, Hangul 940, a space 280.
    struct Case {
        const char* text;
        double units;
    } const cases[] = {
        {"1,000", 4 * 606 + 303},
        {"-2.000%", 363 + 606 + 303 + 3 * 606 + 1090},
        {"포장 : 투수콘", 5 * 940 + 2 * 280 + 303},
        {"(T=20mm)", 363 + 545 + 654 + 2 * 606 + 2 * 908 + 363},
        {"R=100", 622 + 654 + 3 * 606},
        {"C X C", 672 + 280 + 666 + 280 + 672},
        {"Wil", 1029 + 242 + 242},
        {"±×", 2 * 940},            // signs of the symbol rows
        {"\x81\x41", 940},          // an extended Hangul syllable
        {"a\tb", 545 + 545 + 606},  // a control character is written as '?'
        {"\xC9\xA1", 2 * 545},      // a row left to users: no character, each byte a '?'
        {"A\xB0", 727 + 545},       // a lead byte without its trail
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(CSkavraEntity::MeasureTextDrawn(c.text, 25), c.units * 0.025, 1e-9);
    }
    EXPECT_EQ(CSkavraEntity::MeasureTextDrawn(nullptr, 25), 0.0);
    // Korean characters are wider than digits, and both wider or narrower
    // than the nominal widths the drawing calls lay texts out by.
    EXPECT_GT(CSkavraEntity::MeasureTextDrawn("포", 1), CSkavraEntity::MeasureTextDrawn("0", 1));
    EXPECT_GT(CSkavraEntity::MeasureTextDrawn("1,000", 25), CSkavraEntity::MeasureText("1,000", 25));
    EXPECT_LT(CSkavraEntity::MeasureTextDrawn("포장", 25), CSkavraEntity::MeasureText("포장", 25));

    // A pair of bytes is measured as one character exactly when the
    // conversion the SVG is written with makes one character of it.
    int nCharacters = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x01; trail <= 0xFF; ++trail) {
            const char pair[3] = {static_cast<char>(lead), static_cast<char>(trail), '\0'};
            const std::string u = Cp949ToUtf8(std::string(pair));
            const bool bOne = u.size() >= 2 && u.size() <= 3 && u.find('?') == std::string::npos;
            const bool bMeasuredAsOne = CSkavraEntity::MeasureTextDrawn(pair, 1000) == 940;
            ASSERT_EQ(bMeasuredAsOne, bOne) << std::hex << lead << ' ' << trail << ' ' << u;
            nCharacters += bOne;
        }
    }
    EXPECT_EQ(nCharacters, 17048);  // 8822 extended Hangul, 8226 of KS X 1001
}

TEST(SkavraTexts, BoxesMeetWhereTheyOverlapNotWhereTheyTouch)
{
    auto text = [](double x, double y, LPCTSTR s, double angle = 0, long nAlign = CSkavraBase::ALIGN_LEFT) {
        CSkavraEntity e;
        e.m_nKind = CSkavraEntity::ETT_TEXT;
        e.m_pts = {CDPoint(x, y)};
        e.m_sText = s;
        e.m_dHeight = 25;
        e.m_dAngle = angle;
        e.m_nAlignHorz = nAlign;
        return e;
    };
    const double w = CSkavraEntity::MeasureTextDrawn("1,000", 25);  // 68.175
    const CSkavraEntity a = text(0, 0, "1,000");
    struct Case {
        const char* what;
        CSkavraEntity b;
        bool bMeet;
    } const cases[] = {
        {"end to end", text(w, 0, "1,000"), false},
        {"a hundredth into it", text(w - 0.01, 0, "1,000"), true},
        {"on the row above", text(0, 25, "1,000"), false},
        {"half a row up", text(10, 12.5, "1,000"), true},
        {"right-aligned, ending at its start", text(0, 0, "20", 0, CSkavraBase::ALIGN_RIGHT), false},
        {"centred on its end", text(w, 0, "20", 0, CSkavraBase::ALIGN_CENTER), true},
        // Turned by 45 degrees above its upper right corner: the bounds meet,
        // the boxes do not.
        {"turned past the corner", text(w + 10, 17, "1,000", 45), false},
        {"turned into the corner", text(w + 5, 17, "1,000", 45), true},
        {"reading up through it", text(30, -20, "1,000", 90), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CSkavraEntity::TextBoxesMeet(a, c.b), c.bMeet);
        EXPECT_EQ(CSkavraEntity::TextBoxesMeet(c.b, a), c.bMeet);
    }
    // Only texts with finite coordinates meet.
    CSkavraEntity lost = text(NAN, 0, "1,000");
    EXPECT_FALSE(CSkavraEntity::TextBoxesMeet(a, lost));
    CSkavraEntity line = a;
    line.m_nKind = CSkavraEntity::ETT_LINE;
    EXPECT_FALSE(CSkavraEntity::TextBoxesMeet(a, line));
}

TEST(SkavraTexts, AFreeTextMovesAwayFromTheLineItStandsOn)
{
    Scaled10 skv;
    skv.TextOutA(0, 0, "1,000");
    skv.TextOutA(0, 0, "2,000");  // on the first: one row up
    skv.TextOutA(20, 10, "3,000");  // on both: above them
    skv.TextOutA(200, 0, "4,000");  // free: where it was drawn
    skv.TextOutA(CSkavraEntity::MeasureTextDrawn("1,000", 25), 0, "5");  // touching the first only
    ASSERT_EQ(skv.GetEntityCount(), 5);
    ExpectPoint(skv.GetEntity(0).m_pts[0], 0, 0);
    ExpectPoint(skv.GetEntity(1).m_pts[0], 0, kRow);
    ExpectPoint(skv.GetEntity(2).m_pts[0], 20, 10 + 2 * kRow);
    ExpectPoint(skv.GetEntity(3).m_pts[0], 200, 0);
    ExpectPoint(skv.GetEntity(4).m_pts[0], CSkavraEntity::MeasureTextDrawn("1,000", 25), 0);
    EXPECT_TRUE(NoTextsOverlap(skv));

    // A turned text merged from a child moves as it reads: up is to the left
    // of a text reading upwards.
    Scaled10 child;
    child.TextOutA(0, -10, "6,000");
    child.Rotate(CDPoint(0, 0), CDPoint(0, 1));
    skv << child;
    ASSERT_EQ(skv.GetEntityCount(), 6);
    ExpectPoint(Last(skv).m_pts[0], 10 - kRow, 0);
    EXPECT_EQ(Last(skv).m_dAngle, 90.0);
    EXPECT_EQ(Last(skv).m_nRole, CSkavraEntity::ROLE_DRAW);
    EXPECT_EQ(Last(skv).m_nGroup, 0);

    // The note before a chain stands centred on the line's level, ending at
    // the chain: it goes back along the line.
    Scaled10 notes;
    notes.DimMoveTo(0, 0, 0, "note");
    notes.DimMoveTo(0, 0, 0, "note");
    auto texts = DrawnParts(notes, CSkavraEntity::ROLE_DIM_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    ExpectPoint(texts[0].m_pts[0], -10, 90);
    // A row is shorter than the note: two rows back.
    ExpectPoint(texts[1].m_pts[0], -10 - 2 * kRow, 90);
}

TEST(SkavraTexts, ALeaderGoesAlongItsShoulderOrRisesWithItsShelf)
{
    const double r = std::sqrt(0.5);
    const CDPoint P(100, 200), K(100 + 50 * r, 200 + 50 * r), E = K + CDPoint(150, 0);

    // The upper text meets a text drawn before: one row along the shoulder,
    // the shelf's end with it, the leg and the arrow as they were.
    Scaled10 along;
    along.TextOutA(300, 250, "X");
    along.GiSiArrowExtend(P.x, P.y, 50, 150, 1, "R1", "250", 0);
    auto lines = DrawnParts(along, CSkavraEntity::ROLE_LEADER_LINE);
    ASSERT_EQ(lines.size(), 2u);
    ExpectPoint(lines[0].m_pts[0], P.x, P.y);
    ExpectPoint(lines[0].m_pts[1], K.x, K.y);
    ExpectPoint(lines[1].m_pts[0], K.x, K.y);
    // The shelf ran on under the wider text by its nominal width (3 * 12.5)
    // and two gaps, and now a row farther.
    ExpectPoint(lines[1].m_pts[1], E.x + 37.5 + 20 + kRow, K.y);
    auto texts = DrawnParts(along, CSkavraEntity::ROLE_LEADER_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    ExpectPoint(texts[0].m_pts[0], E.x + 10 + kRow, K.y + 10);
    ExpectPoint(texts[1].m_pts[0], E.x + 10 + kRow, K.y - 10);
    ExpectPoint(DrawnParts(along, CSkavraEntity::ROLE_LEADER_ARROW)[0].m_pts[1], P.x, P.y);
    EXPECT_TRUE(NoTextsOverlap(along));

    // A long text along the whole shoulder: the leg grows in its own
    // direction until its shelf stands a row higher, shelf and text with it.
    Scaled10 rise;
    rise.TextOutA(250, 250, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
    rise.GiSiArrowExtend(P.x, P.y, 50, 150, 1, "R1", "", 0);
    lines = DrawnParts(rise, CSkavraEntity::ROLE_LEADER_LINE);
    ASSERT_EQ(lines.size(), 2u);
    const CDPoint K2 = K + CDPoint(kRow, kRow);
    ExpectPoint(lines[0].m_pts[0], P.x, P.y);
    ExpectPoint(lines[0].m_pts[1], K2.x, K2.y);
    ExpectPoint(lines[1].m_pts[0], K2.x, K2.y);
    ExpectPoint(lines[1].m_pts[1], K2.x + 150 + 25 + 20, K2.y);
    texts = DrawnParts(rise, CSkavraEntity::ROLE_LEADER_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    ExpectPoint(texts[0].m_pts[0], K2.x + 150 + 10, K2.y + 10);
    // The arrow lies along the leg, which keeps its direction.
    auto arrow = DrawnParts(rise, CSkavraEntity::ROLE_LEADER_ARROW);
    ExpectPoint(arrow[0].m_pts[1], P.x, P.y);
    ExpectPoint(arrow[0].m_pts[3], P.x + 30 * r, P.y + 30 * r);
    EXPECT_TRUE(NoTextsOverlap(rise));

    // Texts centred over the shelf: the shelf's end goes twice as far, so
    // that they stay centred; a leader without a leg cannot rise.
    Scaled10 centred;
    centred.TextOutA(40, 15, "X");
    centred.GiSiArrowExtend(0, 0, 0, 100, 0, "포장", "", TRUE);
    lines = DrawnParts(centred, CSkavraEntity::ROLE_LEADER_LINE);
    ExpectPoint(lines[1].m_pts[1], 100 + 2 * kRow, 0);
    texts = DrawnParts(centred, CSkavraEntity::ROLE_LEADER_TEXT);
    ExpectPoint(texts[0].m_pts[0], 50 + kRow, 10);
    EXPECT_NEAR(texts[0].m_pts[0].x, (lines[1].m_pts[0].x + lines[1].m_pts[1].x) / 2, 1e-9);
    EXPECT_TRUE(NoTextsOverlap(centred));

    // Every part keeps its group and role.
    for (const Scaled10* d : {&along, &rise, &centred}) {
        for (INT_PTR i = 1; i < d->GetEntityCount(); ++i) {
            EXPECT_EQ(d->GetEntity(i).m_nGroup, 1);
            EXPECT_NE(d->GetEntity(i).m_nRole, CSkavraEntity::ROLE_DRAW);
        }
    }
}

TEST(SkavraTexts, DimensionTextsPartFromTheirLineByWholeRows)
{
    // Eight zero widths at one point: the nominal placement runs out after
    // three rows; the drawn boxes take every further dimension a row on.
    Scaled10 skv;
    skv.DimMoveTo(0, 0, 0);
    for (int i = 0; i < 8; ++i)
        skv.DimLineToExtend(0, 0, "W", "0", 1, 0);
    EXPECT_TRUE(NoTextsOverlap(skv));
    auto texts = DrawnParts(skv, CSkavraEntity::ROLE_DIM_TEXT);
    ASSERT_EQ(texts.size(), 16u);
    for (size_t i = 0; i < texts.size(); i += 2) {
        SCOPED_TRACE(i);
        // The upper text above the line at 90 and the lower one under it,
        // each a gap and a whole number of rows off it, the same number.
        const double up = (texts[i].m_pts[0].y - 90 - 10) / kRow;
        const double down = (90 - 10 - texts[i + 1].m_pts[0].y) / kRow;
        EXPECT_NEAR(up, std::round(up), 1e-9);
        EXPECT_GE(up, 0);
        EXPECT_NEAR(down, up, 1e-9);
        EXPECT_EQ(texts[i].m_nAlignVert, CSkavraEntity::VALIGN_BASELINE);
        EXPECT_EQ(texts[i + 1].m_nAlignVert, CSkavraEntity::VALIGN_TOP);
    }
    EXPECT_GT(texts[texts.size() - 2].m_pts[0].y, 90 + 10 + 3 * kRow);
}

TEST(SkavraTexts, MergedTextsKeepOutOfTheWayOfTheParents)
{
    Scaled10 parent;
    parent.DimMoveTo(0, 0, 0);
    parent.DimLineTo(1000, 0, "1,000");
    parent.TextOutA(0, 0, "A");

    // A child drawn in the same place: its dimension text and free text
    // move; what lies elsewhere merges as drawn, groups renumbered.
    CSkavra child(&parent);
    child.DimMoveTo(0, 0, 0);
    child.DimLineTo(1000, 0, "1,000");
    child.TextOutA(0, 0, "B");
    child.TextOutA(500, -500, "C");
    const INT_PTR nParent = parent.GetEntityCount(), nChild = child.GetEntityCount();
    parent << child;
    ASSERT_EQ(parent.GetEntityCount(), nParent + nChild);
    auto dims = DrawnParts(parent, CSkavraEntity::ROLE_DIM_TEXT);
    ASSERT_EQ(dims.size(), 2u);
    ExpectPoint(dims[0].m_pts[0], 500, 100);
    ExpectPoint(dims[1].m_pts[0], 500, 100 + kRow);
    EXPECT_EQ(dims[1].m_nGroup, 2);
    auto free = DrawnParts(parent, CSkavraEntity::ROLE_DRAW);
    ASSERT_EQ(free.size(), 3u);
    ExpectPoint(free[0].m_pts[0], 0, 0);
    ExpectPoint(free[1].m_pts[0], 0, kRow);
    ExpectPoint(free[2].m_pts[0], 500, -500);
    EXPECT_TRUE(NoTextsOverlap(parent));

    // A child whose texts meet none of the parent's merges unchanged.
    CSkavra apart(&parent);
    apart.GiSiArrowExtend(3000, 0, 50, 150, 1, "R1", "250", 0);
    apart.DimMoveTo(3000, 0, 0);
    apart.DimLineToExtend(20, 0, "", "20", 1, 0);
    std::vector<CSkavraEntity> before;
    for (INT_PTR i = 0; i < apart.GetEntityCount(); ++i)
        before.push_back(apart.GetEntity(i));
    const INT_PTR nAt = parent.GetEntityCount();
    parent << apart;
    for (size_t i = 0; i < before.size(); ++i) {
        const CSkavraEntity& e = parent.GetEntity(nAt + static_cast<INT_PTR>(i));
        ASSERT_EQ(e.m_pts.size(), before[i].m_pts.size());
        for (size_t k = 0; k < e.m_pts.size(); ++k) {
            EXPECT_EQ(e.m_pts[k].x, before[i].m_pts[k].x);
            EXPECT_EQ(e.m_pts[k].y, before[i].m_pts[k].y);
        }
        EXPECT_EQ(e.m_nRole, before[i].m_nRole);
    }
}

TEST(SkavraTexts, RoomIsLookedForWithinBounds)
{
    // More texts on one point than rows to move: those past the last row
    // stay where they were drawn.
    Scaled10 pile;
    const int n = Scaled10::kMaxTextRows + 3;
    for (int i = 0; i < n; ++i)
        pile.TextOutA(0, 0, "1");
    ASSERT_EQ(pile.GetEntityCount(), n);
    for (int i = 0; i <= Scaled10::kMaxTextRows; ++i)
        ExpectPoint(pile.GetEntity(i).m_pts[0], 0, i * kRow, 1e-6);
    for (int i = Scaled10::kMaxTextRows + 1; i < n; ++i)
        ExpectPoint(pile.GetEntity(i).m_pts[0], 0, 0);

    // A move that would leave the finite numbers is not made; texts whose
    // coordinates are not finite neither move nor stand in the way.
    CSkavra huge;
    huge.SetScaleDim(1e307);
    huge.TextOutA(0, 1.5e308, "1");
    huge.TextOutA(0, 1.5e308, "1");
    huge.GiSiArrowExtend(0, 1.5e308, 1, 1, 1, "1", "1");
    EXPECT_EQ(huge.GetEntity(1).m_pts[0].y, 1.5e308);
    for (INT_PTR i = 0; i < huge.GetEntityCount(); ++i)
        EXPECT_TRUE(huge.GetEntity(i).IsFinite()) << i;
    Scaled10 lost;
    lost.TextOutA(NAN, 0, "1");
    lost.TextOutA(0, 0, "1");
    lost.TextOutA(0, INFINITY, "1");
    ExpectPoint(lost.GetEntity(1).m_pts[0], 0, 0);
    EXPECT_TRUE(std::isnan(lost.GetEntity(0).m_pts[0].x));
}

TEST(SkavraTexts, CrowdedDrawingsHaveNoTextOnAnother)
{
    struct Case {
        const char* name;
        std::function<void(CSkavra&)> draw;
    };
    const std::vector<Case> cases = {
        // A barrier's top: narrow and zero widths with corner leaders
        // reaching over the chain's texts from both sides.
        {"narrow_chain_with_leaders",
         [](CSkavra& d) {
             d.DimMoveTo(0, 0, 0);
             for (double w : {30.0, 0.0, 0.0, 20.0, 40.0, 0.0})
                 d.DimLineToExtend(w, 0, "W", std::to_string(static_cast<int>(w)).c_str(), 1, 0);
             d.GiSiArrowExtend(0, 0, 50, -50, 3, "R1", "100", 0);
             d.GiSiArrowExtend(90, 0, 50, 50, 1, "C X C", "10X10", 0);
             d.GiSiArrowExtend(45, 0, 70, 0, 0, "포장", "", 0);
         }},
        // A leader note whose texts fall on a dimension's text and line,
        // and a free text over both.
        {"note_over_a_dimension_line",
         [](CSkavra& d) {
             d.DimMoveTo(0, 0, 0);
             d.DimLineTo(1000, 0, "1,000");
             d.GiSiArrowExtend(700, 0, 100, -150, 3, "포장 : 투수콘", "(T=20mm)", 0);
             d.SetTextAlignHorz(CSkavraBase::ALIGN_CENTER);
             d.TextOutA(480, 95, "-2.000%");
         }},
        // Heights with zero parts and a total, leaders on the same side.
        {"heights_with_leaders",
         [](CSkavra& d) {
             d.SetDirection("LEFT");
             d.DimMoveTo(0, 0, 0);
             d.DimLineToExtend(0, 0, "H1", "0", 1, 0);
             d.DimLineToExtend(20, 0, "H2", "20", 1, 0);
             d.DimLineToExtend(77, 0, "H3", "77", 1, 0);
             d.DimMoveTo(0, 0, 1);
             d.DimLineTo(97, 1, "97");
             d.GiSiArrowExtend(0, 50, 50, -60, 3, "R2", "260", 0);
             d.GiSiArrowExtend(0, 90, -50, -60, 3, "R", "26", 0);
         }},
        // A child with the same chain merged onto its parent.
        {"child_on_parent",
         [](CSkavra& d) {
             d.DimMoveTo(0, 0, 0);
             d.DimLineToExtend(30, 0, "D", "30", 1, 0);
             d.DimLineToExtend(200, 0, "W1", "200", 1, 0);
             CSkavra child(&d);
             child.DimMoveTo(0, 0, 0);
             child.DimLineToExtend(30, 0, "D", "30", 1, 0);
             child.DimLineToExtend(200, 0, "W1", "200", 1, 0);
             child.TextOutA(0, 100, "비고");
             d << child;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scaled10 skv;
        c.draw(skv);
        EXPECT_TRUE(NoTextsOverlap(skv));
        const std::string path = std::string("skavra_crowded_") + c.name + ".svg";
        EXPECT_TRUE(skv.WriteSvg(path.c_str()));
        EXPECT_TRUE(RendersAsSvg(path));
    }
}

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/GuardWall.h"
#include "model/SlabFixture.h"
#include "platform/drawing/Skavra.h"
#include "support/DrawingDims.h"
#include "support/DrawingTexts.h"
#include "support/SvgRender.h"
#include "util/PlaneGeometry.h"

namespace {

constexpr double kScale = 10;      // dimension scale of the test drawings
constexpr double kTextPaper = 2.5;  // text height in paper millimetres
// Distance between dimension tiers.
constexpr double kStep = (2 * kTextPaper + 4) * kScale;
// A text row: the text height and the gap of 1 paper millimetre, the step
// by which a text moves out of another's way.
constexpr double kRow = (kTextPaper + 1) * kScale;

// A drawing with the test settings.
struct Drawing : CSkavra {
    // The expected positions are computed from the same two constants, so the drawing must be set
    // to them before anything is drawn.
    Drawing()
    {
        SetScaleDim(kScale);
        SetTextHeight(kTextPaper);
    }
};

// The element of a type with its default profile on a deck with an 80 mm
// pavement.
void Element(CGuardWall& g, long nType, BOOL bRail, BOOL bLeft, double dWidth)
{
    // The type, side and width are in place before the defaults are filled in. A test that needs
    // another size sets it after this call, as ChamferLeaders does with m_dC.
    g.m_nType = nType;
    g.m_bRail = bRail;
    g.m_bLeftGuardFence = bLeft;
    g.m_dWidthHDan = dWidth;
    g.SetDataDefaultGuardWall(80);
}

// --- reading the drawing back ---------------------------------------------------

struct Leader {
    CDPoint tip, knee;  // the leg, from the arrow's point
    std::string upper, lower;
    // Stays -1 when the group has no leader text.
    long nAlign = -1;
    double xText = 0;
};

std::string Text(const CSkavraEntity& e) { return e.m_sText.GetString(); }

using Dim = DrawnDim;

std::vector<Dim> Dims(const CSkavraBase& skv) { return DrawnDims(skv); }

std::vector<Leader> Leaders(const CSkavraBase& skv)
{
    std::map<long, Leader> byGroup;
    std::vector<long> order;
    for (INT_PTR i = 0; i < skv.GetEntityCount(); ++i) {
        const CSkavraEntity& e = skv.GetEntity(i);
        // The first line of a group is the leg; later lines of the same leader are passed over.
        // This relies on the leg being drawn before the texts, because a text seen first would
        // already have made the group's entry.
        if (e.m_nRole == CSkavraEntity::ROLE_LEADER_LINE && byGroup.count(e.m_nGroup) == 0) {
            order.push_back(e.m_nGroup);
            byGroup[e.m_nGroup].tip = e.m_pts[0];
            byGroup[e.m_nGroup].knee = e.m_pts[1];
        } else if (e.m_nRole == CSkavraEntity::ROLE_LEADER_TEXT) {
            Leader& l = byGroup[e.m_nGroup];
            (e.m_nAlignVert == CSkavraEntity::VALIGN_TOP ? l.lower : l.upper) = Text(e);
            l.nAlign = e.m_nAlignHorz;
            l.xText = e.m_pts[0].x;
        }
    }
    std::vector<Leader> leaders;
    for (long g : order)
        leaders.push_back(byGroup[g]);
    return leaders;
}

// One expected dimension: the chain's side, the object point it starts
// from, its tier, length and texts.
struct Want {
    const char* dir;
    double x, y;
    long tier;
    double len;
    const char* upper;
    const char* lower;
};

// The lists are compared index by index, so an expected list must name the dimensions in drawing
// order, including those of length 0.
void ExpectDims(const CSkavraBase& skv, const std::vector<Want>& want)
{
    const std::vector<Dim> got = Dims(skv);
    // Ends this function on a mismatch, since the loop below would otherwise index past the
    // shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const Want& w = want[i];
        SCOPED_TRACE("dimension " + std::to_string(i) + " " + w.dir + " " + w.upper + "/" + w.lower);
        const std::string dir = w.dir;
        // u is the direction in which the chain runs, upwards at the sides and to the right at top
        // and bottom; n points away from the object.
        const CDPoint u = dir == "LEFT" || dir == "RIGHT" ? CDPoint(0, 1) : CDPoint(1, 0);
        const CDPoint n = dir == "LEFT" ? CDPoint(-1, 0)
                          : dir == "RIGHT" ? CDPoint(1, 0)
                          : dir == "TOP"   ? CDPoint(0, 1)
                                           : CDPoint(0, -1);
        // Tier 0 lies 90 units out and tier 1 180. A negative tier lies on the opposite side, -1
        // at 90 units, so no tier falls on the object point itself.
        const double d = w.tier >= 0 ? (w.tier + 1) * kStep : w.tier * kStep;
        // For LEFT from (0, 205) on tier 0 with length 175, the line runs from (-90, 205) to (-90,
        // 380).
        const CDPoint a = CDPoint(w.x, w.y) + n * d, b = a + u * w.len;
        EXPECT_NEAR(got[i].a.x, a.x, 1e-9);
        EXPECT_NEAR(got[i].a.y, a.y, 1e-9);
        EXPECT_NEAR(got[i].b.x, b.x, 1e-9);
        EXPECT_NEAR(got[i].b.y, b.y, 1e-9);
        EXPECT_EQ(got[i].upper, w.upper);
        EXPECT_EQ(got[i].lower, w.lower);
    }
}

// A leader on the left (texts right-aligned, leg leaning left) or right,
// with its shelf of length |b| before the texts, which have gone on along
// the shoulder by nRows text rows.
void ExpectLeader(const Leader& l, CDPoint tip, bool bRight, double b, const char* upper, const char* lower,
                  double tol = 1e-9, int nRows = 0)
{
    b += nRows * kRow;
    EXPECT_NEAR(l.tip.x, tip.x, tol);
    EXPECT_NEAR(l.tip.y, tip.y, tol);
    // A leg of 5 s at 45 degrees up, towards the shelf.
    const double leg = 5 * kScale * std::sqrt(0.5);
    EXPECT_NEAR(l.knee.x - l.tip.x, bRight ? leg : -leg, 1e-9);
    EXPECT_NEAR(l.knee.y - l.tip.y, leg, 1e-9);
    EXPECT_EQ(l.nAlign, bRight ? CSkavraBase::ALIGN_LEFT : CSkavraBase::ALIGN_RIGHT);
    const double reach = (l.xText - l.knee.x) * (bRight ? 1 : -1);
    EXPECT_GE(reach, b);
    EXPECT_LT(reach, b + 2 * kScale);
    EXPECT_EQ(l.upper, upper);
    EXPECT_EQ(l.lower, lower);
}

// The middle of the fillet of radius r at corner x between the faces
// towards p and q, from the half angle between them.
CDPoint FilletMiddle(CDPoint p, CDPoint x, CDPoint q, double r)
{
    // The fillet's centre lies r / sin(half) from the corner on the bisector, and the middle of
    // the arc is r nearer. For a right angle and r = 100 that is 141.42 - 100 = 41.42 from the
    // corner. The result is the same with p and q swapped.
    const CDPoint u = (p - x).Unit(), w = (q - x).Unit();
    const double half = std::acos(u.x * w.x + u.y * w.y) / 2;
    return x + (u + w).Unit() * (r / std::sin(half) - r);
}

// Centre of an outline arc item: counter-clockwise along the short arc, so
// the centre lies left of its chord.
CDPoint ArcCentre(const CTwinVector& tv)
{
    const CDPoint p1(tv.m_v1.x, tv.m_v1.y), p2(tv.m_v2.x, tv.m_v2.y);
    // The radius is kept in the z of the second point. With r = 5 and a chord of 8, c is 4 and the
    // centre lies 3 from the chord. When the chord is a full diameter, rounding can make the
    // difference slightly negative, so it is held at 0 before the root.
    const double r = tv.m_v2.z, c = (p2 - p1).GetLength() / 2;
    return (p1 + p2) * 0.5 + LeftNormal((p2 - p1).Unit()) * std::sqrt(std::max(r * r - c * c, 0.0));
}

// The outline of the element (arcs as short chords) with its dimensions,
// written to the build tree for a person to look at.
void WriteSketch(const CGuardWall& g, const char* name)
{
    Drawing skv;
    CTwinVectorArray arr;
    g.GetTvGuardWallBase(arr, 1, 0);
    skv.SetLayer("outline", 7);
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
        const CTwinVector& tv = arr[i];
        const CDPoint p1(tv.m_v1.x, tv.m_v1.y), p2(tv.m_v2.x, tv.m_v2.y);
        const double r = tv.m_v2.z;
        if (tv.m_v1.z != -1 || r <= 0 || IsSameXy(p1, p2)) {
            skv.LineTo(p1, p2);
            continue;
        }
        const CDPoint centre = ArcCentre(tv);
        const double a1 = (p1 - centre).GetAngleRadian();
        double a2 = (p2 - centre).GetAngleRadian();
        if (a2 < a1)
            a2 += 2 * M_PI;
        CDPoint prev = p1;
        for (int k = 1; k <= 8; ++k) {
            const double a = a1 + (a2 - a1) * k / 8;
            const CDPoint next = centre + CDPoint(std::cos(a), std::sin(a)) * r;
            skv.LineTo(prev, next);
            prev = next;
        }
    }
    skv.SetLayer("dimension", 3);
    g.DimGuardWallBase(&skv, TRUE, TRUE, TRUE);
    EXPECT_TRUE(NoTextsOverlap(skv));
    const std::string path = std::string("guard_wall_dim_") + name + ".svg";
    EXPECT_TRUE(skv.WriteSvg(path.c_str()));
    EXPECT_TRUE(RendersAsSvg(path));
}

}  // namespace

TEST(GuardWallDim, GuardFenceChainsInAnInputSketch)
{
    // Left road guard fence: D 30, W 0 0 230 70 120, H 205 175 970, no corners.
    CGuardWall g;
    Element(g, 1, FALSE, TRUE, 450);
    Drawing skv;
    g.DimGuardWallBase(&skv, TRUE, TRUE, TRUE);
    // The left chain comes first, then the right, then the top. The totals lie one tier further
    // out: 205 + 175 + 970 = 1350 for the heights, 230 + 70 + 120 = 420 for the widths without D,
    // and 450 with D on tier 2.
    ExpectDims(skv, {{"LEFT", 0, 0, 0, 205, "H1", "205"},
                     {"LEFT", 0, 205, 0, 175, "H2", "175"},
                     {"LEFT", 0, 380, 0, 970, "H3", "970"},
                     {"LEFT", 0, 0, 1, 1350, "1,350", ""},
                     {"RIGHT", 450, 0, 0, 205, "H1", "205"},
                     {"RIGHT", 450, 205, 0, 175, "H2", "175"},
                     {"RIGHT", 450, 380, 0, 970, "H3", "970"},
                     {"RIGHT", 450, 0, 1, 1350, "1,350", ""},
                     {"TOP", 0, 1350, 0, 30, "D", "30"},
                     {"TOP", 30, 1350, 0, 0, "W1", "0"},
                     {"TOP", 30, 1350, 0, 0, "W2", "0"},
                     {"TOP", 30, 1350, 0, 230, "W3", "230"},
                     {"TOP", 260, 1350, 0, 70, "W4", "70"},
                     {"TOP", 330, 1350, 0, 120, "W5", "120"},
                     {"TOP", 30, 1350, 1, 420, "420", ""},
                     {"TOP", 0, 1350, 2, 450, "450", ""}});
    // This profile has neither radii nor a chamfer, so there is no corner to point at.
    EXPECT_EQ(skv.CountEntities(-1, CSkavraEntity::ROLE_LEADER_LINE), 0);

    // A plain drawing: values alone, the widths from D, no element width.
    Drawing plain;
    g.DimGuardWallBase(&plain, FALSE, FALSE, TRUE);
    // The last two arguments switch the left and the right height chain, so FALSE, TRUE leaves the
    // right one. The top chain is drawn either way.
    ExpectDims(plain, {{"RIGHT", 450, 0, 0, 205, "205", ""},
                       {"RIGHT", 450, 205, 0, 175, "175", ""},
                       {"RIGHT", 450, 380, 0, 970, "970", ""},
                       {"RIGHT", 450, 0, 1, 1350, "1,350", ""},
                       {"TOP", 30, 1350, 0, 0, "0", ""},
                       {"TOP", 30, 1350, 0, 0, "0", ""},
                       {"TOP", 30, 1350, 0, 230, "230", ""},
                       {"TOP", 260, 1350, 0, 70, "70", ""},
                       {"TOP", 330, 1350, 0, 120, "120", ""},
                       {"TOP", 30, 1350, 1, 420, "420", ""}});
    WriteSketch(g, "guard_fence");
}

TEST(GuardWallDim, TotalsNeedTwoPositiveParts)
{
    // bInput selects the input sketch with the names of the sizes; FALSE gives the plain drawing
    // with values alone.
    struct Case {
        double h1, h2, h3, w3;
        BOOL bInput;
        std::vector<Want> want;
    };
    // In the first case 300 and 500 are two positive heights and earn a total, while the single
    // width of 2000 does not. A size of 0 still has a dimension of its own.
    const std::vector<Case> cases = {
        // Both heights chains dimension the 0 and the total 800 is drawn.
        {300, 0, 500, 2000, FALSE,
         {{"LEFT", 0, 0, 0, 300, "300", ""},
          {"LEFT", 0, 300, 0, 0, "0", ""},
          {"LEFT", 0, 300, 0, 500, "500", ""},
          {"LEFT", 0, 0, 1, 800, "800", ""},
          {"RIGHT", 2000, 0, 0, 300, "300", ""},
          {"RIGHT", 2000, 300, 0, 0, "0", ""},
          {"RIGHT", 2000, 300, 0, 500, "500", ""},
          {"RIGHT", 2000, 0, 1, 800, "800", ""},
          {"TOP", 0, 800, 0, 0, "0", ""},
          {"TOP", 0, 800, 0, 0, "0", ""},
          {"TOP", 0, 800, 0, 2000, "2,000", ""},
          {"TOP", 2000, 800, 0, 0, "0", ""},
          {"TOP", 2000, 800, 0, 0, "0", ""}}},
        // One height and one width: no totals; the sketch's element width
        // goes to tier 1.
        {0, 0, 500, 1234.5, TRUE,
         {{"LEFT", 0, 0, 0, 0, "H1", "0"},
          {"LEFT", 0, 0, 0, 0, "H2", "0"},
          {"LEFT", 0, 0, 0, 500, "H3", "500"},
          {"RIGHT", 1234.5, 0, 0, 0, "H1", "0"},
          {"RIGHT", 1234.5, 0, 0, 0, "H2", "0"},
          {"RIGHT", 1234.5, 0, 0, 500, "H3", "500"},
          {"TOP", 0, 500, 0, 0, "D", "0"},
          {"TOP", 0, 500, 0, 0, "W1", "0"},
          {"TOP", 0, 500, 0, 0, "W2", "0"},
          {"TOP", 0, 500, 0, 1234.5, "W3", "1,234.5"},
          {"TOP", 1234.5, 500, 0, 0, "W4", "0"},
          {"TOP", 1234.5, 500, 0, 0, "W5", "0"},
          {"TOP", 0, 500, 1, 1500, "1,500", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h1);
        // Element is not used here, so the sizes left unset keep the value of a new CGuardWall,
        // which the expected "0" texts take to be 0.
        CGuardWall g;
        g.m_nType = 6;  // noise-wall footing, no corners
        // The sketch takes its overall width from this field, not from the sum of the widths: the
        // second case expects 1,500 over widths that add up to 1234.5.
        g.m_dWidthHDan = 1500;
        g.m_dW3 = c.w3;
        g.m_dH1 = c.h1;
        g.m_dH2 = c.h2;
        g.m_dH3 = c.h3;
        Drawing skv;
        g.DimGuardWallBase(&skv, c.bInput, TRUE, TRUE);
        ExpectDims(skv, c.want);
    }
}

TEST(GuardWallDim, CentralWallRadiusLeadersPointAtTheFilletMiddles)
{
    // W 125 105 150 105 125, H 155 175 1020, R1 100, R2 260, R 26.
    CGuardWall g;
    Element(g, 2, FALSE, TRUE, 610);
    // Running sums of the sizes: x goes 125, 230, 380, 485, 610 and y goes 155, 330, 1350. These
    // are the sharp corners, before any rounding.
    const CDPoint A(0, 0), B(0, 155), Cn(125, 330), Dn(230, 1350), E(380, 1350), F(485, 330), G(610, 155),
        Hn(610, 0);
    // In the order in which the leaders are expected: the left side from bottom to top, then the
    // right side from bottom to top. The middle point of each call is the corner being rounded.
    const CDPoint tips[6] = {FilletMiddle(A, B, Cn, 100),  FilletMiddle(B, Cn, Dn, 260), FilletMiddle(Cn, Dn, E, 26),
                             FilletMiddle(F, G, Hn, 100), FilletMiddle(G, F, E, 260),  FilletMiddle(Dn, E, F, 26)};
    // The inward break of the face at Cn and F: its fillet lies outside the
    // concrete, above the break.
    EXPECT_LT(tips[1].x, Cn.x);
    EXPECT_GT(tips[1].y, Cn.y);
    EXPECT_GT(tips[4].x, F.x);

    Drawing sketch;
    g.DimGuardWallBase(&sketch, TRUE, FALSE, FALSE);
    std::vector<Leader> l = Leaders(sketch);
    // The checks below index six leaders, so a wrong count has to stop the test here.
    ASSERT_EQ(l.size(), 6u);
    // Shelf lengths. The input sketch puts name and value on two lines beyond a shelf of 50 units,
    // the plain drawing a single text beyond one of 150.
    const double b5 = 5 * kScale, b15 = 15 * kScale;
    ExpectLeader(l[0], tips[0], false, b5, "R1", "100", 1e-6);
    ExpectLeader(l[1], tips[1], false, b5, "R2", "260", 1e-6);
    ExpectLeader(l[2], tips[2], false, b5, "R", "26", 1e-6);
    ExpectLeader(l[3], tips[3], true, b5, "R1", "100", 1e-6);
    ExpectLeader(l[4], tips[4], true, b5, "R2", "260", 1e-6);
    ExpectLeader(l[5], tips[5], true, b5, "R", "26", 1e-6);

    // The same points as the middles of the arcs of the rounded outline.
    CTwinVectorArray arr;
    g.GetTvGuardWallBase(arr, 1, 0);
    // The outline climbs the left side and comes down the right, so the arcs on the right appear
    // from top to bottom. The tips list them from bottom to top, hence 12, 10, 8.
    const int arcItem[6] = {2, 4, 6, 12, 10, 8};
    for (int i = 0; i < 6; ++i) {
        const CTwinVector& tv = arr[arcItem[i]];
        const CDPoint centre = ArcCentre(tv);
        const CDPoint chordMid = CDPoint(tv.m_v1.x + tv.m_v2.x, tv.m_v1.y + tv.m_v2.y) * 0.5;
        // From the centre through the middle of the chord, one radius out, lies the middle of the
        // arc. This holds because the arcs are shorter than half a circle.
        const CDPoint arcMid = centre + (chordMid - centre).Unit() * tv.m_v2.z;
        EXPECT_NEAR(arcMid.x, tips[i].x, 1e-6) << i;
        EXPECT_NEAR(arcMid.y, tips[i].y, 1e-6) << i;
    }

    Drawing plain;
    g.DimGuardWallBase(&plain, FALSE, TRUE, TRUE);
    // With both height chains switched on the same six leaders are expected; the chains do not
    // affect them.
    l = Leaders(plain);
    ASSERT_EQ(l.size(), 6u);
    ExpectLeader(l[0], tips[0], false, b15, "R=100", "", 1e-6);
    ExpectLeader(l[1], tips[1], false, b15, "R=260", "", 1e-6);
    ExpectLeader(l[2], tips[2], false, b15, "R=26", "", 1e-6);
    ExpectLeader(l[3], tips[3], true, b15, "R=100", "", 1e-6);
    ExpectLeader(l[4], tips[4], true, b15, "R=260", "", 1e-6);
    ExpectLeader(l[5], tips[5], true, b15, "R=26", "", 1e-6);
    WriteSketch(g, "central_wall");
}

TEST(GuardWallDim, LeaderConditions)
{
    struct Case {
        const char* what;
        double w1, w2, w4, w5, h1, h2;
        // Upper texts of the leaders in drawing order, the left side before the right.
        std::vector<std::string> uppers;
    };
    // R1 40, R2 60, R 0, C 0 on a profile with W3 300 and H3 500.
    const std::vector<Case> cases = {
        {"all faces", 100, 50, 50, 100, 200, 100, {"R1", "R2", "R1", "R2"}},
        {"no lower slope", 0, 50, 50, 0, 200, 100, {"R2", "R2"}},
        {"no foot height", 100, 50, 50, 100, 0, 100, {"R2", "R2"}},
        {"vertical upper faces", 100, 0, 0, 100, 200, 0, {"R1", "R2", "R1", "R2"}},
        {"straight sides", 0, 0, 0, 0, 200, 100, {}},
    };
    // A leader needs a break between two faces. With W1 = 0 the foot and the face above it are
    // both vertical, so R1 drops out. With H1 = 0 there is no foot face to round. With W2 = 0 and
    // H2 = 0 a level step meets a vertical face, and both breaks remain. With all side widths 0
    // the sides are straight and nothing is left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGuardWall g;
        g.m_nType = 1;
        g.m_dW1 = c.w1;
        g.m_dW2 = c.w2;
        g.m_dW3 = 300;
        g.m_dW4 = c.w4;
        g.m_dW5 = c.w5;
        g.m_dH1 = c.h1;
        g.m_dH2 = c.h2;
        g.m_dH3 = 500;
        g.m_dR1 = 40;
        g.m_dR2 = 60;
        Drawing skv;
        g.DimGuardWallBase(&skv, TRUE, FALSE, FALSE);
        std::vector<std::string> got;
        for (const Leader& l : Leaders(skv))
            got.push_back(l.upper);
        EXPECT_EQ(got, c.uppers);
    }
}

TEST(GuardWallDim, ChamferLeaders)
{
    // Guard fence with a 10 chamfer at the top: Cn (30, 380), Dn (30, 1350),
    // E (260, 1350), F (330, 380).
    CGuardWall g;
    Element(g, 1, FALSE, TRUE, 450);
    g.m_dC = 10;
    const CDPoint E(260, 1350), F(330, 380);
    const CDPoint left = (CDPoint(30, 1340) + CDPoint(40, 1350)) * 0.5;
    const CDPoint right = (CDPoint(250, 1350) + (E + (F - E).Unit() * 10)) * 0.5;

    Drawing sketch;
    g.DimGuardWallBase(&sketch, TRUE, FALSE, FALSE);
    std::vector<Leader> l = Leaders(sketch);
    ASSERT_EQ(l.size(), 2u);
    // The sketch's names stand in the row of the width chain's values
    // ("30" before the chain's start, "120" over W5): the texts go on along
    // their shoulders until they stand free, one row on the left, two on
    // the right.
    ExpectLeader(l[0], left, false, 5 * kScale, "C X C", "10X10", 1e-9, 1);
    ExpectLeader(l[1], right, true, 5 * kScale, "C X C", "10X10", 1e-9, 2);
    EXPECT_TRUE(NoTextsOverlap(sketch));

    Drawing plain;
    g.DimGuardWallBase(&plain, FALSE, FALSE, FALSE);
    l = Leaders(plain);
    ASSERT_EQ(l.size(), 2u);
    ExpectLeader(l[0], left, false, 15 * kScale, "10X10", "");
    ExpectLeader(l[1], right, true, 15 * kScale, "10X10", "");

    // A rounded top has radius leaders instead; a top without height has none.
    g.m_dR = 20;
    Drawing round;
    g.DimGuardWallBase(&round, FALSE, FALSE, FALSE);
    l = Leaders(round);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].upper, "R=20");
    g.m_dR = 0;
    g.m_dH3 = 0;
    Drawing flat;
    g.DimGuardWallBase(&flat, FALSE, FALSE, FALSE);
    EXPECT_EQ(flat.CountEntities(-1, CSkavraEntity::ROLE_LEADER_LINE), 0);
}

TEST(GuardWallDim, RecessChainsOnTheInnerSide)
{
    // Left rail curb with footway, width 1500: W 0 0 900 0 600, H 350 0 300,
    // recess W6 550, W7 300, H4 70, H5 200.
    CGuardWall g;
    Element(g, 7, TRUE, TRUE, 1500);
    Drawing skv;
    g.DimGuardWallBase(&skv, TRUE, FALSE, FALSE);
    // The widths add up to 900 + 600 = 1500, the same as the element width, so both totals read
    // alike on tiers 1 and 2. Tier -1 puts the recess chains inside the recess: H4 and H5 at x =
    // 550 + 90 = 640, W6 and W7 at y = 70 + 90 = 160.
    ExpectDims(skv, {{"TOP", 0, 650, 0, 0, "D", "0"},
                     {"TOP", 0, 650, 0, 0, "W1", "0"},
                     {"TOP", 0, 650, 0, 0, "W2", "0"},
                     {"TOP", 0, 650, 0, 900, "W3", "900"},
                     {"TOP", 900, 650, 0, 0, "W4", "0"},
                     {"TOP", 900, 650, 0, 600, "W5", "600"},
                     {"TOP", 0, 650, 1, 1500, "1,500", ""},
                     {"TOP", 0, 650, 2, 1500, "1,500", ""},
                     {"LEFT", 550, 0, -1, 70, "H4", "70"},
                     {"LEFT", 550, 70, -1, 200, "H5", "200"},
                     {"BOTTOM", 0, 70, -1, 550, "W6", "550"},
                     {"BOTTOM", 550, 70, -1, 300, "W7", "300"}});
    WriteSketch(g, "rail_curb_footway");

    // Any missing recess size leaves the recess undimensioned.
    for (double CGuardWall::*f : {&CGuardWall::m_dW6, &CGuardWall::m_dW7, &CGuardWall::m_dH4, &CGuardWall::m_dH5}) {
        // A new element for each size, so that exactly one of the four is 0 at a time.
        CGuardWall h;
    Element(h, 7, TRUE, TRUE, 1500);
        h.*f = 0;
        Drawing d;
        h.DimGuardWallBase(&d, TRUE, FALSE, FALSE);
        // The eight entries at the top remain; all four recess dimensions go, not just the one
        // whose size is 0.
        EXPECT_EQ(Dims(d).size(), 8u);
    }
}

TEST(GuardWallDim, FootwayPavementNoteSlopeAndThickness)
{
    // Left road footway 1500 wide: H3 77, T 20, slope -2 %, so the walking
    // surface runs from (0, 107) down to (1500, 77).
    CGuardWall g;
    Element(g, 4, FALSE, TRUE, 1500);
    ASSERT_EQ(g.m_dSlopePave, -0.02);
    Drawing skv;
    g.DimGuardWallBase(&skv, TRUE, TRUE, FALSE);
    ExpectDims(skv, {{"LEFT", 0, 0, 0, 0, "H1", "0"},
                     {"LEFT", 0, 0, 0, 0, "H2", "0"},
                     {"LEFT", 0, 0, 0, 77, "H3", "77"},
                     {"TOP", 0, 77, 0, 0, "D", "0"},
                     {"TOP", 0, 77, 0, 0, "W1", "0"},
                     {"TOP", 0, 77, 0, 0, "W2", "0"},
                     {"TOP", 0, 77, 0, 1500, "1,500", ""},
                     {"TOP", 1500, 77, 0, 0, "W4", "0"},
                     {"TOP", 1500, 77, 0, 0, "W5", "0"},
                     {"LEFT", 0, 107, 0, 20, "TP", "20"}});
    std::vector<Leader> l = Leaders(skv);
    ASSERT_EQ(l.size(), 1u);
    const CDPoint anchor(1125, 107 - 0.75 * 30 + 20);
    EXPECT_NEAR(l[0].tip.x, anchor.x, 1e-9);
    EXPECT_NEAR(l[0].tip.y, anchor.y, 1e-9);
    // The note's texts would meet the footway's width "1,500" over the
    // chain's line: the leg grows at 45 degrees until the shelf stands two
    // rows higher.
    const double leg = 10 * kScale * std::sqrt(0.5) + 2 * kRow;
    EXPECT_NEAR(l[0].knee.x, anchor.x - leg, 1e-9);
    EXPECT_NEAR(l[0].knee.y, anchor.y + leg, 1e-9);
    EXPECT_EQ(l[0].nAlign, CSkavraBase::ALIGN_RIGHT);
    EXPECT_TRUE(NoTextsOverlap(skv));
    EXPECT_GE(l[0].knee.x - l[0].xText, 25 * kScale);
    EXPECT_EQ(l[0].upper, std::string("포장 : 투수콘"));
    EXPECT_EQ(l[0].lower, "(T=20mm)");

    // The slope text over its arrow, reading along the falling surface.
    const CDPoint dir = CDPoint(1500, -30).Unit();
    const CDPoint mid(750, 92 + 20 + 20);
    int nSlope = 0;
    for (INT_PTR i = 0; i < skv.GetEntityCount(); ++i) {
        const CSkavraEntity& e = skv.GetEntity(i);
        if (e.m_nRole != CSkavraEntity::ROLE_DRAW)
            continue;
        ++nSlope;
        if (e.m_nKind == CSkavraEntity::ETT_TEXT) {
            EXPECT_EQ(Text(e), "-2.000%");
            EXPECT_NEAR(e.m_dAngle, dir.GetAngleDegree(), 1e-9);
        } else if (e.m_nKind == CSkavraEntity::ETT_LINE) {
            EXPECT_NEAR(e.m_pts[0].x, mid.x, 1e-9);
            EXPECT_NEAR(e.m_pts[0].y, mid.y, 1e-9);
            EXPECT_NEAR(CrossXy(e.m_pts[1] - e.m_pts[0], dir), 0, 1e-9);
        }
    }
    EXPECT_EQ(nSlope, 3);
    WriteSketch(g, "footway");

    // Right side, plain, T 0: the note still reads (T=0mm), a 0 thickness
    // is dimensioned at the right end of the surface.
    g.m_dThickPave = 0;
    g.m_nTypePave = 1;
    Drawing plain;
    g.DimGuardWallBase(&plain, FALSE, FALSE, TRUE);
    const std::vector<Dim> dims = Dims(plain);
    ASSERT_EQ(dims.size(), 9u);
    EXPECT_EQ(dims[5].upper, "1,500");  // W3 entry, after H1 to H3 and W1, W2
    EXPECT_EQ(dims[5].lower, "");
    EXPECT_NEAR(dims.back().a.x, 1500 + kStep, 1e-9);
    EXPECT_NEAR(dims.back().a.y, 77, 1e-9);
    EXPECT_EQ(dims.back().b.y, dims.back().a.y);
    EXPECT_EQ(dims.back().upper, "0");
    l = Leaders(plain);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0].tip.y, 107 - 0.75 * 30, 1e-9);
    EXPECT_GT(l[0].knee.x, l[0].tip.x);
    EXPECT_EQ(l[0].nAlign, CSkavraBase::ALIGN_LEFT);
    EXPECT_EQ(l[0].upper, std::string("포장 : 콘크리트"));
    EXPECT_EQ(l[0].lower, "(T=0mm)");
}

TEST(GuardWallDim, SlopeArrowKeepsItsTextUpright)
{
    struct Case {
        CDPoint dir;
        double textAngle;
        // TRUE when the text reads in the direction of the arrow, FALSE when it is turned by half
        // a turn.
        bool bAlong;
    };
    const double c30 = std::cos(ToRadian(30)), s30 = std::sin(ToRadian(30));
    // In these cases a direction that points left or straight up or down gets a turned text: (0,
    // 1) has the angle 90 and its text 270, and (0, -1) has 270 and its text 90.
    for (const Case& c : {Case{{1, 0}, 0, true}, Case{{c30, s30}, 30, true}, Case{{0, 1}, 270, false},
                          Case{{-1, 0}, 0, false}, Case{{-c30, -s30}, 30, false}, Case{{0, -1}, 90, false},
                          Case{{c30, -s30}, 330, true}}) {
        SCOPED_TRACE(c.textAngle);
        const CDPoint dir = c.dir;
        const CDPoint pos(100, 200);
        Drawing skv;
        // An entity already in the drawing. It must stay first, so the arrow's parts are expected
        // from index 1 on, as text, shaft and head.
        skv.LineTo(0, 0, 1, 0);
        CGuardWall::ArrowDirectionForSlope(&skv, pos, "2.000%", dir);
        ASSERT_EQ(skv.GetEntityCount(), 4);
        // The text is taken to be half its height wide per character: 6 characters of 12.5 units
        // make w = 75.
        const double s = kScale, w = 6 * 0.5 * kTextPaper * s;
        // n points to the upper side of the text. That is the left of the reading direction, and
        // so the right of dir when the text is turned.
        const CDPoint n = c.bAlong ? LeftNormal(dir) : RightNormal(dir);

        const CSkavraEntity& text = skv.GetEntity(1);
        ASSERT_EQ(text.m_nKind, CSkavraEntity::ETT_TEXT);
        EXPECT_EQ(Text(text), "2.000%");
        EXPECT_EQ(text.m_nAlignHorz, CSkavraBase::ALIGN_CENTER);
        // A turned angle can come out as 360, or just under it through rounding. The small
        // addition carries such values over the limit, so that they compare as 0.
        EXPECT_NEAR(std::fmod(text.m_dAngle + 1e-9, 360.0), c.textAngle, 1e-6);
        // The text is centred 10 + 37.5 = 47.5 units along the arrow and 10 units above the shaft.
        const CDPoint at = pos + dir * (s + w / 2) + n * s;
        EXPECT_NEAR(text.m_pts[0].x, at.x, 1e-9);
        EXPECT_NEAR(text.m_pts[0].y, at.y, 1e-9);

        const CSkavraEntity& shaft = skv.GetEntity(2);
        ASSERT_EQ(shaft.m_nKind, CSkavraEntity::ETT_LINE);
        // The shaft is 95 units long and so reaches 10 units past the text at either end.
        const CDPoint P = pos + dir * (2 * s + w);
        EXPECT_NEAR(shaft.m_pts[0].x, pos.x, 1e-9);
        EXPECT_NEAR(shaft.m_pts[1].x, P.x, 1e-9);
        EXPECT_NEAR(shaft.m_pts[1].y, P.y, 1e-9);
        const CSkavraEntity& head = skv.GetEntity(3);
        ASSERT_EQ(head.m_nKind, CSkavraEntity::ETT_SOLID);
        // The head is 30 units long and 10 wide. The fourth corner is the middle of its base,
        // where the shaft ends.
        const CDPoint corners[4] = {P + n * (0.5 * s), P + dir * (3 * s), P - n * (0.5 * s), P};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(head.m_pts[k].x, corners[k].x, 1e-9) << k;
            EXPECT_NEAR(head.m_pts[k].y, corners[k].y, 1e-9) << k;
        }
    }
}

TEST(GuardWallDim, ChildIsMergedIntoTheGivenDrawing)
{
    CGuardWall g;
    Element(g, 2, FALSE, TRUE, 610);
    // The same dimensions in an empty drawing, as the reference for what the merge must add.
    Drawing fresh;
    g.DimGuardWallBase(&fresh, TRUE, TRUE, TRUE);
    ASSERT_GT(fresh.GetEntityCount(), 0);

    // A drawing with a dimension of its own keeps it first, gets every
    // entity after it with group numbers of their own, and keeps its
    // settings.
    Drawing skv;
    skv.SetLayer("치수선", 3);
    skv.SetDirection("BOTTOM");
    skv.DimMoveTo(0, 0, 0);
    skv.DimLineTo(100, 0, "100");
    // The given drawing's own entities take the indices below nOwn, and those of the element
    // follow in the order of fresh.
    const INT_PTR nOwn = skv.GetEntityCount();
    const long nOwnGroup = skv.GetEntity(0).m_nGroup;
    g.DimGuardWallBase(&skv, TRUE, TRUE, TRUE);
    ASSERT_EQ(skv.GetEntityCount(), nOwn + fresh.GetEntityCount());
    // The chains of the element run in other directions, yet the direction set above must still be
    // in force afterwards.
    EXPECT_EQ(skv.GetDirection(), "BOTTOM");
    for (INT_PTR i = 0; i < fresh.GetEntityCount(); ++i) {
        const CSkavraEntity &e = skv.GetEntity(nOwn + i), &f = fresh.GetEntity(i);
        EXPECT_EQ(e.m_nKind, f.m_nKind);
        EXPECT_EQ(e.m_sText, f.m_sText);
        ASSERT_EQ(e.m_pts.size(), f.m_pts.size());
        EXPECT_EQ(e.m_pts[0].x, f.m_pts[0].x);
        EXPECT_EQ(e.m_pts[0].y, f.m_pts[0].y);
        // Merged entities take the current layer and colour of the given drawing, so these are
        // compared with "치수선" and 3, not with the values in fresh.
        EXPECT_EQ(e.m_sLayer, "치수선");
        EXPECT_EQ(e.m_nColor, 3);
        // Group number 0 is left out of the check; the other groups must not be confused with the
        // dimension drawn beforehand, or Dims would mix their lines and texts.
        if (f.m_nGroup != 0) {
            EXPECT_NE(e.m_nGroup, nOwnGroup);
        }
        if (e.m_nKind == CSkavraEntity::ETT_TEXT) {
            EXPECT_EQ(e.m_dHeight, kTextPaper * kScale);
        }
    }

    // No drawing: nothing happens.
    g.DimGuardWallBase(nullptr, TRUE, TRUE, TRUE);
    g.DimGuardWall(nullptr, nullptr, 0, TRUE, TRUE, TRUE);
    CGuardWall::ArrowDirectionForSlope(nullptr, CDPoint(0, 0), "x", CDPoint(1, 0));
}

TEST(GuardWallDim, ValuesBeyondReasonStillGiveABoundedDrawing)
{
    const double nan = std::nan("");
    // Type 2 has the radius leaders and type 4 the pavement note and the slope arrow, so the
    // values reach both kinds of drawing.
    for (long nType : {2L, 4L}) {
        for (double v : {nan, 1e300, -1e300}) {
            SCOPED_TRACE(v);
            CGuardWall g;
            Element(g, nType, FALSE, TRUE, 1500);
            // Set after Element, which would otherwise fill in its defaults over them.
            g.m_dW1 = v;
            g.m_dH2 = v;
            g.m_dR2 = v;
            g.m_dThickPave = v;
            g.m_dSlopePave = v;
            g.m_dW6 = g.m_dW7 = g.m_dH4 = g.m_dH5 = v;
            Drawing skv;
            g.DimGuardWallBase(&skv, TRUE, TRUE, TRUE);
            // No positions are checked, just that something is drawn, that the number of entities
            // stays below 1000 and that an SVG text results. GetSvg leaves out entities whose
            // coordinates are not finite.
            EXPECT_GT(skv.GetEntityCount(), 0);
            EXPECT_LT(skv.GetEntityCount(), 1000);
            EXPECT_FALSE(skv.GetSvg().empty());
        }
    }
}

TEST(GuardWallDim, SeatedOnTheSlab)
{
    using namespace slab;
    SlabBridge bridge;
    const double sta = bridge.Mid();
    // Left edge of the fixture's elements at -6000: 450 | 4800 | 1000 | 4300 | 450.
    const double node[] = {-6000, -5550, -750, 250, 4550};

    struct Case {
        const char* what;
        CGuardWall* g;
        long nHDan;
        double dx, dy;  // expected move of the base drawing
    };
    CGuardWall fence, right, dike, trough;
    Element(fence, 1, FALSE, TRUE, 450);
    Element(right, 1, FALSE, FALSE, 420);
    Element(dike, 9, FALSE, TRUE, 250);
    Element(trough, 9, TRUE, TRUE, 1000);
    // The top of the dike is to stand 150 above the slab, so its base lies the rest of the height,
    // hDike - 150, below the surface.
    const double hDike = dike.GetHeight();
    const std::vector<Case> cases = {
        // The left edge rises to the right: the base on the right foot.
        {"left fence", &fence, 0, node[0], SurfaceY(sta, node[0] + 450)},
        // The right edge falls to the right: the base on the left foot.
        {"right fence", &right, 4, node[4], SurfaceY(sta, node[4])},
        // A road dike stands 150 above its slab node, whatever the slab under it.
        {"road dike", &dike, 1, node[1], SurfaceY(sta, node[1]) - (hDike - 150)},
        // The rail trough with footway shares the code but sits on the slab,
        // here on its right foot.
        {"rail trough", &trough, 2, node[2], SurfaceY(sta, node[2] + 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tells DimGuardWall at which element of the slab it stands; the expected move in x is the
        // left end of that element.
        c.g->m_nNumberHDan = c.nHDan;
        Drawing base, seated;
        c.g->DimGuardWallBase(&base, TRUE, TRUE, TRUE);
        c.g->DimGuardWall(&seated, &bridge.p, sta, TRUE, TRUE, TRUE);
        // The entities are paired by index, so both drawings need the same number of them.
        ASSERT_EQ(seated.GetEntityCount(), base.GetEntityCount());
        for (INT_PTR i = 0; i < base.GetEntityCount(); ++i) {
            const CSkavraEntity &e = seated.GetEntity(i), &f = base.GetEntity(i);
            ASSERT_EQ(e.m_pts.size(), f.m_pts.size());
            for (size_t k = 0; k < e.m_pts.size(); ++k) {
                // Every point must move by the same amounts: seating shifts the drawing without
                // turning or scaling it.
                EXPECT_NEAR(e.m_pts[k].x, f.m_pts[k].x + c.dx, 1e-6) << i;
                EXPECT_NEAR(e.m_pts[k].y, f.m_pts[k].y + c.dy, 1e-6) << i;
            }
        }
        // Without a model the drawing stays at the origin.
        Drawing origin;
        c.g->DimGuardWall(&origin, nullptr, sta, TRUE, TRUE, TRUE);
        ASSERT_EQ(origin.GetEntityCount(), base.GetEntityCount());
        EXPECT_EQ(origin.GetEntity(0).m_pts[0].x, base.GetEntity(0).m_pts[0].x);
        EXPECT_EQ(origin.GetEntity(0).m_pts[0].y, base.GetEntity(0).m_pts[0].y);
    }
}

TEST(GuardWallDim, FootwayTextsStandClearOfEachOther)
{
    // The default footways: the road's 2000 wide (a 20 pavement), the
    // railway's 1000 (a 50 pavement). Where the note and the slope symbol
    // are first put, the road's note meets the top chain's "2,000" (and its
    // "(T=20mm)" the slope text under it); the railway's slope text meets
    // the top chain's "1,000". The road's note rises two rows, its leg
    // growing at 45 degrees; the railway's slope symbol rises two rows, its
    // arrow under its text.
    struct Case {
        const char* name;
        BOOL bRail, bLeft, bInput;
        double dWidth;
        int nNoteRows, nSlopeRows;
    };
    const Case cases[] = {
        {"road_left", FALSE, TRUE, TRUE, 2000, 2, 0},   {"road_left_plain", FALSE, TRUE, FALSE, 2000, 2, 0},
        {"road_right", FALSE, FALSE, TRUE, 2000, 2, 0}, {"road_right_plain", FALSE, FALSE, FALSE, 2000, 2, 0},
        {"rail_left", TRUE, TRUE, TRUE, 1000, 0, 2},    {"rail_left_plain", TRUE, TRUE, FALSE, 1000, 0, 2},
        {"rail_right", TRUE, FALSE, TRUE, 1000, 0, 2},  {"rail_right_plain", TRUE, FALSE, FALSE, 1000, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGuardWall g;
        Element(g, 4, c.bRail, c.bLeft, c.dWidth);
        Drawing skv;
        g.DimGuardWallBase(&skv, c.bInput, c.bLeft, !c.bLeft);
        EXPECT_TRUE(NoTextsOverlap(skv));

        CTwinVectorArray arr;
        g.GetTvGuardWallBase(arr, 0, 0);
        const CTwinVector& walk = arr[7];
        const CDPoint xy1(walk.m_v1.x, walk.m_v1.y), xy2(walk.m_v2.x, walk.m_v2.y);
        const double T = g.m_dThickPave;

        // The note's arrow still points at the pavement, its leg at 45
        // degrees towards the texts' side.
        const std::vector<Leader> l = Leaders(skv);
        ASSERT_EQ(l.size(), 1u);
        const CDPoint anchor = xy1 + (xy2 - xy1) * 0.75 + CDPoint(0, T);
        EXPECT_NEAR(l[0].tip.x, anchor.x, 1e-9);
        EXPECT_NEAR(l[0].tip.y, anchor.y, 1e-9);
        const double leg = 10 * kScale * std::sqrt(0.5) + c.nNoteRows * kRow;
        EXPECT_NEAR(l[0].knee.x, anchor.x + (c.bLeft ? -leg : leg), 1e-9);
        EXPECT_NEAR(l[0].knee.y, anchor.y + leg, 1e-9);

        // The slope arrow starts over the middle of the surface at T + 20,
        // moved as its text moved: whole rows along the text's up.
        const CDPoint dir = walk.GetXyDir(FALSE);
        const double a = dir.GetAngleDegree();
        const CDPoint n = a < 90 || a > 270 ? LeftNormal(dir) : RightNormal(dir);
        const CDPoint start = walk.GetXyMid() + CDPoint(0, T + 20) + n * (c.nSlopeRows * kRow);
        int nParts = 0;
        for (INT_PTR i = 0; i < skv.GetEntityCount(); ++i) {
            const CSkavraEntity& e = skv.GetEntity(i);
            if (e.m_nRole != CSkavraEntity::ROLE_DRAW)
                continue;
            ++nParts;
            EXPECT_EQ(e.m_nGroup, 0);
            if (e.m_nKind == CSkavraEntity::ETT_LINE) {
                EXPECT_NEAR(e.m_pts[0].x, start.x, 1e-9);
                EXPECT_NEAR(e.m_pts[0].y, start.y, 1e-9);
                EXPECT_NEAR(CrossXy(e.m_pts[1] - e.m_pts[0], dir), 0, 1e-9);
            } else if (e.m_nKind == CSkavraEntity::ETT_TEXT) {
                // Over the arrow as ArrowDirectionForSlope puts it.
                const double w = e.GetTextWidth();
                const CDPoint at = start + dir * (kScale + w / 2) + n * kScale;
                EXPECT_NEAR(e.m_pts[0].x, at.x, 1e-9);
                EXPECT_NEAR(e.m_pts[0].y, at.y, 1e-9);
            }
        }
        EXPECT_EQ(nParts, 3);

        if (c.bInput) {
            const std::string path = std::string("guard_wall_dim_footway_") + c.name + ".svg";
            EXPECT_TRUE(skv.WriteSvg(path.c_str()));
            EXPECT_TRUE(RendersAsSvg(path));
        }
    }
}

TEST(GuardWallDim, NoTextLiesOnAnotherInAnyProfile)
{
    // Every element type of either kind on either side, with its default
    // profile, as an input sketch and as a plain drawing with the heights
    // of its own side.
    for (BOOL bRail : {FALSE, TRUE}) {
        for (long nType = 0; nType <= 9; ++nType) {
            for (BOOL bLeft : {TRUE, FALSE}) {
                CGuardWall g;
                // The widths of the default cross-section layouts where the
                // type has one; a railway's profile follows its width.
                double dWidth = bRail ? (nType == 6 ? 3400 : 1000) : 500;
                if (!bRail && nType == 1)
                    dWidth = 450;
                else if (!bRail && nType == 2)
                    dWidth = 610;
                else if (!bRail && nType == 4)
                    dWidth = 2000;
                else if (!bRail && nType == 5)
                    dWidth = 180;
                Element(g, nType, bRail, bLeft, dWidth);
                for (BOOL bInput : {TRUE, FALSE}) {
                    SCOPED_TRACE(std::string(bRail ? "rail" : "road") + " type " + std::to_string(nType) +
                                 (bLeft ? " left" : " right") + (bInput ? " sketch" : " plain"));
                    Drawing skv;
                    g.DimGuardWallBase(&skv, bInput, bLeft, !bLeft);
                    EXPECT_TRUE(NoTextsOverlap(skv));
                    // With the heights of both sides.
                    Drawing both;
                    g.DimGuardWallBase(&both, bInput, TRUE, TRUE);
                    EXPECT_TRUE(NoTextsOverlap(both));
                }
            }
        }
    }
}

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/GuardWall.h"
#include "model/SlabFixture.h"
#include "util/PointArray.h"

namespace {

constexpr double kDot = 10;
constexpr double kD = 0.72 * kDot;

struct Seg {
    CDPoint a, b;
};

// A line moved by c to the right of its direction.
Seg Offset(CDPoint a, CDPoint b, double c)
{
    const CDPoint u = (b - a) * (1 / (b - a).GetLength());
    const CDPoint n(u.y, -u.x);
    return {a + n * c, b + n * c};
}

// Where the lines through two segments meet.
CDPoint Meet(const Seg& s, const Seg& t)
{
    const CDPoint r = s.b - s.a, q = t.b - t.a, w = t.a - s.a;
    const double k = (w.x * q.y - w.y * q.x) / (r.x * q.y - r.y * q.x);
    return s.a + r * k;
}

// Point of a line at height y.
CDPoint AtY(const Seg& s, double y) { return s.a + (s.b - s.a) * ((y - s.a.y) / (s.b.y - s.a.y)); }

void ExpectXy(CDPoint got, CDPoint want, const char* what, size_t i)
{
    EXPECT_NEAR(got.x, want.x, 1e-6) << what << " " << i;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what << " " << i;
}

void ExpectPieces(const CTwinVectorArray& arr, INT_PTR first, const std::vector<Seg>& want)
{
    ASSERT_EQ(arr.GetSize(), first + static_cast<INT_PTR>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        const CTwinVector& tv = arr[first + static_cast<INT_PTR>(i)];
        ExpectXy(CDPoint(tv.m_v1.x, tv.m_v1.y), want[i].a, "piece start", i);
        ExpectXy(CDPoint(tv.m_v2.x, tv.m_v2.y), want[i].b, "piece end", i);
        EXPECT_EQ(tv.m_v1.z, 0);
        EXPECT_EQ(tv.m_v2.z, 0);
        EXPECT_TRUE(tv.m_sInfo.IsEmpty());
    }
}

void ExpectDots(const CDPointArray& arr, int first, const std::vector<CDPoint>& want)
{
    ASSERT_EQ(arr.GetSize(), first + static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i)
        ExpectXy(*arr.GetAt(first + static_cast<int>(i)), want[i], "dot", i);
}

// The reinforcement values a host starts a guard fence with.
void SetRebar(CGuardWall& g, double qty, double step)
{
    g.m_dCoverTop = g.m_dCoverLeft = g.m_dCoverRight = 50;
    g.m_dLenAnchor = 190;
    g.m_dLenHook = 200;
    g.m_dLenRebar1 = g.m_dLenRebar2 = -1;
    g.m_dQtyRebar1 = qty;
    g.m_dStepTie = step;
    g.m_dCtcRebar1 = -7;
}

// The default road guard fence of a deck with 80 of pavement.
void RoadFence(CGuardWall& g, bool bLeft)
{
    g.m_nType = 1;
    g.m_bLeftGuardFence = bLeft;
    g.SetDataDefaultGuardWall(80);
    SetRebar(g, 6, 2);
}

// A rail element of the given type with the deck width given.
void RailElement(CGuardWall& g, long nType, bool bLeft, double wd)
{
    g.m_bRail = TRUE;
    g.m_nType = nType;
    g.m_bLeftGuardFence = bLeft;
    g.m_dWidthHDan = wd;
    g.SetDataDefaultGuardWall(0);
    SetRebar(g, 3, nType == 2 ? 1 : 2);
    if (nType == 1)
        g.m_dLenRebar1 = 250;
}

CTwinVectorArray Outline(const CGuardWall& g)
{
    CTwinVectorArray arr;
    g.GetTvGuardWallBase(arr, 1, 0);
    return arr;
}

// One run of a generator on the element's outline at the origin into empty
// arrays.
struct BarRun {
    CTwinVectorArray bars;
    CDPointArray dots;
    BarRun(CGuardWall& g, bool bRailCurb = false)
    {
        const CTwinVectorArray outline = Outline(g);
        if (bRailCurb)
            g.GetTvRebarRailGuardFence(nullptr, outline, bars, dots, kDot);
        else
            g.GetTvRebarGuardFence(nullptr, outline, bars, dots, kDot);
    }
};

void ExpectLengths(const CGuardWall& g, double calc1, double calc2, double len1, double len2)
{
    EXPECT_NEAR(g.m_dLenRebarCalc1, calc1, 1e-9);
    EXPECT_NEAR(g.m_dLenRebarCalc2, calc2, 1e-9);
    EXPECT_NEAR(g.m_dLenRebar1, len1, 1e-9);
    EXPECT_NEAR(g.m_dLenRebar2, len2, 1e-9);
}

// Expected bars of the default left road guard fence (A (30, 0), faces
// 1 to 5 on x = 30, top at 1350, E (260, 1350), F (330, 380), G (450, 205),
// Hn (450, 0)), and the rows the two lowest and the equal spaces give.
struct LeftFence {
    Seg f9 = Offset(CDPoint(260, 1350), CDPoint(330, 380), 50);
    Seg f11 = Offset(CDPoint(330, 380), CDPoint(450, 205), 50);
    Seg f13 = Offset(CDPoint(450, 205), CDPoint(450, 0), 50);
    Seg top = Offset(CDPoint(30, 1350), CDPoint(260, 1350), 50);
    CDPoint K1 = Meet(f11, f13), K2 = Meet(f9, f11);
    CDPoint TL{80, 1300};
    CDPoint TR = Meet(top, f9);

    std::vector<Seg> Bars() const
    {
        const CDPoint tip = K1 + (K2 - K1) * (100 / (K2 - K1).GetLength());
        return {
            // left main bar
            {{280, -190}, {80, -190}},
            {{80, -190}, {80, 0}},
            {{80, 0}, {80, 205}},
            {{80, 205}, {80, 380}},
            {{80, 380}, TL},
            // cap
            {{80, 1200}, TL},
            {TL, TR},
            {TR, AtY(f9, 1200)},
            // right main bar
            {{600, -190}, {400, -190}},
            {{400, -190}, {400, 0}},
            {{400, 0}, K1},
            {K1, K2},
            {K2, TR},
            // short deck bar
            {{600, -190}, {400, -190}},
            {{400, -190}, {400, 0}},
            {{400, 0}, K1},
            {K1, tip},
        };
    }
};

}  // namespace

TEST(RebarGuardFence, DefaultLeftFence)
{
    CGuardWall g;
    RoadFence(g, true);
    const LeftFence f;
    BarRun run(g);
    const CTwinVectorArray& bars = run.bars;
    const CDPointArray& dots = run.dots;

    // The short bar's bends give the two lowest rows, and the entered -1
    // gives way to them.
    ExpectLengths(g, f.K1.y, f.K2.y - f.K1.y, f.K1.y, f.K2.y - f.K1.y);
    const double s = std::floor((1300 - f.K2.y) / 6 + 0.5);
    EXPECT_EQ(g.m_dCtcRebar1, s);

    std::vector<Seg> want = f.Bars();
    want.push_back({{80, f.K1.y}, f.K1});
    want.push_back({{80, f.K2.y}, f.K2});
    want.push_back({{80, f.K2.y + 2 * s}, AtY(f.f9, f.K2.y + 2 * s)});
    want.push_back({{80, f.K2.y + 4 * s}, AtY(f.f9, f.K2.y + 4 * s)});
    ExpectPieces(bars, 0, want);

    std::vector<CDPoint> points = {{80 + kD, f.K1.y}, f.K1 - CDPoint(kD, 0), {80 + kD, f.K2.y}, f.K2 - CDPoint(kD, 0)};
    for (int i = 1; i <= 5; ++i) {
        const double y = f.K2.y + i * s;
        points.push_back({80 + kD, y});
        points.push_back(AtY(f.f9, y) - CDPoint(kD, 0));
    }
    points.push_back(f.TL + CDPoint(kD, -kD));
    points.push_back(f.TR - CDPoint(kD, kD));
    ExpectDots(dots, 0, points);
}

TEST(RebarGuardFence, DefaultRightFence)
{
    // A (0, 0), B (0, 205), Cn (120, 380), Dn (190, 1350), E (420, 1350) and
    // the right side straight down x = 420; hooks point left.
    CGuardWall g;
    RoadFence(g, false);
    const Seg f1 = Offset(CDPoint(0, 0), CDPoint(0, 205), 50);
    const Seg f3 = Offset(CDPoint(0, 205), CDPoint(120, 380), 50);
    const Seg f5 = Offset(CDPoint(120, 380), CDPoint(190, 1350), 50);
    const Seg top = Offset(CDPoint(190, 1350), CDPoint(420, 1350), 50);
    const CDPoint K1 = Meet(f1, f3), K2 = Meet(f3, f5), TL = Meet(f5, top), TR(370, 1300);
    const CDPoint tip = K1 + (K2 - K1) * (100 / (K2 - K1).GetLength());

    BarRun run(g);
    const CTwinVectorArray& bars = run.bars;
    const CDPointArray& dots = run.dots;
    ExpectLengths(g, K1.y, K2.y - K1.y, K1.y, K2.y - K1.y);
    const double s = std::floor((TL.y - K2.y) / 6 + 0.5);
    EXPECT_EQ(g.m_dCtcRebar1, s);

    std::vector<Seg> want = {
        // left main bar
        {{-150, -190}, {50, -190}},
        {{50, -190}, {50, 0}},
        {{50, 0}, K1},
        {K1, K2},
        {K2, TL},
        // cap
        {AtY(f5, 1200), TL},
        {TL, TR},
        {TR, {370, 1200}},
        // right main bar
        {{170, -190}, {370, -190}},
        {{370, -190}, {370, 0}},
        {{370, 0}, {370, 205}},
        {{370, 205}, {370, 380}},
        {{370, 380}, TR},
        // short deck bar
        {{-150, -190}, {50, -190}},
        {{50, -190}, {50, 0}},
        {{50, 0}, K1},
        {K1, tip},
        // the two lowest ties
        {K1, {370, K1.y}},
        {K2, {370, K2.y}},
    };
    for (int i : {2, 4})
        want.push_back({AtY(f5, K2.y + i * s), {370, K2.y + i * s}});
    ExpectPieces(bars, 0, want);
    std::vector<CDPoint> points = {K1 + CDPoint(kD, 0), {370 - kD, K1.y}, K2 + CDPoint(kD, 0), {370 - kD, K2.y}};
    for (int i = 1; i <= 5; ++i) {
        const double y = K2.y + i * s;
        points.push_back(AtY(f5, y) + CDPoint(kD, 0));
        points.push_back({370 - kD, y});
    }
    points.push_back(TL + CDPoint(kD, -kD));
    points.push_back(TR - CDPoint(kD, kD));
    ExpectDots(dots, 0, points);
}

TEST(RebarGuardFence, EnteredLengthsMoveOnlyTheLowestRows)
{
    const LeftFence f;
    struct Case {
        double len1, len2;
        std::vector<double> drawn;  // heights of the lowest rows drawn
        double y2;                  // where the equal spaces start
    };
    for (const Case& c : {Case{100, 150, {100, 250}, 250}, Case{0, 150, {150}, 150}, Case{-1, 0, {f.K1.y}, f.K1.y},
                          Case{0, 0, {}, 0}}) {
        CGuardWall g;
        RoadFence(g, true);
        g.m_dLenRebar1 = c.len1;
        g.m_dLenRebar2 = c.len2;
        SCOPED_TRACE(testing::Message() << c.len1 << " " << c.len2);
        BarRun run(g);
        const CTwinVectorArray& bars = run.bars;
        const CDPointArray& dots = run.dots;

        // The bars and the computed lengths do not depend on the entries.
        ExpectLengths(g, f.K1.y, f.K2.y - f.K1.y, c.len1 < 0 ? f.K1.y : c.len1, c.len2);
        const double s = std::floor((1300 - c.y2) / 6 + 0.5);
        EXPECT_EQ(g.m_dCtcRebar1, s);

        std::vector<Seg> want = f.Bars();
        std::vector<CDPoint> points;
        // The right bar's point: on face 13, 11 or 9 by the height.
        const auto right = [&](double y) {
            return y <= f.K1.y ? AtY(f.f13, y) : y <= f.K2.y ? AtY(f.f11, y) : AtY(f.f9, y);
        };
        for (const double y : c.drawn) {
            const CDPoint r = right(y);
            want.push_back({{80, y}, r});
            points.push_back({80 + kD, y});
            points.push_back(r - CDPoint(kD, 0));
        }
        for (int i : {2, 4})
            want.push_back({{80, c.y2 + i * s}, right(c.y2 + i * s)});
        ExpectPieces(bars, 0, want);
        ASSERT_EQ(dots.GetSize(), static_cast<int>(points.size()) + 12);
        ExpectDots(dots, 0, [&] {
            std::vector<CDPoint> all = points;
            for (int i = 1; i <= 5; ++i) {
                const double y = c.y2 + i * s;
                all.push_back({80 + kD, y});
                all.push_back(right(y) - CDPoint(kD, 0));
            }
            all.push_back(f.TL + CDPoint(kD, -kD));
            all.push_back(f.TR - CDPoint(kD, kD));
            return all;
        }());
    }
}

TEST(RebarGuardFence, NoShortBarWithoutTwoBendsOnTheDeckSide)
{
    // A plain rectangle (no widths but the top) and the default fence
    // without its lowest face.
    for (const bool bNoLowest : {false, true}) {
        CGuardWall g;
        RoadFence(g, true);
        if (bNoLowest) {
            g.m_dH1 = 0;
        } else {
            g.m_dW3 = 420;
            g.m_dW4 = g.m_dW5 = 0;
        }
        BarRun run(g);
        const CTwinVectorArray& bars = run.bars;
        const CDPointArray& dots = run.dots;
        ExpectLengths(g, 150, 200, 150, 200);
        const double yTop = g.GetHeight() - 50;
        EXPECT_EQ(g.m_dCtcRebar1, std::floor((yTop - 350) / 6 + 0.5));

        // Main bars (a face of no height is not followed) and cap, then the
        // two lowest ties and two more.
        const INT_PTR nBars = bNoLowest ? 4 + 3 + 4 : 5 + 3 + 5;
        ASSERT_EQ(bars.GetSize(), nBars + 4) << bNoLowest;
        EXPECT_EQ(bars[nBars].m_v1.y, 150);
        EXPECT_EQ(bars[nBars + 1].m_v1.y, 350);
        EXPECT_EQ(bars[nBars].m_v1.x, 80);
        EXPECT_EQ(dots.GetSize(), 16);
        if (bNoLowest) {
            // The right bar stands on the sloping face 11, carried down to
            // the anchorage level.
            const Seg f11 = Offset(CDPoint(330, 175), CDPoint(450, 0), 50);
            ExpectXy(CDPoint(bars[8].m_v1.x, bars[8].m_v1.y), AtY(f11, -190), "leg", 8);
            ExpectXy(CDPoint(bars[8].m_v2.x, bars[8].m_v2.y), AtY(f11, 0), "leg", 8);
            ExpectXy(CDPoint(bars[nBars].m_v2.x, bars[nBars].m_v2.y), AtY(f11, 150), "tie", 0);
        } else {
            EXPECT_EQ(bars[nBars].m_v2.x, 400);
        }
    }
}

TEST(RebarGuardFence, GravelStopHasOnlyTheRowsOfEqualSpaces)
{
    for (const bool bLeft : {true, false}) {
        CGuardWall g;
        RailElement(g, 2, bLeft, 500);
        g.m_dLenRebar1 = 100;
        g.m_dLenRebar2 = 150;
        BarRun run(g);
        const CTwinVectorArray& bars = run.bars;
        const CDPointArray& dots = run.dots;
        ExpectLengths(g, 0, 0, 0, 0);
        EXPECT_EQ(g.m_dCtcRebar1, 83);  // 250 / 3 from the base

        const double h = bLeft ? 200 : -200;
        ExpectPieces(bars, 0,
                     {{{50 + h, -190}, {50, -190}},
                      {{50, -190}, {50, 0}},
                      {{50, 0}, {50, 250}},
                      {{50, 150}, {50, 250}},
                      {{50, 250}, {450, 250}},
                      {{450, 250}, {450, 150}},
                      {{450 + h, -190}, {450, -190}},
                      {{450, -190}, {450, 0}},
                      {{450, 0}, {450, 250}},
                      {{50, 83}, {450, 83}},
                      {{50, 166}, {450, 166}}});
        ExpectDots(dots, 0,
                   {{50 + kD, 83},
                    {450 - kD, 83},
                    {50 + kD, 166},
                    {450 - kD, 166},
                    {50 + kD, 250 - kD},
                    {450 - kD, 250 - kD}});
    }
}

TEST(RebarGuardFence, GravelStopOnAFallingSeatKeepsItsRows)
{
    // Seated where the slab falls to the right, the right foot of a left
    // element reaches 2 below the base: the base height is there, below the
    // right bar's base point on the chord. The row at the base height is
    // found on the right bar's leg and the rows start from it.
    CGuardWall g;
    RailElement(g, 2, true, 500);
    CTwinVectorArray outline = Outline(g);
    outline[13].m_v2.y = -2;
    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarGuardFence(nullptr, outline, bars, dots, kDot);
    EXPECT_EQ(g.m_dCtcRebar1, 84);  // 252 / 3
    ASSERT_EQ(bars.GetSize(), 11);
    // The hooks hang from the base height.
    EXPECT_NEAR(bars[6].m_v1.y, -192, 1e-9);
    EXPECT_NEAR(bars[9].m_v1.y, 82, 1e-9);
    EXPECT_NEAR(bars[10].m_v1.y, 166, 1e-9);
    EXPECT_EQ(dots.GetSize(), 6);
}

TEST(RebarGuardFence, SeatedOnTheSlab)
{
    slab::SlabBridge b;
    const double sta = b.Mid();
    CGuardWall g;
    RoadFence(g, true);
    g.m_nNumberHDan = 0;
    CTwinVectorArray outline;
    g.GetTvGuardWall(&b.p, outline, sta, CDPoint(0, 1), 1, 0, 0);
    const double yb = outline[13].m_v2.y;
    ASSERT_GT(yb, outline[1].m_v1.y);  // the deck rises towards the right foot

    auto face = [&](INT_PTR i) {
        return Offset(CDPoint(outline[i].m_v1.x, outline[i].m_v1.y), CDPoint(outline[i].m_v2.x, outline[i].m_v2.y), 50);
    };
    const CDPoint K1 = Meet(face(11), face(13)), K2 = Meet(face(9), face(11));
    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarGuardFence(nullptr, outline, bars, dots, kDot);
    EXPECT_NEAR(g.m_dLenRebar1, K1.y - yb, 1e-6);
    EXPECT_NEAR(g.m_dLenRebar2, K2.y - K1.y, 1e-6);
    ASSERT_EQ(bars.GetSize(), 21);
    for (INT_PTR i : {0, 8, 13})
        EXPECT_NEAR(bars[i].m_v1.y, yb - 190, 1e-6) << i;
    ExpectXy(CDPoint(bars[17].m_v2.x, bars[17].m_v2.y), K1, "row", 1);
    ExpectXy(CDPoint(bars[18].m_v2.x, bars[18].m_v2.y), K2, "row", 2);
}

TEST(RebarGuardFence, OneSpaceAndBelow)
{
    const LeftFence f;
    for (const double qty : {1.0, 0.5, std::numeric_limits<double>::quiet_NaN()}) {
        CGuardWall g;
        RoadFence(g, true);
        g.m_dQtyRebar1 = qty;
        BarRun run(g);
        const CTwinVectorArray& bars = run.bars;
        const CDPointArray& dots = run.dots;
        // Only the two lowest rows; one space spans the rest, less than one
        // leaves the spacing 0.
        EXPECT_EQ(g.m_dCtcRebar1, qty == 1.0 ? std::floor(1300 - f.K2.y + 0.5) : 0) << qty;
        EXPECT_EQ(bars.GetSize(), 19);
        EXPECT_EQ(dots.GetSize(), 4);
    }
}

TEST(RebarGuardFence, AppendsBehindWhatTheArraysHold)
{
    CGuardWall g;
    RoadFence(g, true);
    const CTwinVectorArray outline = Outline(g);
    CTwinVectorArray bars;
    CDPointArray dots;
    bars.Add(CTwinVector(CVector(1, 2, 3), CVector(4, 5, 6)));
    dots.Add(CDPoint(-1, -1));
    g.GetTvRebarGuardFence(nullptr, outline, bars, dots, kDot);
    const INT_PTR nBars = bars.GetSize() - 1;
    const int nDots = dots.GetSize() - 1;
    ASSERT_EQ(nBars, 21);
    ASSERT_EQ(nDots, 16);
    // A second run (the lengths now entered) appends the same again.
    g.GetTvRebarGuardFence(nullptr, outline, bars, dots, kDot);
    ASSERT_EQ(bars.GetSize(), 1 + 2 * nBars);
    ASSERT_EQ(dots.GetSize(), 1 + 2 * nDots);
    EXPECT_EQ(bars[0].m_v2.z, 6);
    ExpectXy(*dots.GetAt(0), CDPoint(-1, -1), "dot", 0);
    for (INT_PTR i = 1; i <= nBars; ++i) {
        const CTwinVector &a = bars[i], &b = bars[i + nBars];
        ExpectXy(CDPoint(b.m_v1.x, b.m_v1.y), CDPoint(a.m_v1.x, a.m_v1.y), "piece start", i);
        ExpectXy(CDPoint(b.m_v2.x, b.m_v2.y), CDPoint(a.m_v2.x, a.m_v2.y), "piece end", i);
    }
    for (int i = 1; i <= nDots; ++i)
        ExpectXy(*dots.GetAt(i + nDots), *dots.GetAt(i), "dot", i);
}

TEST(RebarGuardFence, OutlinesItCannotIndexOrMeasure)
{
    // Too few items: nothing appended, nothing written.
    CGuardWall g;
    RoadFence(g, true);
    CTwinVectorArray outline = Outline(g);
    CTwinVectorArray shortOutline;
    for (INT_PTR i = 0; i < 13; ++i)
        shortOutline.Add(outline[i]);
    g.m_dLenRebarCalc1 = g.m_dLenRebarCalc2 = 9;
    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarGuardFence(nullptr, shortOutline, bars, dots, kDot);
    g.GetTvRebarRailGuardFence(nullptr, shortOutline, bars, dots, kDot);
    EXPECT_EQ(bars.GetSize(), 0);
    EXPECT_EQ(dots.GetSize(), 0);
    EXPECT_EQ(g.m_dLenRebar1, -1);
    EXPECT_EQ(g.m_dLenRebarCalc1, 9);
    EXPECT_EQ(g.m_dCtcRebar1, -7);

    // An element of no height at all still gives finite bars.
    g.m_dH1 = g.m_dH2 = g.m_dH3 = 0;
    outline = Outline(g);
    g.GetTvRebarGuardFence(nullptr, outline, bars, dots, kDot);
    g.GetTvRebarRailGuardFence(nullptr, outline, bars, dots, kDot);
    EXPECT_GT(bars.GetSize(), 0);
    for (INT_PTR i = 0; i < bars.GetSize(); ++i)
        for (const double v : {bars[i].m_v1.x, bars[i].m_v1.y, bars[i].m_v2.x, bars[i].m_v2.y})
            EXPECT_TRUE(std::isfinite(v)) << i;
    for (int i = 0; i < dots.GetSize(); ++i)
        EXPECT_TRUE(std::isfinite(dots.GetAt(i)->x) && std::isfinite(dots.GetAt(i)->y)) << i;
}

// Rail curb, deck width 800: the outer side 900 high, a ledge of 50 at 600
// on the deck side.
TEST(RebarRailCurb, DefaultLeftAndRight)
{
    for (const bool bLeft : {true, false}) {
        CGuardWall g;
        RailElement(g, 1, bLeft, 800);
        g.m_dLenRebarCalc1 = g.m_dLenRebarCalc2 = 9;
        BarRun run(g, true);
        const CTwinVectorArray& bars = run.bars;
        const CDPointArray& dots = run.dots;
        // Nothing written back; a row every 250 down from the top.
        ExpectLengths(g, 9, 9, 250, -1);
        EXPECT_EQ(g.m_dCtcRebar1, -7);

        // The outer bar of a left element on the left, of a right one on
        // the right; the deck bar on the other side.
        const std::vector<Seg> outer =
            bLeft ? std::vector<Seg>{{{250, -190}, {50, -190}}, {{50, -190}, {50, 0}}, {{50, 0}, {50, 850}}}
                  : std::vector<Seg>{{{550, -190}, {750, -190}}, {{750, -190}, {750, 0}}, {{750, 0}, {750, 850}}};
        const std::vector<Seg> deck =
            bLeft
                ? std::vector<Seg>{{{950, -190}, {750, -190}},
                                   {{750, -190}, {750, 0}},
                                   {{750, 0}, {750, 550}},
                                   {{750, 550}, {600, 550}}}
                : std::vector<Seg>{
                      {{-150, -190}, {50, -190}}, {{50, -190}, {50, 0}}, {{50, 0}, {50, 550}}, {{50, 550}, {200, 550}}};
        // The cap's deck-side leg reaches 100 below the ledge.
        const std::vector<Seg> cap =
            bLeft ? std::vector<Seg>{{{50, 750}, {50, 850}}, {{50, 850}, {700, 850}}, {{700, 850}, {700, 450}}}
                  : std::vector<Seg>{{{100, 450}, {100, 850}}, {{100, 850}, {750, 850}}, {{750, 850}, {750, 750}}};
        std::vector<Seg> want = bLeft ? outer : deck;
        want.insert(want.end(), cap.begin(), cap.end());
        const std::vector<Seg>& right = bLeft ? deck : outer;
        want.insert(want.end(), right.begin(), right.end());
        want.push_back({{50, 350}, {750, 350}});  // row 2 of 3 tied
        ExpectPieces(bars, 0, want);

        // Corners, then rows at 600 (above the ledge: under the deck-side
        // corner), 350 and 100 (on the lowest deck face).
        const CDPoint TL = bLeft ? CDPoint(50, 850) : CDPoint(100, 850);
        const CDPoint TR = bLeft ? CDPoint(700, 850) : CDPoint(750, 850);
        const double xLeft = bLeft ? 50 : TL.x, xRight = bLeft ? TR.x : 750;
        ExpectDots(dots, 0,
                   {TL + CDPoint(kD, -kD),
                    TR - CDPoint(kD, kD),
                    {xLeft + kD, 600},
                    {xRight - kD, 600},
                    {50 + kD, 350},
                    {750 - kD, 350},
                    {50 + kD, 100},
                    {750 - kD, 100}});
    }
}

TEST(RebarRailCurb, RowsAndTies)
{
    struct Case {
        double qty, step, len;
        int rows;
        std::vector<double> tied;  // heights of the ties
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case{2.5, 2, 250, 3, {350}}, Case{0, 2, 250, 0, {}}, Case{0.2, 2, 250, 1, {}},
                          Case{3, 1, 250, 3, {600, 350, 100}}, Case{3, 3.7, 250, 3, {100}}, Case{3, 0.5, 250, 3, {}},
                          Case{3, 0, 250, 3, {}}, Case{3, nan, 250, 3, {}}, Case{nan, 2, 250, 0, {}},
                          Case{4, 2, -100, 4, {1050, 1250}}, Case{1e300, 1e300, 1, 1000, {}}}) {
        CGuardWall g;
        RailElement(g, 1, true, 800);
        g.m_dQtyRebar1 = c.qty;
        g.m_dStepTie = c.step;
        g.m_dLenRebar1 = c.len;
        BarRun run(g, true);
        const CTwinVectorArray& bars = run.bars;
        const CDPointArray& dots = run.dots;
        ASSERT_EQ(dots.GetSize(), 2 + 2 * c.rows) << c.qty << " " << c.step;
        ASSERT_EQ(bars.GetSize(), 10 + static_cast<INT_PTR>(c.tied.size())) << c.qty << " " << c.step;
        for (size_t i = 0; i < c.tied.size(); ++i)
            EXPECT_EQ(bars[10 + static_cast<INT_PTR>(i)].m_v1.y, c.tied[i]);
        for (int k = 1; k <= std::min(c.rows, 4); ++k) {
            const double y = 850 - k * c.len;
            // Above the ledge under the deck-side top corner, below it on
            // the lowest deck face; a negative length climbs above the top.
            const double xDeck = y > 550 ? 700 : 750;
            ExpectXy(*dots.GetAt(2 * k), CDPoint(50 + kD, y), "outer", k);
            ExpectXy(*dots.GetAt(2 * k + 1), CDPoint(xDeck - kD, y), "deck", k);
        }
        EXPECT_EQ(g.m_dLenRebar1, c.len);
    }
}

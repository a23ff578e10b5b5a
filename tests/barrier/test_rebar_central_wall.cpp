#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/GuardWall.h"
#include "model/SlabFixture.h"
#include "util/PointArray.h"

namespace {

// ---- plane geometry of the expectations, worked out here on its own ----

struct Seg {
    CDPoint a, b;
};

// The segment moved by c to the right of its direction.
Seg Offset(CDPoint a, CDPoint b, double c)
{
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const CDPoint n(dy / len * c, -dx / len * c);
    return {CDPoint(a.x + n.x, a.y + n.y), CDPoint(b.x + n.x, b.y + n.y)};
}

// Where the lines through the two segments cross.
CDPoint Meet(const Seg& p, const Seg& q)
{
    const double d1x = p.b.x - p.a.x, d1y = p.b.y - p.a.y;
    const double d2x = q.b.x - q.a.x, d2y = q.b.y - q.a.y;
    const double den = d1x * d2y - d1y * d2x;
    const double t = ((q.a.x - p.a.x) * d2y - (q.a.y - p.a.y) * d2x) / den;
    return CDPoint(p.a.x + t * d1x, p.a.y + t * d1y);
}

// The point of the segment's line at height y.
CDPoint AtY(const Seg& s, double y) { return Meet(s, {CDPoint(0, y), CDPoint(1, y)}); }

Seg Down(const Seg& s, double dy) { return {CDPoint(s.a.x, s.a.y - dy), CDPoint(s.b.x, s.b.y - dy)}; }

constexpr double kD = 7.2;  // 0.72 of the point size 10

struct Piece {
    CDPoint a, b;
};

CDPoint Start(const CTwinVector& tv) { return CDPoint(tv.m_v1.x, tv.m_v1.y); }
CDPoint End(const CTwinVector& tv) { return CDPoint(tv.m_v2.x, tv.m_v2.y); }
CDPoint DotAt(const CDPointArray& a, int i) { return *a.GetAt(i); }

void ExpectXy(CDPoint got, CDPoint want, double tol, const char* what, int i)
{
    EXPECT_NEAR(got.x, want.x, tol) << what << " " << i;
    EXPECT_NEAR(got.y, want.y, tol) << what << " " << i;
}

void ExpectPieces(const CTwinVectorArray& got, INT_PTR first, const std::vector<Piece>& want, double tol = 1e-9)
{
    ASSERT_EQ(got.GetSize(), first + static_cast<INT_PTR>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        const CTwinVector& tv = got[first + static_cast<INT_PTR>(i)];
        ExpectXy(Start(tv), want[i].a, tol, "piece start", static_cast<int>(i));
        ExpectXy(End(tv), want[i].b, tol, "piece end", static_cast<int>(i));
        EXPECT_EQ(tv.m_v1.z, 0);
        EXPECT_EQ(tv.m_v2.z, 0);
        EXPECT_TRUE(tv.m_sInfo.IsEmpty());
    }
}

void ExpectDots(const CDPointArray& got, int first, const std::vector<CDPoint>& want, double tol = 1e-9)
{
    ASSERT_EQ(got.GetSize(), first + static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i)
        ExpectXy(DotAt(got, first + static_cast<int>(i)), want[i], tol, "point", static_cast<int>(i));
}

// The covers, anchorage, hooks and rows both walls are tried with.
void SetRebar(CGuardWall& g, double qty)
{
    g.m_dCoverTop = g.m_dCoverLeft = g.m_dCoverRight = 50;
    g.m_dLenAnchor = 190;
    g.m_dLenHook = 200;
    g.m_dStepTie = 2;
    g.m_dLenRebar1 = g.m_dLenRebar2 = -1;
    g.m_dQtyRebar1 = qty;
}

// The default central walls on a deck paved 20 thick, with their rounded
// corners where the profile has them.
enum Wall { kFull, kHalfLeft, kHalfRight };

void MakeWall(CGuardWall& g, Wall w)
{
    g.m_nType = w == kFull ? 2 : 3;
    g.m_bLeftGuardFence = w == kHalfLeft;
    g.SetDataDefaultGuardWall(20);
    SetRebar(g, w == kFull ? 6 : 5);
}

// The generator of the element's type.
void RunWall(CGuardWall& g, const CTwinVectorArray& outline, CTwinVectorArray& bars, CDPointArray& dots,
             CKorvaneData* pBri = nullptr)
{
    if (g.m_nType == 2)
        g.GetTvRebarCenterGuard2(pBri, outline, bars, dots, 10);
    else
        g.GetTvRebarCenterGuardHalf(pBri, outline, bars, dots, 10);
}

CTwinVectorArray Outline(const CGuardWall& g)
{
    CTwinVectorArray arr;
    g.GetTvGuardWallBase(arr, 1, 0);
    return arr;
}

// The default full wall's bars: the profile corners are (0, 0), B (0, 95),
// Cn (125, 270), Dn (230, 1290), E (380, 1290), F (485, 270), G (610, 95),
// Hn (610, 0); every cover is 50.
struct WallBars {
    std::vector<Piece> pieces;
    std::vector<CDPoint> dots;
    double h1, h2, ctc;
};

WallBars ExpectedFullWall(double h1Entered)
{
    const Seg o1 = Offset({0, 0}, {0, 95}, 50), o3 = Offset({0, 95}, {125, 270}, 50);
    const Seg o5 = Offset({125, 270}, {230, 1290}, 50), o7 = Offset({230, 1290}, {380, 1290}, 50);
    const Seg o9 = Offset({380, 1290}, {485, 270}, 50), o11 = Offset({485, 270}, {610, 95}, 50);
    const Seg o13 = Offset({610, 95}, {610, 0}, 50);
    const CDPoint L1 = Meet(o5, o7), L2 = AtY(o5, -190), L3 = Meet(o5, Down(o7, 100));
    const CDPoint R1 = Meet(o9, o7), R2 = AtY(o9, -190), R3 = Meet(o9, Down(o7, 100));
    const CDPoint Al = Meet(o1, o3), Bl = Meet(o3, o9), Nl = Meet(o3, o5);
    const CDPoint Ar = Meet(o13, o11), Br = Meet(o11, o5);

    WallBars w;
    w.h2 = Nl.y - Al.y;
    w.h1 = h1Entered < 0 ? Al.y : h1Entered;
    w.pieces = {{L1, L2}, {L2, {L2.x - 200, -190}}, {L3, L1}, {L1, R1}, {R1, R3}, {R1, R2},
                {R2, {R2.x + 200, -190}}, {{-150, -190}, {50, -190}}, {{50, -190}, {50, 0}}, {{50, 0}, Al},
                {Al, Bl}, {{760, -190}, {560, -190}}, {{560, -190}, {560, 0}}, {{560, 0}, Ar}, {Ar, Br}};
    // Lower ties from the first lower bar met to the last one met.
    const double y1 = w.h1, y2 = w.h1 + w.h2;
    const CDPoint t1a = y1 <= Al.y ? CDPoint(50, y1) : AtY(o3, y1);
    const CDPoint t1b = y1 <= Ar.y ? CDPoint(560, y1) : AtY(o11, y1);
    const CDPoint t2a = AtY(o3, y2), t2b = AtY(o11, y2);
    w.pieces.push_back({t1a, t1b});
    w.pieces.push_back({t2a, t2b});
    w.dots = {{t1a.x + kD, y1}, {t1b.x - kD, y1}, {t2a.x + kD, y2}, {t2b.x - kD, y2}};
    w.ctc = std::floor((L1.y - y2) / 6 + 0.5);
    for (int j = 1; j <= 5; ++j) {
        const double y = y2 + j * w.ctc;
        const CDPoint a = AtY(o5, y), b = AtY(o9, y);
        if (j == 2 || j == 4)
            w.pieces.push_back({a, b});
        w.dots.push_back({a.x + kD, y});
        w.dots.push_back({b.x - kD, y});
    }
    w.dots.push_back({L1.x + kD, L1.y - kD});
    w.dots.push_back({R1.x - kD, R1.y - kD});
    return w;
}

// The default half wall at the deck's left edge: corners (0, 0), B (0, 95),
// Cn (0, 270), Dn (0, 1290), E (110, 1290), F (195, 270), G (320, 95),
// Hn (320, 0). Its mirror about x = 160 is the right element.
WallBars ExpectedLeftHalfWall()
{
    const Seg o5 = Offset({0, 270}, {0, 1290}, 50), o7 = Offset({0, 1290}, {110, 1290}, 50);
    const Seg o9 = Offset({110, 1290}, {195, 270}, 50), o11 = Offset({195, 270}, {320, 95}, 50);
    const Seg o13 = Offset({320, 95}, {320, 0}, 50);
    const CDPoint L1 = Meet(o5, o7), L2 = AtY(o5, -190), R1 = Meet(o9, o7), R2 = AtY(o9, -190);
    const CDPoint A = Meet(o13, o11), B = Meet(o11, o5), N = Meet(o11, o9);

    WallBars w;
    w.h1 = A.y;
    w.h2 = N.y - A.y;
    const double y2 = N.y;
    w.ctc = std::floor((L1.y - y2) / 5 + 0.5);
    const double yLast = y2 + 4 * w.ctc;
    const CDPoint tie2 = AtY(o9, y2), mid = AtY(o9, y2 + 2 * w.ctc), top = AtY(o9, yLast);
    w.pieces = {{{L1.x, yLast}, L2}, {L2, {250, -190}}, {R1, R2}, {{470, -190}, {270, -190}},
                {{270, -190}, {270, 0}}, {{270, 0}, A}, {A, B}, {tie2, {50, y2}}, {{50, mid.y}, mid}};
    w.dots = {{270 - kD, A.y}, {50 + kD, A.y}, {tie2.x - kD, y2}, {50 + kD, y2}};
    for (int j = 1; j <= 3; ++j) {
        const double y = y2 + j * w.ctc;
        w.dots.push_back({50 + kD, y});
        w.dots.push_back({AtY(o9, y).x - kD, y});
    }
    w.dots.push_back({top.x - kD, yLast});
    w.dots.push_back({R1.x - kD, R1.y - kD});
    return w;
}

// Every piece and point of a run with computed lengths, and what it wrote
// back.
void ExpectWallBars(const CGuardWall& g, const CTwinVectorArray& bars, const CDPointArray& dots, const WallBars& w)
{
    ExpectPieces(bars, 0, w.pieces);
    ExpectDots(dots, 0, w.dots);
    EXPECT_NEAR(g.m_dLenRebarCalc1, w.h1, 1e-9);
    EXPECT_NEAR(g.m_dLenRebarCalc2, w.h2, 1e-9);
    EXPECT_EQ(g.m_dLenRebar1, g.m_dLenRebarCalc1);
    EXPECT_EQ(g.m_dLenRebar2, g.m_dLenRebarCalc2);
    EXPECT_EQ(g.m_dCtcRebar1, w.ctc);
}

}  // namespace

TEST(RebarCentralWall, FullWallBarsAndWriteBack)
{
    for (const BOOL bLeft : {FALSE, TRUE}) {  // the full wall has no deck side
        CGuardWall g;
        MakeWall(g, kFull);
        g.m_bLeftGuardFence = bLeft;
        const CTwinVectorArray outline = Outline(g);
        CTwinVectorArray bars;
        CDPointArray dots;
        g.GetTvRebarCenterGuard2(nullptr, outline, bars, dots, 10);

        ExpectWallBars(g, bars, dots, ExpectedFullWall(-1));

        // The worked figures of the default wall.
        const double t = 1e-3;
        ExpectXy(Start(bars[0]), {275.117, 1240}, t, "L1", 0);
        ExpectXy(End(bars[0]), {127.911, -190}, t, "L2", 0);
        ExpectXy(Start(bars[5]), {334.883, 1240}, t, "R1", 0);
        ExpectXy(End(bars[5]), {482.089, -190}, t, "R2", 0);
        ExpectXy(Start(bars[2]), {264.823, 1140}, t, "L3", 0);
        ExpectXy(End(bars[10]), {403.460, 573.821}, t, "left lower bar", 0);
        EXPECT_NEAR(g.m_dLenRebar1, 78.977, t);
        EXPECT_NEAR(g.m_dLenRebar2, 172.734, t);
        EXPECT_EQ(g.m_dCtcRebar1, 165);
        const double tieY[] = {78.977, 251.711, 581.711, 911.711};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(bars[15 + i].m_v1.y, tieY[i], t) << i;
        ExpectXy(DotAt(dots, 14), {282.317, 1232.8}, t, "corner", 0);
        ExpectXy(DotAt(dots, 15), {327.683, 1232.8}, t, "corner", 1);
    }
}

TEST(RebarCentralWall, FullWallEnteredLengthsOverrideComputed)
{
    // An entered first length moves the lower ties; the computed heights are
    // still recorded.
    struct Case {
        double entered1;
        double tieY;  // first lower tie
    };
    for (const Case c : {Case{100, 100}, Case{0, 0}}) {
        CGuardWall g;
        MakeWall(g, kFull);
        g.m_dLenRebar1 = c.entered1;
        CTwinVectorArray bars;
        CDPointArray dots;
        g.GetTvRebarCenterGuard2(nullptr, Outline(g), bars, dots, 10);
        const WallBars w = ExpectedFullWall(c.entered1);
        EXPECT_EQ(g.m_dLenRebar1, c.entered1);
        EXPECT_NEAR(g.m_dLenRebarCalc1, 78.977, 1e-3);
        EXPECT_NEAR(g.m_dLenRebar2, w.h2, 1e-9);
        EXPECT_EQ(g.m_dCtcRebar1, w.ctc);
        ExpectPieces(bars, 0, w.pieces, 1e-6);
        ExpectDots(dots, 0, w.dots, 1e-6);
        EXPECT_NEAR(bars[15].m_v1.y, c.tieY, 1e-9);
    }

    // A second run keeps the replaced lengths and recomputes the rest anew.
    CGuardWall g;
    MakeWall(g, kFull);
    CTwinVectorArray bars, again;
    CDPointArray dots, dotsAgain;
    g.GetTvRebarCenterGuard2(nullptr, Outline(g), bars, dots, 10);
    g.m_dLenRebarCalc1 = g.m_dLenRebarCalc2 = 5;
    g.GetTvRebarCenterGuard2(nullptr, Outline(g), again, dotsAgain, 10);
    ExpectWallBars(g, again, dotsAgain, ExpectedFullWall(-1));
}

TEST(RebarCentralWall, FullWallTiesBySteppedLevels)
{
    // Ties on the counted upper levels (int)(s * step), s = 1 .. 9; the
    // points are drawn either way.
    struct Case {
        double step;
        std::vector<int> tied;  // upper levels 1 .. 5
    };
    for (const Case& c : {Case{2, {2, 4}}, Case{0.5, {1, 2, 3, 4}}, Case{0, {}}, Case{1, {1, 2, 3, 4, 5}}}) {
        CGuardWall g;
        MakeWall(g, kFull);
        g.m_dStepTie = c.step;
        CTwinVectorArray bars;
        CDPointArray dots;
        g.GetTvRebarCenterGuard2(nullptr, Outline(g), bars, dots, 10);
        EXPECT_EQ(dots.GetSize(), 16) << c.step;
        ASSERT_EQ(bars.GetSize(), 17 + static_cast<INT_PTR>(c.tied.size())) << c.step;
        for (size_t i = 0; i < c.tied.size(); ++i)
            EXPECT_NEAR(bars[17 + static_cast<INT_PTR>(i)].m_v1.y, 251.711 + c.tied[i] * 165, 1e-3) << c.step;
    }
}

TEST(RebarCentralWall, RowCountsAndMissedLevels)
{
    // One space: the spacing, but neither rows nor corner points; fewer
    // than one (or not a number): spacing 0 instead of a division by zero.
    struct Case {
        double qty;
        double ctc;
    };
    for (const Case c : {Case{1, 988}, Case{0.5, 0}, Case{-2, 0},
                         Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
        CGuardWall g;
        MakeWall(g, kFull);
        g.m_dQtyRebar1 = c.qty;
        CTwinVectorArray bars;
        CDPointArray dots;
        g.GetTvRebarCenterGuard2(nullptr, Outline(g), bars, dots, 10);
        EXPECT_EQ(g.m_dCtcRebar1, c.ctc) << c.qty;  // 1240 - 251.711
        EXPECT_EQ(bars.GetSize(), 17) << c.qty;
        EXPECT_EQ(dots.GetSize(), 4) << c.qty;

        CGuardWall h;
        MakeWall(h, kHalfLeft);
        h.m_dQtyRebar1 = c.qty;
        bars.RemoveAll();
        dots.RemoveAll();
        h.GetTvRebarCenterGuardHalf(nullptr, Outline(h), bars, dots, 10);
        EXPECT_EQ(h.m_dCtcRebar1, c.ctc) << c.qty;  // 1240 - 252.135
        EXPECT_EQ(bars.GetSize(), 8) << c.qty;
        EXPECT_EQ(dots.GetSize(), 4) << c.qty;
        // No last level: the outer leg keeps its full height.
        EXPECT_NEAR(bars[0].m_v1.y, 1240, 1e-9);
    }

    // A stored count beyond reason lays a bounded number of levels.
    CGuardWall g;
    MakeWall(g, kFull);
    g.m_dQtyRebar1 = 1e12;
    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarCenterGuard2(nullptr, Outline(g), bars, dots, 10);
    EXPECT_EQ(g.m_dCtcRebar1, 1);
    EXPECT_LE(dots.GetSize(), 4 + 2 * CGuardWall::nMaxQtyRebarSpace);

    // Lower ties that meet no lower bar: no upper levels, and the spacing
    // keeps what it held.
    for (const int half : {0, 1}) {
        CGuardWall w;
        MakeWall(w, half ? kHalfLeft : kFull);
        w.m_dLenRebar1 = 5000;
        w.m_dCtcRebar1 = 77;
        bars.RemoveAll();
        dots.RemoveAll();
        RunWall(w, Outline(w), bars, dots);
        EXPECT_EQ(w.m_dCtcRebar1, 77) << half;
        EXPECT_EQ(bars.GetSize(), half ? 7 : 15) << half;
        EXPECT_EQ(dots.GetSize(), 0) << half;
    }
}

TEST(RebarCentralWall, RightSideSuppliesHeightsTheLeftLacks)
{
    // A left side face without height gives no first height; both heights
    // then come from the right side, and the lower ties follow them.
    CGuardWall g;
    MakeWall(g, kFull);
    CTwinVectorArray outline = Outline(g);
    outline[1].m_v1 = outline[1].m_v2;
    CTwinVectorArray bars;
    CDPointArray dots;
    RunWall(g, outline, bars, dots);
    const WallBars w = ExpectedFullWall(-1);
    EXPECT_NEAR(g.m_dLenRebarCalc1, w.h1, 1e-9);
    EXPECT_NEAR(g.m_dLenRebarCalc2, w.h2, 1e-9);
    EXPECT_NEAR(bars[15].m_v1.y, outline[1].m_v1.y + w.h1, 1e-9);
}

TEST(RebarCentralWall, HalfWallAtTheLeftEdge)
{
    CGuardWall g;
    MakeWall(g, kHalfLeft);
    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarCenterGuardHalf(nullptr, Outline(g), bars, dots, 10);

    ExpectWallBars(g, bars, dots, ExpectedLeftHalfWall());

    // The worked figures of the default left half wall.
    const double t = 1e-3;
    ExpectXy(Start(bars[0]), {50, 1044.135}, t, "outer leg", 0);
    ExpectXy(End(bars[0]), {50, -190}, t, "outer leg", 1);
    ExpectXy(End(bars[1]), {250, -190}, t, "hook", 0);
    ExpectXy(Start(bars[3]), {470, -190}, t, "lower hook", 0);
    ExpectXy(End(bars[3]), {270, -190}, t, "lower hook", 1);
    EXPECT_EQ(g.m_dCtcRebar1, 198);
    EXPECT_NEAR(bars[7].m_v1.y, 252.135, t);
    EXPECT_NEAR(bars[8].m_v1.y, 648.135, t);
    ExpectXy(DotAt(dots, 10), {73.115, 1044.135}, t, "last", 0);
    ExpectXy(DotAt(dots, 11), {56.793, 1232.8}, t, "corner", 0);
}

TEST(RebarCentralWall, HalfWallAtTheRightEdgeMirrorsTheLeft)
{
    CGuardWall g;
    MakeWall(g, kHalfRight);
    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarCenterGuardHalf(nullptr, Outline(g), bars, dots, 10);

    const WallBars w = ExpectedLeftHalfWall();
    EXPECT_NEAR(g.m_dLenRebarCalc1, w.h1, 1e-9);
    EXPECT_NEAR(g.m_dLenRebarCalc2, w.h2, 1e-9);
    EXPECT_EQ(g.m_dCtcRebar1, w.ctc);
    const auto mirror = [](CDPoint p) { return CDPoint(320 - p.x, p.y); };
    const auto same = [](CDPoint a, CDPoint b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; };

    // Same bars and points, mirrored, in the right element's order.
    ASSERT_EQ(bars.GetSize(), static_cast<INT_PTR>(w.pieces.size()));
    for (INT_PTR i = 0; i < bars.GetSize(); ++i) {
        int found = 0;
        for (const Piece& p : w.pieces) {
            const CDPoint a = mirror(p.a), b = mirror(p.b);
            if ((same(Start(bars[i]), a) && same(End(bars[i]), b)) ||
                (same(Start(bars[i]), b) && same(End(bars[i]), a)))
                ++found;
        }
        EXPECT_EQ(found, 1) << i;
    }
    ASSERT_EQ(dots.GetSize(), static_cast<int>(w.dots.size()));
    for (int i = 0; i < dots.GetSize(); ++i) {
        int found = 0;
        for (const CDPoint& p : w.dots)
            found += same(DotAt(dots, i), mirror(p));
        EXPECT_EQ(found, 1) << i;
    }

    // The outer leg is the right one: cut back at the last level, hook to -x;
    // the deck-side lower bar hooks outwards to -x.
    const double yLast = w.pieces[0].a.y;
    ExpectXy(Start(bars[1]), {270, yLast}, 1e-9, "outer leg", 0);
    ExpectXy(End(bars[2]), {70, -190}, 1e-9, "outer hook", 0);
    ExpectXy(Start(bars[3]), {-150, -190}, 1e-9, "lower hook", 0);
    ExpectXy(Start(bars[0]), mirror(w.pieces[2].a), 1e-9, "deck leg", 0);
    // Level points from the deck side first; the last level's point and the
    // corner on the deck side.
    ExpectXy(DotAt(dots, 0), mirror(w.dots[0]), 1e-9, "level 1", 0);
    ExpectXy(DotAt(dots, 10), mirror(w.dots[10]), 1e-9, "last", 0);
    ExpectXy(DotAt(dots, 11), mirror(w.dots[11]), 1e-9, "corner", 0);
}

TEST(RebarCentralWall, AppendsAfterWhatTheArraysHold)
{
    for (const int half : {0, 1}) {
        CGuardWall g;
        MakeWall(g, half ? kHalfLeft : kFull);
        CTwinVectorArray bars;
        CDPointArray dots;
        bars.Add(CTwinVector(CVector(1, 2, 3), CVector(4, 1240, 6)));
        bars.Add(CTwinVector(CVector(7, 8, 9), CVector(10, 11, 12)));
        dots.Add(CDPoint(-1, -2));
        RunWall(g, Outline(g), bars, dots);
        const WallBars w = half ? ExpectedLeftHalfWall() : ExpectedFullWall(-1);
        ExpectPieces(bars, 2, w.pieces);
        ExpectDots(dots, 1, w.dots);
        EXPECT_EQ(bars[0].m_v1.z, 3);
        EXPECT_EQ(bars[0].m_v1.y, 2);
        EXPECT_EQ(bars[1].m_v2.z, 12);
        ExpectXy(DotAt(dots, 0), {-1, -2}, 0, "kept", 0);
    }
}

TEST(RebarCentralWall, AnchorageFromTheFootOnTheDeckSide)
{
    // Seated on a crossfall the two feet differ in height: the full wall and
    // the half wall of a right element anchor from the left foot, the half
    // wall of a left element from the right one.
    slab::SlabBridge b;
    const double sta = b.Mid();
    struct Case {
        long type;
        BOOL bLeft;
        bool fromRight;
    };
    for (const Case c : {Case{2, TRUE, false}, Case{3, TRUE, true}, Case{3, FALSE, false}}) {
        CGuardWall g;
        MakeWall(g, c.type == 2 ? kFull : c.bLeft ? kHalfLeft : kHalfRight);
        g.m_nNumberHDan = 0;
        CTwinVectorArray outline;
        g.GetTvGuardWall(&b.p, outline, sta, CDPoint(0, 1), 1, 0, 0);
        const double yL = outline[1].m_v1.y, yR = outline[13].m_v2.y;
        ASSERT_GT(std::fabs(yL - yR), 5);
        const double yA = (c.fromRight ? yR : yL) - 190;

        CTwinVectorArray bars;
        CDPointArray dots;
        RunWall(g, outline, bars, dots, &b.p);
        EXPECT_NEAR(bars[0].m_v2.y, yA, 1e-6) << c.type << c.bLeft;  // lower end of the first leg
        // Lower bars: hook at the anchorage level, leg up to the deck-side foot.
        const INT_PTR nLower = c.type == 2 ? 7 : 3;
        EXPECT_NEAR(bars[nLower].m_v1.y, yA, 1e-6);
        EXPECT_NEAR(bars[nLower + 1].m_v2.y, c.type == 2 || !c.fromRight ? yL : yR, 1e-6);
        if (c.type == 2) {
            EXPECT_NEAR(bars[12].m_v2.y, yR, 1e-6);  // the right lower leg up to its own foot
        }
        EXPECT_EQ(dots.GetSize(), c.type == 2 ? 16 : 12);
    }
}

TEST(RebarCentralWall, UnusableOutlinesAndDegenerateProfiles)
{
    // An outline without the indexed items: nothing drawn, nothing written.
    CTwinVectorArray shortArr;
    for (int i = 0; i < 13; ++i)
        shortArr.Add(CTwinVector());
    for (const int half : {0, 1}) {
        CGuardWall g;
        MakeWall(g, half ? kHalfLeft : kFull);
        g.m_dLenRebarCalc1 = 11;
        g.m_dCtcRebar1 = 22;
        CTwinVectorArray bars;
        CDPointArray dots;
        RunWall(g, shortArr, bars, dots);
        EXPECT_EQ(bars.GetSize(), 0);
        EXPECT_EQ(dots.GetSize(), 0);
        EXPECT_EQ(g.m_dLenRebarCalc1, 11);
        EXPECT_EQ(g.m_dLenRebar1, -1);
        EXPECT_EQ(g.m_dCtcRebar1, 22);
    }

    // Faces without height (no upper faces, or no profile at all): parallel
    // bar lines have no corner, yet every coordinate stays a number.
    for (const int profile : {0, 1}) {
        for (const int half : {0, 1}) {
            CGuardWall g;
            MakeWall(g, !half ? kFull : profile == 0 ? kHalfLeft : kHalfRight);
            if (profile == 0)
                g.m_dH3 = 0;
            else
                g.m_dW1 = g.m_dW2 = g.m_dW3 = g.m_dW4 = g.m_dW5 = g.m_dH1 = g.m_dH2 = g.m_dH3 = 0;
            CTwinVectorArray bars;
            CDPointArray dots;
            RunWall(g, Outline(g), bars, dots);
            EXPECT_GE(bars.GetSize(), half ? 7 : 15);
            for (INT_PTR i = 0; i < bars.GetSize(); ++i)
                for (const double v : {bars[i].m_v1.x, bars[i].m_v1.y, bars[i].m_v2.x, bars[i].m_v2.y})
                    EXPECT_TRUE(std::isfinite(v)) << profile << half << " " << i;
            for (int i = 0; i < dots.GetSize(); ++i)
                EXPECT_TRUE(std::isfinite(DotAt(dots, i).x) && std::isfinite(DotAt(dots, i).y));
            EXPECT_TRUE(std::isfinite(g.m_dLenRebar1) && std::isfinite(g.m_dLenRebar2));
            EXPECT_TRUE(std::isfinite(g.m_dCtcRebar1));
        }
    }
}

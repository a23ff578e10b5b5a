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
            {{280, -190}, {80, -190}}, {{80, -190}, {80, 0}}, {{80, 0}, {80, 205}}, {{80, 205}, {80, 380}},
            {{80, 380}, TL},                                                               // left main bar
            {{80, 1200}, TL}, {TL, TR}, {TR, AtY(f9, 1200)},                               // cap
            {{600, -190}, {400, -190}}, {{400, -190}, {400, 0}}, {{400, 0}, K1}, {K1, K2}, {K2, TR},  // right
            {{600, -190}, {400, -190}}, {{400, -190}, {400, 0}}, {{400, 0}, K1}, {K1, tip},         // short
        };
    }
};

}  // namespace

TEST(RebarGuardFence, DefaultLeftFence)
{
    CGuardWall g;
    RoadFence(g, true);
    const CTwinVectorArray outline = Outline(g);
    const LeftFence f;
    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarGuardFence(nullptr, outline, bars, dots, kDot);

    // The short bar's bends give the two lowest rows, and the entered -1
    // gives way to them.
    EXPECT_NEAR(g.m_dLenRebarCalc1, f.K1.y, 1e-9);
    EXPECT_NEAR(g.m_dLenRebarCalc2, f.K2.y - f.K1.y, 1e-9);
    EXPECT_EQ(g.m_dLenRebar1, g.m_dLenRebarCalc1);
    EXPECT_EQ(g.m_dLenRebar2, g.m_dLenRebarCalc2);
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
    const CTwinVectorArray outline = Outline(g);
    const Seg f1 = Offset(CDPoint(0, 0), CDPoint(0, 205), 50);
    const Seg f3 = Offset(CDPoint(0, 205), CDPoint(120, 380), 50);
    const Seg f5 = Offset(CDPoint(120, 380), CDPoint(190, 1350), 50);
    const Seg top = Offset(CDPoint(190, 1350), CDPoint(420, 1350), 50);
    const CDPoint K1 = Meet(f1, f3), K2 = Meet(f3, f5), TL = Meet(f5, top), TR(370, 1300);
    const CDPoint tip = K1 + (K2 - K1) * (100 / (K2 - K1).GetLength());

    CTwinVectorArray bars;
    CDPointArray dots;
    g.GetTvRebarGuardFence(nullptr, outline, bars, dots, kDot);
    EXPECT_NEAR(g.m_dLenRebar1, K1.y, 1e-9);
    EXPECT_NEAR(g.m_dLenRebar2, K2.y - K1.y, 1e-9);
    const double s = std::floor((TL.y - K2.y) / 6 + 0.5);
    EXPECT_EQ(g.m_dCtcRebar1, s);

    std::vector<Seg> want = {
        {{-150, -190}, {50, -190}}, {{50, -190}, {50, 0}}, {{50, 0}, K1}, {K1, K2}, {K2, TL},  // left main
        {AtY(f5, 1200), TL}, {TL, TR}, {TR, {370, 1200}},                                   // cap
        {{170, -190}, {370, -190}}, {{370, -190}, {370, 0}}, {{370, 0}, {370, 205}}, {{370, 205}, {370, 380}},
        {{370, 380}, TR},                                                                 // right main
        {{-150, -190}, {50, -190}}, {{50, -190}, {50, 0}}, {{50, 0}, K1}, {K1, tip},      // short
        {K1, {370, K1.y}}, {K2, {370, K2.y}},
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

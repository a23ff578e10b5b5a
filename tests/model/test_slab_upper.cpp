#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SlabFixture.h"
#include "model/GuardWall.h"

using namespace slab;

namespace {

const CDPoint kSq(0, 1);

struct Nodes {
    CDPoint xy[CKorvaneData::nMaxSlabNode];
};

Nodes Upper(const CKorvaneApp& p, double sta, CDPoint vAng)
{
    Nodes n;
    p.GetXySlabUpperAct(sta, vAng, n.xy);
    return n;
}

// The fixture's square nodes at every station of the tangent bridge.
const double kNodeX[] = {-6000, -5550, -750, 0, 250, 4550, 5000};

}  // namespace

TEST(SlabUpper, WidthsOfASquareSection)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    const double nominal[] = {450, 4800, 1000, 4300, 450};
    CDPoint vRate;
    for (long i = 0; i < 5; ++i) {
        EXPECT_EQ(p.GetLenHDanAct(sta, kSq, i, 0, vRate), nominal[i]) << i;
        EXPECT_EQ(vRate.x, 0);
        EXPECT_EQ(vRate.y, 1);
    }
    EXPECT_EQ(p.GetLenHDanActSum(sta, 3), 6250);
    EXPECT_EQ(p.GetLenHDanActSum(sta, 9), 11000);  // only the elements there are
    EXPECT_EQ(p.GetDisSlabFrCenToHDanLeft(sta, 2), -750);
    EXPECT_EQ(p.GetDisSlabFrCenToHDanLeft(sta, 0), -6000);

    // Two flagged elements share the missing 100 equally.
    p.SetLengthHDan(0, 1, 4700);
    p.SetHDanVariableLen(0, 1, TRUE);
    p.SetHDanVariableLen(0, 3, TRUE);
    EXPECT_NEAR(p.GetLenHDanAct(sta, kSq, 1), 4750, 1e-9);
    EXPECT_NEAR(p.GetLenHDanAct(sta, kSq, 3), 4350, 1e-9);
    EXPECT_EQ(p.GetLenHDanAct(sta, kSq, 2), 1000);
    // A flag beyond the element count names no element.
    p.SetHDanVariableLen(0, 7, TRUE);
    EXPECT_NEAR(p.GetLenHDanAct(sta, kSq, 1), 4750, 1e-9);
}

TEST(SlabUpper, WidthsAlongASkewLine)
{
    for (double sta0 : {kOnTangent, kOnCurve}) {
        SlabBridge b(sta0);
        CKorvaneApp& p = b.p;
        p.SetLengthHDan(0, 1, 4700);
        p.SetHDanVariableLen(0, 1, TRUE);
        p.SetHDanVariableLen(0, 3, TRUE);
        const double sta = b.Mid();
        const CDPoint vAng = Dir(60);
        const CDPoint P = Point(sta);
        const CDPoint D = Tangent(sta).Rotate(vAng);
        auto meet = [&](double off) { return P + D * (sta0 == kOnCurve ? MeetCurve(P, D, off) : MeetTangent(P, D, off)); };
        const double nominal[] = {450, 4700, 1000, 4300, 450};
        double xL = kLeft, S = 0;
        std::vector<double> rate;
        for (double w : nominal) {
            rate.push_back(w / (meet(xL + w) - meet(xL)).GetLength());
            S += w / rate.back();
            xL += w;
        }
        if (sta0 == kOnTangent) {
            EXPECT_NEAR(rate[0], std::sin(ToRadian(60)), 1e-12);
        }
        const double W = p.GetDisSlabRightAct(sta, vAng) - p.GetDisSlabLeftAct(sta, vAng);
        double sum = 0;
        for (long i = 0; i < 5; ++i) {
            CDPoint vRate;
            const double w = p.GetLenHDanAct(sta, vAng, i, 0, vRate);
            EXPECT_NEAR(p.GetRateHDanAct(sta, vAng, i), rate[i], 1e-9) << i;
            EXPECT_EQ(vRate.x, vAng.x);
            EXPECT_NEAR(vRate.y, rate[i], 1e-9);
            if (i == 1 || i == 3)
                EXPECT_NEAR(w, nominal[i] / rate[i] + (W - S) / 2, 1e-6) << i;
            else
                EXPECT_NEAR(w, Round(nominal[i] / rate[i], 3), 1e-9) << i;
            sum += w;
        }
        EXPECT_NEAR(sum, W, 0.002);
    }
}

TEST(SlabUpper, WidthsNearSquareAndOfNoWidth)
{
    SlabBridge b(kOnCurve);
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    // Within 0.00001 degree of square the skew is not measured.
    const CDPoint vNear = Dir(89.999995);
    CDPoint vRate;
    EXPECT_EQ(p.GetLenHDanAct(sta, vNear, 0, 0, vRate), Round(450 / vNear.y, 3));
    EXPECT_EQ(vRate.x, vNear.x);
    EXPECT_EQ(vRate.y, vNear.y);
    // An element of no width has the rate of a straight section.
    p.SetLengthHDan(0, 2, 0);
    p.SetHDanVariableLen(0, 1, TRUE);
    p.SetHDanVariableLen(0, 3, TRUE);
    const CDPoint vAng = Dir(50);
    EXPECT_EQ(p.GetRateHDanAct(sta, vAng, 2), vAng.y);
    EXPECT_EQ(p.GetLenHDanAct(sta, vAng, 2), 0);
    EXPECT_FALSE(std::isnan(p.GetLenHDanAct(sta, vAng, 1)));
}

TEST(SlabUpper, AutomaticVariableElements)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    // The base alignment runs through element 2: its neighbours take up
    // the width.
    EXPECT_EQ(p.GetNumHdanVariableLenAutoLeft(0), 1);
    EXPECT_EQ(p.GetNumHdanVariableLenAutoRight(0), 3);
    for (long i = 0; i < 5; ++i)
        EXPECT_EQ(p.IsVariableLenHdanAuto(0, i), (i == 1 || i == 3) ? 1 : 0) << i;
    p.SetLengthHDan(0, 1, 4600);  // 200 short: 100 to each
    const double sta = b.Mid();
    EXPECT_NEAR(p.GetLenHDanAct(sta, kSq, 1), 4700, 1e-9);
    EXPECT_NEAR(p.GetLenHDanAct(sta, kSq, 3), 4400, 1e-9);

    // Slab wholly right of the base alignment: no left element.
    b.SetSlabEdges(1000, 12000);
    EXPECT_EQ(p.GetNumHdanVariableLenAutoLeft(0), -1);
    EXPECT_EQ(p.GetNumHdanVariableLenAutoRight(0), 3);  // none reached: past the middle
    // Wholly left: no right element.
    b.SetSlabEdges(-12000, -1000);
    EXPECT_EQ(p.GetNumHdanVariableLenAutoRight(0), -1);
    EXPECT_EQ(p.GetNumHdanVariableLenAutoLeft(0), 2);
}

TEST(SlabUpper, OneElementNamedTwiceTakesBothShares)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    // A single element is both automatic elements: it spans the slab.
    b.SetElements({9000});
    EXPECT_EQ(p.GetNumHdanVariableLenAutoLeft(0), 0);
    EXPECT_EQ(p.GetNumHdanVariableLenAutoRight(0), 0);
    EXPECT_NEAR(p.GetLenHDanAct(sta, kSq, 0), 11000, 1e-9);
    // Two narrow elements that do not reach the base alignment from either
    // edge: the second one is named from both sides.
    b.SetElements({2000, 2000});
    EXPECT_EQ(p.GetNumHdanVariableLenAutoLeft(0), 1);
    EXPECT_EQ(p.GetNumHdanVariableLenAutoRight(0), 1);
    EXPECT_EQ(p.GetLenHDanAct(sta, kSq, 0), 2000);
    EXPECT_NEAR(p.GetLenHDanAct(sta, kSq, 1), 9000, 1e-9);
    // No elements: none.
    b.SetElements({});
    EXPECT_EQ(p.GetNumHdanVariableLenAutoLeft(0), -1);
    EXPECT_EQ(p.GetNumHdanVariableLenAutoRight(0), -1);
    EXPECT_EQ(p.GetQtyHDanAct(sta), 0);
}

TEST(SlabUpper, SplitElementAndNodeNumbers)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    EXPECT_EQ(p.IsSpliteHDanInput(sta), 2);
    EXPECT_EQ(p.GetQtyHDanAct(sta), 6);
    const long nodeOf[] = {0, 1, 2, 4, 5};
    for (long n = 0; n < 5; ++n)
        EXPECT_EQ(p.GetNumSlabNodeAct(sta, n), nodeOf[n]) << n;
    // An element boundary on the base alignment splits nothing.
    b.SetElements({450, 5550, 4550, 450});
    EXPECT_EQ(p.IsSpliteHDanInput(sta), -1);
    EXPECT_EQ(p.GetQtyHDanAct(sta), 4);
    EXPECT_EQ(p.GetNumSlabNodeAct(sta, 3), 3);
    // A slab wholly on one side splits nothing.
    b.SetSlabEdges(-11000, 0);
    b.SetElements({450, 10100, 450});
    EXPECT_EQ(p.IsSpliteHDanInput(sta), -1);
}

TEST(SlabUpper, SquareNodesFollowTheCrossfall)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    Nodes n = Upper(p, sta, kSq);
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(n.xy[i].x, kNodeX[i], 1e-9) << i;
        EXPECT_NEAR(n.xy[i].y, SurfaceY(sta, kNodeX[i]), 1e-6) << i;
    }
    for (int i = 7; i < CKorvaneData::nMaxSlabNode; ++i)
        EXPECT_TRUE(IsZeroXy(n.xy[i])) << i;

    // A level median: flat from -750 to 250 at the height of the base.
    p.SetLevelHDan(0, 2, TRUE);
    n = Upper(p, sta, kSq);
    const double y0 = SurfaceY(sta, 0);
    const double want[] = {y0 - 0.02 * 5250, y0 - 0.02 * 4800, y0, y0, y0, y0 - 0.03 * 4300, y0 - 0.03 * 4750};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(n.xy[i].y, want[i], 1e-6) << i;

    // Heights taken from the surface 3000 right of the base alignment.
    p.SetLevelHDan(0, 2, FALSE);
    p.SetDisBaseElevation(0, 3000);
    n = Upper(p, sta, kSq);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(n.xy[i].y, SurfaceY(sta, kNodeX[i]) + 0.03 * 3000, 1e-6) << i;
}

// A level left side and a falling right side: the part of the split element
// right of the base alignment takes the right crossfall.
TEST(SlabUpper, SplitElementTakesTheRightCrossfall)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    CLineInfoApp& set = *p.m_pLineInfoApp;
    set.RemoveAllPyungubae();
    set.AddPyungubae(0, 0, -0.03);
    CString msg;
    ASSERT_TRUE(set.SetDataIp(msg));
    const double sta = b.Mid();
    const Nodes n = Upper(p, sta, kSq);
    const double y0 = Elevation(sta) - kPave;
    const double want[] = {y0, y0, y0, y0, y0 - 7.5, y0 - 0.03 * 4550, y0 - 0.03 * 5000};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(n.xy[i].y, want[i], 1e-6) << i;
}

TEST(SlabUpper, SlabWhollyOnOneSide)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    const double el = Elevation(sta) - kPave;
    b.SetSlabEdges(1000, 12000);
    b.SetElements({11000});
    struct {
        BOOL bLevelToEdge;
        double dLevelRight;
        double node0;
    } right[] = {{TRUE, 0, el},          {FALSE, 0, el - 30},   {FALSE, 400, el - 18},
                 {FALSE, -100, el - 30}, {FALSE, 1000, el},     {FALSE, 1500, el}};
    for (auto& c : right) {
        p.SetLevelFrRoadCenterToEdge(0, c.bLevelToEdge);
        p.m_dDisLevelRight = c.dLevelRight;
        const Nodes n = Upper(p, sta, kSq);
        EXPECT_NEAR(n.xy[0].y, c.node0, 1e-6) << c.dLevelRight;
        // The pavement of the section starts on the slab edge.
        CDPoint pave[CKorvaneData::nMaxSlabNode];
        p.GetXyAsconActByStationWithoutRail(pave, sta);
        EXPECT_NEAR(pave[0].y, c.node0 - el, 1e-6) << c.dLevelRight;
        EXPECT_NEAR(n.xy[1].y, c.node0 - 0.03 * 11000, 1e-6);
        EXPECT_NEAR(p.GetElMaxSlabUpper(sta, kSq), c.node0, 1e-6);
        EXPECT_NEAR(p.GetElMinSlabUpper(sta, kSq), c.node0 - 330, 1e-6);
    }
    b.SetSlabEdges(-12000, -1000);
    p.SetLevelFrRoadCenterToEdge(0, FALSE);
    // The right edge lies 1000 left of the base: all of it but the level
    // distance (at most the whole gap) falls at 2 %.
    const struct {
        double dLevelLeft, node1;
    } left[] = {{200, el - 16}, {0, el - 20}, {-100, el - 20}, {1000, el}, {1500, el}};
    for (auto& c : left) {
        p.m_dDisLevelLeft = c.dLevelLeft;
        const Nodes n = Upper(p, sta, kSq);
        EXPECT_NEAR(n.xy[1].y, c.node1, 1e-6) << c.dLevelLeft;
        EXPECT_NEAR(n.xy[0].y, c.node1 - 220, 1e-6) << c.dLevelLeft;
    }
    p.SetLevelFrRoadCenterToEdge(0, TRUE);
    Nodes n = Upper(p, sta, kSq);
    EXPECT_NEAR(n.xy[1].y, el, 1e-6);
}

TEST(SlabUpper, SkewNodesAreSquareSectionsThroughTheirPoints)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    const double a = ToRadian(60);
    const Nodes n = Upper(p, sta, Dir(60));
    EXPECT_EQ(p.GetQtyHDanAct(sta), 6);
    EXPECT_EQ(n.xy[0].x, Round(kLeft / std::sin(a), 3));
    for (int i = 0; i < 7; ++i) {
        const double x = n.xy[i].x;
        EXPECT_NEAR(x, kNodeX[i] / std::sin(a), 0.003) << i;
        // A point that the rounding puts just beyond an edge takes the edge's
        // height.
        const double off = std::clamp(x * std::sin(a), kLeft, kRight);
        EXPECT_NEAR(n.xy[i].y, SurfaceY(sta - x * std::cos(a), off), 1e-6) << i;
    }
    EXPECT_NEAR(n.xy[3].x, 0, 1e-9);
    EXPECT_TRUE(IsZeroXy(n.xy[7]));
    // The same points one by one.
    const CDPoint q = p.GetXySlabUpperActByDistAngle(sta, -3000, Dir(60));
    EXPECT_EQ(q.x, -3000);
    EXPECT_NEAR(q.y, SurfaceY(sta + 3000 * std::cos(a), -3000 * std::sin(a)), 1e-6);
    EXPECT_NEAR(p.GetXySlabUpperActByDistAngle(sta, 0, Dir(60)).y, SurfaceY(sta, 0), 1e-6);
}

TEST(SlabUpper, NodeListNeverPassesItsThirtyPoints)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    // 30 elements with the base alignment inside one: 32 nodes wanted.
    p.SetQtyHDan(0, 30);
    for (long i = 0; i < 30; ++i)
        p.SetLengthHDan(0, i, 11000.0 / 30);
    EXPECT_EQ(p.IsSpliteHDanInput(sta), 16);
    EXPECT_EQ(p.GetQtyHDanAct(sta), CKorvaneData::nMaxSlabNode - 1);
    for (CDPoint vAng : {kSq, Dir(70)}) {
        CDPoint buf[CKorvaneData::nMaxSlabNode + 4];
        for (CDPoint& q : buf)
            q = CDPoint(-1, -1);
        p.GetXySlabUpperAct(sta, vAng, buf);
        for (int i = CKorvaneData::nMaxSlabNode; i < CKorvaneData::nMaxSlabNode + 4; ++i)
            EXPECT_TRUE(buf[i].x == -1 && buf[i].y == -1) << i;
        // The list runs from the left edge to the right end of element 27.
        EXPECT_NEAR(buf[0].x, p.GetDisSlabLeftAct(sta, vAng), 1e-9);
        EXPECT_GT(buf[29].x, buf[28].x);
    }
    EXPECT_NE(p.GetElMaxSlabUpper(sta, kSq), 0);
    EXPECT_EQ(p.GetNumHDanByDist(sta, kSq, 20000, FALSE), CKorvaneData::nMaxSlabNode - 1);
    EXPECT_TRUE(IsZeroXy(p.GetXySlabHDanLeft(sta, kSq, 29)));
}

TEST(SlabUpper, PointsOnTheSurface)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    const double el = Elevation(sta) - kPave;
    const CDPoint q = p.GetXySlabUpperActByDist(sta, 2000);
    EXPECT_NEAR(q.x, 2000, 1e-9);
    EXPECT_NEAR(q.y, SurfaceY(sta, 2000), 1e-6);
    struct {
        double x;
        BOOL bExtend, bCenEl;
        double wantX, wantY;
    } cases[] = {
        {-7000, 0, 0, -6000, SurfaceY(sta, -6000)}, {-7000, 1, 0, -7000, SurfaceY(sta, -7000)},
        {-7000, 0, 1, -7000, el},                   {-7000, 1, 1, -7000, el},
        {6000, 0, 0, 5000, SurfaceY(sta, 5000)},    {6000, 1, 0, 6000, SurfaceY(sta, 6000)},
        {6000, 0, 1, 6000, el},                     {-6000, 0, 1, -6000, SurfaceY(sta, -6000)},
    };
    for (auto& c : cases) {
        const CDPoint r = p.GetXySlabUpperActByDist(sta, c.x, 0, c.bExtend, c.bCenEl);
        EXPECT_NEAR(r.x, c.wantX, 1e-6) << c.x << c.bExtend << c.bCenEl;
        EXPECT_NEAR(r.y, c.wantY, 1e-6) << c.x << c.bExtend << c.bCenEl;
    }

    // A slanting line from 1000 above the base onto the right side.
    const double y0 = SurfaceY(sta, 0);
    CDPoint out(-1, -1);
    ASSERT_EQ(p.GetXySlabUpperActByPointAngle(sta, CDPoint(1000, y0 + 1000), CDPoint(0.1, -1), out), 1);
    const double t = 1030 / 0.997;
    EXPECT_NEAR(out.x, 1000 + 0.1 * t, 1e-6);
    EXPECT_NEAR(out.y, y0 + 1000 - t, 1e-6);
    // A level line high above meets nothing and leaves the point alone.
    out = CDPoint(-1, -1);
    EXPECT_EQ(p.GetXySlabUpperActByPointAngle(sta, CDPoint(1000, y0 + 1000), CDPoint(1, 0), out), 0);
    EXPECT_TRUE(out.x == -1 && out.y == -1);

    // The lower surface lies the slab thickness below; the centre elevation
    // beyond the edges does not.
    ASSERT_EQ(p.GetXySlabLowerActByPointAngle(sta, CDPoint(2000, 0), kSq, out), 1);
    EXPECT_NEAR(out.y, SurfaceY(sta, 2000) - 250, 1e-6);
    ASSERT_EQ(p.GetXySlabLowerActByPointAngle(sta, CDPoint(-9000, 0), kSq, out, 0, 0, 1), 1);
    EXPECT_NEAR(out.y, el, 1e-6);
    ASSERT_EQ(p.GetXySlabLowerActByPointAngle(sta, CDPoint(-9000, 0), kSq, out), 1);
    EXPECT_NEAR(out.y, SurfaceY(sta, -6000) - 250, 1e-6);

    // Along a skew section the offsets are distances along its line.
    const double a = ToRadian(60);
    ASSERT_EQ(p.GetXySlabUpperActAngleByPointAngle(sta, Dir(60), CDPoint(2000, 0), kSq, out), 1);
    EXPECT_NEAR(out.y, SurfaceY(sta - 2000 * std::cos(a), 2000 * std::sin(a)), 1e-6);
    ASSERT_EQ(p.GetXySlabLowerActAngleByPointAngle(sta, Dir(60), CDPoint(-2000, 0), kSq, out), 1);
    EXPECT_NEAR(out.y, SurfaceY(sta + 2000 * std::cos(a), -2000 * std::sin(a)) - 250, 1e-6);

    // Left nodes of elements.
    const CDPoint left3 = p.GetXySlabHDanLeft(sta, kSq, 3);
    EXPECT_EQ(left3.x, 250);
    EXPECT_NEAR(left3.y, SurfaceY(sta, 250), 1e-6);
    EXPECT_EQ(p.GetXySlabHDanLeft(sta, kSq, 2).x, -750);
    EXPECT_TRUE(IsZeroXy(p.GetXySlabHDanLeft(sta, kSq, 40)));
    EXPECT_TRUE(IsZeroXy(p.GetXySlabHDanLeft(sta, kSq, -3)));
}

TEST(SlabUpper, ElementUnderADistanceFromAnEdge)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    // Nodes -6000 -5550 -750 0 250 4550 5000: six actual elements.
    struct {
        double d;
        long fromLeft, fromRight;
    } cases[] = {
        {0, 1, 5},      {100, 1, 5},    {450, 2, 4},      {449.9996, 2, 4}, {5250, 3, 2},
        {-1, 0, 6},     {11000, 6, 0},  {10999, 6, 0},    {11010, 6, 0},    {5800, 3, 1},
    };
    for (auto& c : cases) {
        EXPECT_EQ(p.GetNumHDanByDist(sta, kSq, c.d, FALSE), c.fromLeft) << c.d;
        EXPECT_EQ(p.GetNumHDanByDist(sta, kSq, c.d, TRUE), c.fromRight) << c.d;
    }
    b.SetElements({});
    EXPECT_EQ(p.GetNumHDanByDist(sta, kSq, 10, FALSE), 0);
    EXPECT_EQ(p.GetElMaxSlabUpper(sta, kSq), 0);
    EXPECT_EQ(p.GetElMinSlabUpper(sta, kSq), 0);
}

TEST(SlabUpper, HighestAndLowestNodes)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    EXPECT_NEAR(p.GetElMaxSlabUpper(sta, kSq), SurfaceY(sta, 0), 1e-6);
    EXPECT_NEAR(p.GetElMinSlabUpper(sta, kSq), SurfaceY(sta, 5000), 1e-6);
    const double a = ToRadian(60);
    const double xR = Upper(p, sta, Dir(60)).xy[6].x;
    EXPECT_NEAR(p.GetElMinSlabUpper(sta, Dir(60)), SurfaceY(sta - xR * std::cos(a), kRight), 1e-6);
}

TEST(SlabUpper, CrossSlopesAndSides)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    EXPECT_EQ(p.GetSlopeHDanByStation(sta, 0), kFallLeft);
    EXPECT_EQ(p.GetSlopeHDanByStation(sta, 2), kFallLeft);  // starts left of the base
    EXPECT_EQ(p.GetSlopeHDanByStation(sta, 3), kFallRight);
    p.SetLevelHDan(0, 2, TRUE);
    EXPECT_EQ(p.GetSlopeHDanByStation(sta, 2), 0);
    EXPECT_EQ(p.GetSlopeHDanByStation(sta, 3, 2), 0);  // the level flag of element 2
    EXPECT_EQ(p.GetSlopeHDanByStation(sta, 2, 3), kFallLeft);
    // Without the alignment's crossfall: the stored slopes, 0 being level.
    p.SetApplyLineSlope(0, FALSE);
    p.SetSlopeHDan(0, 1, 0.015);
    EXPECT_EQ(p.GetSlopeHDanByStation(sta, 1), 0.015);
    EXPECT_EQ(p.GetSlopeHDanByStation(sta, 2), 0);

    for (long i = 0; i < 5; ++i)
        EXPECT_EQ(p.IsLeftHDan(0, i), i <= 2 ? TRUE : FALSE) << i;
}

TEST(SlabUpper, BarrierLengthAlongTheBridge)
{
    SlabBridge b(kOnCurve, 3, 70);
    CKorvaneApp& p = b.p;
    for (long j = 0; j < 4; ++j) {
        p.GetJijum(j)->m_dLenUgan[0] = 500;
        p.GetJijum(j)->m_dLenUgan[1] = 600;
    }
    // Where a slab-end line, carried parallel from its support, meets the
    // parallel at offset d.
    auto end = [&](long j, double move, double d) {
        const CDPoint D = Tangent(b.Sta(j)).Rotate(Dir(70));
        const CDPoint P = Point(b.Sta(j) + move);
        return StationOnCurve(P + D * MeetCurve(P, D, d));
    };
    CGuardWall wall;
    wall.m_dW1 = 300;
    wall.m_dW2 = 150;  // half width 225
    struct {
        long n;
        double d;
    } cases[] = {{0, kLeft + 225}, {4, kRight - 225}, {2, -750 + 225}};
    for (auto& c : cases) {
        wall.m_nNumberHDan = c.n;
        const double len = end(3, -500, c.d) - end(0, 600, c.d);
        EXPECT_EQ(p.GetLenGuardWallInSeg(0, &wall), static_cast<long>(Round(len, 0))) << c.n;
    }
    EXPECT_EQ(p.GetLenGuardWallInSeg(0, nullptr), 0);
}

#include <gtest/gtest.h>

#include <cmath>

#include "support/PlanePoints.h"
#include "util/PlaneGeometry.h"

namespace {

const CDPoint kUnset(-777, -777);

}  // namespace

TEST(MatchLineAndLine, BranchOrder)
{
    CDPoint m = kUnset;
    EXPECT_EQ(GetXyMatchLineAndLine({0, 0}, {1, 0}, {5, -5}, {0, 1}, &m), 1);
    ExpectXy(m, 5, 0);
    // Parallel directions of different length.
    m = kUnset;
    EXPECT_EQ(GetXyMatchLineAndLine({0, 0}, {1, 0}, {5, -5}, {2, 0}, &m), 0);
    ExpectXy(m, -777, -777);
    // Equal points are found before the parallel test.
    EXPECT_EQ(GetXyMatchLineAndLine({3, 4}, {1, 0}, {3, 4}, {-2, 0}, &m), 1);
    ExpectXy(m, 3, 4);
    // Identical lines through different points are parallel.
    EXPECT_EQ(GetXyMatchLineAndLine({0, 0}, {1, 0}, {5, 0}, {1, 0}, &m), 0);

    // Zero directions stand for their point alone.
    EXPECT_EQ(GetXyMatchLineAndLine({1, 1}, {0, 0}, {1, 1}, {0, 0}, &m), 1);
    ExpectXy(m, 1, 1);
    m = kUnset;
    EXPECT_EQ(GetXyMatchLineAndLine({1, 1}, {0, 0}, {2, 1}, {0, 0}, &m), 0);
    EXPECT_EQ(GetXyMatchLineAndLine({7, 2}, {0, 0}, {0, 2}, {3, 0}, &m), 1);
    ExpectXy(m, 7, 2);
    EXPECT_EQ(GetXyMatchLineAndLine({7, 2.5}, {0, 0}, {0, 2}, {3, 0}, &m), 0);
    EXPECT_EQ(GetXyMatchLineAndLine({0, 2}, {3, 0}, {-4, 2}, {0, 0}, &m), 1);
    ExpectXy(m, -4, 2);
    EXPECT_EQ(GetXyMatchLineAndLine({0, 2}, {3, 0}, {-4, 3}, {0, 0}, &m), 0);
    ExpectXy(m, -4, 2);

    EXPECT_EQ(GetXyMatchLineAndLine({0, 0}, {1, 1}, {10, 0}, {-1, 1}, &m), 1);
    ExpectXy(m, 5, 5);
}

TEST(MatchSegAndSeg, KeepsLineIntersectionAndTolerance)
{
    CDPoint m = kUnset;
    EXPECT_EQ(GetXyMatchSegAndSeg({0, 0}, {10, 0}, {5, -5}, {5, 5}, &m), 1);
    ExpectXy(m, 5, 0);
    m = kUnset;
    EXPECT_EQ(GetXyMatchSegAndSeg({0, 0}, {10, 0}, {5, 1}, {5, 5}, &m), 0);
    ExpectXy(m, 5, 0);
    m = kUnset;
    EXPECT_EQ(GetXyMatchSegAndSeg({0, 0}, {10, 0}, {20, 1}, {20, 5}, &m), 0);
    ExpectXy(m, 20, 0);
    // Parallel segments leave the output alone.
    m = kUnset;
    EXPECT_EQ(GetXyMatchSegAndSeg({0, 0}, {10, 0}, {0, 1}, {10, 1}, &m), 0);
    ExpectXy(m, -777, -777);

    // The tolerance is 0.0001 on the product of the end distances: just past
    // the end of a1-a2 by d the product is d * (10 + d).
    struct { double beyond; int want; } cases[] = {{0.000009, 1}, {0.0000099, 1}, {0.0000101, 0}, {0.001, 0}};
    for (auto& c : cases) {
        double x = 10 + c.beyond;
        EXPECT_EQ(GetXyMatchSegAndSeg({0, 0}, {10, 0}, {x, -1}, {x, 1}, &m), c.want) << c.beyond;
        EXPECT_EQ(GetXyMatchSegAndSeg({x, -1}, {x, 1}, {0, 0}, {10, 0}, &m), c.want) << c.beyond;
    }
    // A zero-length segment counts when its point lies on the other one.
    EXPECT_EQ(GetXyMatchSegAndSeg({4, 0}, {4, 0}, {0, 0}, {10, 0}, &m), 1);
    ExpectXy(m, 4, 0);
    EXPECT_EQ(GetXyMatchSegAndSeg({4, 1}, {4, 1}, {0, 0}, {10, 0}, &m), 0);
}

TEST(MatchSegAndLine, EndRoundingAndOutParameter)
{
    CDPoint m = kUnset;
    EXPECT_EQ(GetXyMatchSegAndLine({0, 0}, {10, 0}, {10.00004, 3}, {0, 1}, &m), 1);
    EXPECT_EQ(GetXyMatchSegAndLine({0, 0}, {10, 0}, {-0.00004, 3}, {0, 1}, &m), 1);
    EXPECT_EQ(GetXyMatchSegAndLine({0, 0}, {10, 0}, {10.00006, 3}, {0, 1}, &m), 0);
    EXPECT_EQ(GetXyMatchSegAndLine({0, 0}, {10, 0}, {10.001, 3}, {0, 1}, &m), 0);
    ExpectXy(m, 10.001, 0);
    EXPECT_EQ(GetXyMatchSegAndLine({0, 0}, {10, 0}, {3, 3}, {0, -20}, &m), 1);
    ExpectXy(m, 3, 0);
    // A line along the segment is parallel unless it starts at s1.
    m = kUnset;
    EXPECT_EQ(GetXyMatchSegAndLine({0, 0}, {10, 0}, {5, 0}, {1, 0}, &m), 0);
    ExpectXy(m, -777, -777);
    EXPECT_EQ(GetXyMatchSegAndLine({0, 0}, {10, 0}, {0, 0}, {1, 0}, &m), 1);
    ExpectXy(m, 0, 0);

    // Behind: only at or behind p along dir.
    EXPECT_EQ(GetXyMatchSegAndLineBehind({0, 0}, {10, 0}, {3, 3}, {0, 1}, &m), 1);
    EXPECT_EQ(GetXyMatchSegAndLineBehind({0, 0}, {10, 0}, {3, 3}, {0, -1}, &m), 0);
    ExpectXy(m, 3, 0);
    EXPECT_EQ(GetXyMatchSegAndLineBehind({0, 0}, {10, 0}, {3, 0}, {0, -1}, &m), 1);
}

TEST(MatchSegAndPolyLine, NearestToSecondEnd)
{
    CDPoint poly[] = {{2, -1}, {2, 1}, {8, 1}, {8, -1}};
    CDPoint m = kUnset;
    EXPECT_EQ(GetXyMatchSegAndPolyLine({0, 0}, {10, 0}, poly, 4, &m), 1);
    ExpectXy(m, 8, 0);
    EXPECT_EQ(GetXyMatchSegAndPolyLine({10, 0}, {0, 0}, poly, 4, &m), 1);
    ExpectXy(m, 2, 0);
    m = kUnset;
    EXPECT_EQ(GetXyMatchSegAndPolyLine({0, 0}, {0, 0}, poly, 4, &m), 0);
    EXPECT_EQ(GetXyMatchSegAndPolyLine({0, 5}, {10, 5}, poly, 4, &m), 0);
    EXPECT_EQ(GetXyMatchSegAndPolyLine({0, 0}, {10, 0}, poly, 1, &m), 0);
    EXPECT_EQ(GetXyMatchSegAndPolyLine({0, 0}, {10, 0}, poly, 0, &m), 0);
    ExpectXy(m, -777, -777);

    // The second form accepts a zero-length segment lying on the polyline.
    EXPECT_EQ(GetXyMatchSegAndPolyLine2({2, 0.5}, {2, 0.5}, poly, 4, &m), 1);
    ExpectXy(m, 2, 0.5);
    EXPECT_EQ(GetXyMatchSegAndPolyLine2({3, 0.5}, {3, 0.5}, poly, 4, &m), 0);
    EXPECT_EQ(GetXyMatchSegAndPolyLine2({0, 0}, {10, 0}, poly, 4, &m), 1);
    ExpectXy(m, 8, 0);
}

TEST(ChamferLineAndLine, PointsBackFromTheCorner)
{
    CDPoint c1 = kUnset, c2 = kUnset;
    EXPECT_EQ(GetXyChamferLineAndLine({-10, 0}, {0, 0}, {0, -10}, {0, 0}, &c1, &c2, 2, 3), 1);
    ExpectXy(c1, -2, 0);
    ExpectXy(c2, 0, -3);
    // The corner need not lie on the given pieces.
    EXPECT_EQ(GetXyChamferLineAndLine({-10, 0}, {-5, 0}, {0, -10}, {0, -5}, &c1, &c2, 2, 3), 1);
    ExpectXy(c1, -2, 0);
    ExpectXy(c2, 0, -3);
    c1 = c2 = kUnset;
    EXPECT_EQ(GetXyChamferLineAndLine({0, 0}, {1, 0}, {0, 1}, {1, 1}, &c1, &c2, 2, 3), 0);
    ExpectXy(c1, -777, -777);
    ExpectXy(c2, -777, -777);
}

TEST(MatchLineAndCircle, CountsAndOutputs)
{
    CDPoint m1 = kUnset, m2 = kUnset;
    EXPECT_EQ(GetXyMatchLineAndCircle({-10, 0}, {1, 0}, {0, 0}, 5, &m1, &m2), 2);
    ExpectXy(m1, 5, 0);
    ExpectXy(m2, -5, 0);
    EXPECT_EQ(GetXyMatchLineAndCircle({-10, 0}, {-3, 0}, {0, 0}, 5, &m1, &m2), 2);
    ExpectXy(m1, -5, 0);
    EXPECT_EQ(GetXyMatchLineAndCircle({-10, 5}, {1, 0}, {0, 0}, 5, &m1, &m2), 1);
    ExpectXy(m1, 0, 5);
    ExpectXy(m2, 0, 0);
    m1 = m2 = kUnset;
    EXPECT_EQ(GetXyMatchLineAndCircle({-10, 6}, {1, 0}, {0, 0}, 5, &m1, &m2), 0);
    EXPECT_EQ(GetXyMatchLineAndCircle({-10, 0}, {0, 0}, {0, 0}, 5, &m1, &m2), 0);
    ExpectXy(m1, -777, -777);
    ExpectXy(m2, -777, -777);
}

TEST(IsAngleInArc, SweepAndEnds)
{
    struct { double a, s, e; int want; } cases[] = {
        {0, 3 * M_PI / 2, M_PI / 2, 1},  // the sweep passes angle 0
        {M_PI, 3 * M_PI / 2, M_PI / 2, 0},
        {0, M_PI / 2, M_PI, 0},
        {M_PI / 2, M_PI / 2, M_PI, 1},
        {M_PI, M_PI / 2, M_PI, 1},
        {1, 1, 1, 1},
        {1.5, 1, 1, 0},
        {-M_PI / 2, 0, 3 * M_PI / 2 + 0.1, 1},  // angles in any turn
        {7 * M_PI / 4, -M_PI / 2, 0, 1},
    };
    for (auto& c : cases)
        EXPECT_EQ(IsAngleInArc(c.a, c.s, c.e), c.want) << c.a << " in " << c.s << ".." << c.e;
}

TEST(MatchLineAndArc, FiltersCirclePoints)
{
    CDPoint m1 = kUnset, m2 = kUnset;
    EXPECT_EQ(GetXyMatchLineAndArc({-10, 3}, {1, 0}, {0, 0}, 5, 0, M_PI, &m1, &m2), 2);
    ExpectXy(m1, 4, 3);
    ExpectXy(m2, -4, 3);
    EXPECT_EQ(GetXyMatchLineAndArc({0, -10}, {0, 1}, {0, 0}, 5, 0, M_PI, &m1, &m2), 1);
    ExpectXy(m1, 0, 5);
    ExpectXy(m2, 0, 0);
    // The arc's end points count: both ends of the upper half circle.
    EXPECT_EQ(GetXyMatchLineAndArc({-10, 0}, {1, 0}, {0, 0}, 5, 0, M_PI, &m1, &m2), 2);
    // No point on the arc: the outputs keep the circle's points.
    EXPECT_EQ(GetXyMatchLineAndArc({-10, -3}, {1, 0}, {0, 0}, 5, 0, M_PI, &m1, &m2), 0);
    ExpectXy(m1, 4, -3);
    ExpectXy(m2, -4, -3);

    // An arc through angle 0 (right half); the second circle point moves to
    // pMatch1 when the first is off the arc.
    EXPECT_EQ(GetXyMatchLineAndArc({10, 3}, {-1, 0}, {0, 0}, 5, 3 * M_PI / 2, M_PI / 2, &m1, &m2), 1);
    ExpectXy(m1, 4, 3);
    ExpectXy(m2, 0, 0);
    EXPECT_EQ(GetXyMatchLineAndArc({3, -10}, {0, 1}, {0, 0}, 5, 3 * M_PI / 2, M_PI / 2, &m1, &m2), 2);
    ExpectXy(m1, 3, 4);
    ExpectXy(m2, 3, -4);

    m1 = m2 = kUnset;
    EXPECT_EQ(GetXyMatchLineAndArc({0, 0}, {0, 0}, {0, 0}, 5, 0, M_PI, &m1, &m2), 0);
    EXPECT_EQ(GetXyMatchLineAndArc({-10, 6}, {1, 0}, {0, 0}, 5, 0, M_PI, &m1, &m2), 0);
    ExpectXy(m1, -777, -777);
}

TEST(MatchSegAndCircleAndArc, OnlyPointsWithinTheSegment)
{
    CDPoint m1 = kUnset, m2 = kUnset;
    EXPECT_EQ(GetXyMatchSegAndCircle({-10, 3}, {10, 3}, {0, 0}, 5, &m1, &m2), 2);
    ExpectXy(m1, 4, 3);
    ExpectXy(m2, -4, 3);
    EXPECT_EQ(GetXyMatchSegAndCircle({-10, 3}, {0, 3}, {0, 0}, 5, &m1, &m2), 1);
    ExpectXy(m1, -4, 3);
    ExpectXy(m2, 0, 0);
    EXPECT_EQ(GetXyMatchSegAndCircle({-1, 3}, {1, 3}, {0, 0}, 5, &m1, &m2), 0);
    m1 = m2 = kUnset;
    EXPECT_EQ(GetXyMatchSegAndCircle({1, 1}, {1, 1}, {0, 0}, 5, &m1, &m2), 0);
    ExpectXy(m1, -777, -777);

    EXPECT_EQ(GetXyMatchSegAndArc({-10, 3}, {10, 3}, {0, 0}, 5, 0, M_PI, &m1, &m2), 2);
    ExpectXy(m1, 4, 3);
    ExpectXy(m2, -4, 3);
    // Right half arc through angle 0: (-4, 3) is off the arc.
    EXPECT_EQ(GetXyMatchSegAndArc({-10, 3}, {10, 3}, {0, 0}, 5, 3 * M_PI / 2, M_PI / 2, &m1, &m2), 1);
    ExpectXy(m1, 4, 3);
    ExpectXy(m2, 0, 0);
    // (4, 3) lies outside the segment, (-4, 3) on it and on the arc.
    EXPECT_EQ(GetXyMatchSegAndArc({-10, 3}, {0, 3}, {0, 0}, 5, 0, M_PI, &m1, &m2), 1);
    ExpectXy(m1, -4, 3);
    // No hit: circle points off the segment are cleared, one on the segment
    // but off the arc stays.
    EXPECT_EQ(GetXyMatchSegAndArc({-10, 3}, {-6, 3}, {0, 0}, 5, 0, M_PI, &m1, &m2), 0);
    ExpectXy(m1, 0, 0);
    ExpectXy(m2, 0, 0);
    EXPECT_EQ(GetXyMatchSegAndArc({-10, -3}, {0, -3}, {0, 0}, 5, 0, M_PI, &m1, &m2), 0);
    ExpectXy(m1, 0, 0);
    ExpectXy(m2, -4, -3);
    EXPECT_EQ(GetXyMatchSegAndArc({-10, -3}, {10, -3}, {0, 0}, 5, 0, M_PI, &m1, &m2), 0);
    m1 = kUnset;
    EXPECT_EQ(GetXyMatchSegAndArc({4, 3}, {4, 3}, {0, 0}, 5, 0, M_PI, &m1, &m2), 0);
    ExpectXy(m1, -777, -777);
}

TEST(MatchCircleAndCircle, LeftPointFirst)
{
    CDPoint m1 = kUnset, m2 = kUnset;
    EXPECT_EQ(GetXyMatchCircleAndCircle(0, 0, 5, 8, 0, 5, &m1, &m2), 2);
    ExpectXy(m1, 4, 3);
    ExpectXy(m2, 4, -3);
    EXPECT_EQ(GetXyMatchCircleAndCircle(8, 0, 5, 0, 0, 5, &m1, &m2), 2);
    ExpectXy(m1, 4, -3);
    EXPECT_EQ(GetXyMatchCircleAndCircle(0, 0, 5, 10, 0, 5, &m1, &m2), 1);
    ExpectXy(m1, 5, 0);
    ExpectXy(m2, 5, 0);
    // Inner touch.
    EXPECT_EQ(GetXyMatchCircleAndCircle(0, 0, 5, 2, 0, 3, &m1, &m2), 1);
    ExpectXy(m1, 5, 0);
    m1 = m2 = kUnset;
    EXPECT_EQ(GetXyMatchCircleAndCircle(0, 0, 5, 11, 0, 5, &m1, &m2), 0);
    EXPECT_EQ(GetXyMatchCircleAndCircle(0, 0, 5, 1, 0, 2, &m1, &m2), 0);  // one inside the other
    EXPECT_EQ(GetXyMatchCircleAndCircle(1, 1, 5, 1, 1, 5, &m1, &m2), 0);  // concentric
    EXPECT_EQ(GetXyMatchCircleAndCircle(1, 1, 0, 1, 1, 0, &m1, &m2), 0);
    ExpectXy(m1, -777, -777);
    ExpectXy(m2, -777, -777);
}

TEST(MatchArcAndArc, PointsOnBothArcs)
{
    CDPoint m1 = kUnset, m2 = kUnset;
    EXPECT_EQ(GetXyMatchArcAndArc({0, 0}, 5, 0, M_PI, {8, 0}, 5, 0, M_PI, &m1, &m2), 1);
    ExpectXy(m1, 4, 3);
    ExpectXy(m2, 0, 0);
    // The lower point only, on an arc of the first circle through angle 0.
    EXPECT_EQ(GetXyMatchArcAndArc({0, 0}, 5, 3 * M_PI / 2, 0.1, {8, 0}, 5, M_PI / 2, 3 * M_PI / 2, &m1, &m2), 1);
    ExpectXy(m1, 4, -3);
    EXPECT_EQ(GetXyMatchArcAndArc({0, 0}, 5, -M_PI / 2, M_PI / 2, {8, 0}, 5, M_PI / 2, 3 * M_PI / 2, &m1, &m2), 2);
    ExpectXy(m1, 4, 3);
    ExpectXy(m2, 4, -3);
    EXPECT_EQ(GetXyMatchArcAndArc({0, 0}, 5, M_PI / 2, M_PI, {8, 0}, 5, 0, 2 * M_PI, &m1, &m2), 0);
    ExpectXy(m1, 4, 3);  // the circle's points stay
}

TEST(MatchLineAndArc3Point, ArcRunsFromFirstToThirdPoint)
{
    CDPoint m1 = kUnset, m2 = kUnset;
    EXPECT_EQ(GetXyMatchLineAndArc3Point({-10, 3}, {1, 0}, {5, 0}, {0, 5}, {-5, 0}, &m1, &m2), 2);
    ExpectXy(m1, 4, 3);
    ExpectXy(m2, -4, 3);
    // The same three points in the other order give the lower half.
    EXPECT_EQ(GetXyMatchLineAndArc3Point({-10, 3}, {1, 0}, {-5, 0}, {0, 5}, {5, 0}, &m1, &m2), 0);
    EXPECT_EQ(GetXyMatchLineAndArc3Point({-10, -3}, {1, 0}, {-5, 0}, {0, 5}, {5, 0}, &m1, &m2), 2);
    // The end points themselves are on the arc.
    EXPECT_EQ(GetXyMatchLineAndArc3Point({-10, 0}, {1, 0}, {5, 0}, {0, 5}, {-5, 0}, &m1, &m2), 2);
    EXPECT_EQ(GetXyMatchLineAndArc3Point({-10, 0}, {1, 0}, {3, 4}, {0, 5}, {-3, 4}, &m1, &m2), 0);
}

TEST(TangentOfCircle, TouchingPoints)
{
    CDPoint t1 = kUnset, t2 = kUnset;
    EXPECT_EQ(GetXyTangentOfCircle({10, 0}, {0, 0}, 5, &t1, &t2), 2);
    ExpectXy(t1, 2.5, -std::sqrt(18.75));
    ExpectXy(t2, 2.5, std::sqrt(18.75));
    t1 = t2 = kUnset;
    EXPECT_EQ(GetXyTangentOfCircle({3, 0}, {0, 0}, 5, &t1, &t2), 0);
    ExpectXy(t1, -777, -777);
    EXPECT_EQ(GetXyTangentOfCircle({5, 0}, {0, 0}, 5, &t1, &t2), 1);
    ExpectXy(t1, 5, 0);
    ExpectXy(t2, 5, 0);
    // On the circle where r * r / d rounds above r: still one point, not NaN.
    double r = 835.7815274094777;
    ASSERT_GT(r * r / r, r);
    EXPECT_EQ(GetXyTangentOfCircle({r, 0}, {0, 0}, r, &t1, &t2), 1);
    EXPECT_EQ(t1.x, r);
    // The centre of a circle of radius 0 has no tangent direction.
    t1 = t2 = kUnset;
    EXPECT_EQ(GetXyTangentOfCircle({2, 2}, {2, 2}, 0, &t1, &t2), 0);
    ExpectXy(t1, -777, -777);
    ExpectXy(t2, -777, -777);
}

TEST(TangentInnerOfCircles, BothCirclesOrNothing)
{
    CDPoint t[4] = {kUnset, kUnset, kUnset, kUnset};
    EXPECT_EQ(GetXyTangentInnerOfCircles(0, 0, 1, 10, 0, 1, &t[0], &t[1], &t[2], &t[3]), 1);
    // The crossing point is (5, 0); the touching points lie at 1/5 from the
    // centre towards it.
    ExpectXy(t[0], 0.2, -std::sqrt(0.96));
    ExpectXy(t[1], 0.2, std::sqrt(0.96));
    ExpectXy(t[2], 9.8, std::sqrt(0.96));
    ExpectXy(t[3], 9.8, -std::sqrt(0.96));
    EXPECT_EQ(GetXyTangentInnerOfCircles(0, 0, 3, 10, 0, 1, &t[0], &t[1], &t[2], &t[3]), 1);
    ExpectXy(t[0] - CDPoint(0, 0), 1.2, -std::sqrt(9 - 1.44));
    EXPECT_EQ(GetXyTangentInnerOfCircles(0, 0, 5, 6, 0, 5, &t[0], &t[1], &t[2], &t[3]), 0);  // overlapping
    // Radii summing to 0 have no crossing point.
    for (auto& p : t)
        p = kUnset;
    EXPECT_EQ(GetXyTangentInnerOfCircles(0, 0, 1, 10, 0, -1, &t[0], &t[1], &t[2], &t[3]), 0);
    EXPECT_EQ(GetXyTangentInnerOfCircles(0, 0, 0, 10, 0, 0, &t[0], &t[1], &t[2], &t[3]), 0);
    for (auto& p : t)
        ExpectXy(p, -777, -777);
}

TEST(Fillet, CentreSideFollowsLegOrder)
{
    ExpectXy(GetXyCenterOfFillet({0, 0}, {1, 0}, {0, 1}, 1), 1, 1);
    // Legs given clockwise: the centre is in the opposite angle.
    ExpectXy(GetXyCenterOfFillet({0, 0}, {0, 1}, {1, 0}, 1), -1, -1);
    // 60-degree corner: the centre lies at R / sin(30 deg) along the bisector.
    CDPoint c = GetXyCenterOfFillet({0, 0}, {10, 0}, {5, 5 * std::sqrt(3.0)}, 2);
    ExpectXy(c, 4 * std::cos(M_PI / 6), 4 * std::sin(M_PI / 6));
    // Straight legs, and a leg point equal to the corner.
    ExpectXy(GetXyCenterOfFillet({0, 0}, {-5, 0}, {5, 0}, 2), 0, -2);
    ExpectXy(GetXyCenterOfFillet({0, 0}, {0, 0}, {0, 5}, 2), 2, 0);
    ExpectXy(GetXyCenterOfFillet({0, 0}, {5, 0}, {0, 0}, 2), 0, 2);
    // Legs in the same direction have no fillet: the corner, never NaN.
    ExpectXy(GetXyCenterOfFillet({1, 1}, {5, 1}, {9, 1}, 2), 1, 1);

    CDPoint center = kUnset, t1 = kUnset, t2 = kUnset;
    EXPECT_EQ(GetXyFilletOfCorner({0, 0}, {1, 0}, {0, 1}, 1, &center, &t1, &t2), 2);
    ExpectXy(center, 1, 1);
    ExpectXy(t1, 0, 1);  // on the second leg
    ExpectXy(t2, 1, 0);  // on the first leg
    EXPECT_EQ(GetXyFilletOfCorner({0, 0}, {10, 0}, {5, 5 * std::sqrt(3.0)}, 2, &center, &t1, &t2), 2);
    double len = 2 / std::tan(M_PI / 6);
    ExpectXy(t1, len * 0.5, len * std::sqrt(3.0) / 2);
    ExpectXy(t2, len, 0);
    EXPECT_NEAR(GetLenTangentOfFillet({0, 0}, {10, 0}, {5, 5 * std::sqrt(3.0)}, 2), len, 1e-9);
    EXPECT_NEAR(GetLenTangentOfFillet({0, 0}, {1, 0}, {0, 1}, 1), 1, 1e-12);
    EXPECT_EQ(GetLenTangentOfFillet({0, 0}, {-5, 0}, {5, 0}, 2), 0);

    struct { CDPoint a, b, c; double r; } degenerate[] = {
        {{3, 4}, {5, 4}, {3, 9}, 0},
        {{3, 4}, {3, 4}, {3, 9}, 1},
        {{3, 4}, {5, 4}, {3, 4}, 1},
        {{3, 4}, {5, 4}, {5, 4}, 1},
    };
    for (auto& d : degenerate) {
        center = t1 = t2 = kUnset;
        EXPECT_EQ(GetXyFilletOfCorner(d.a, d.b, d.c, d.r, &center, &t1, &t2), 0);
        ExpectXy(center, 3, 4);
        ExpectXy(t1, 3, 4);
        ExpectXy(t2, 3, 4);
    }
}

TEST(RotateAndOffset, Basics)
{
    ExpectXy(GetXyRotateByVector({1, 1}, {1, 0}, {0, 1}), 2, 1);
    ExpectXy(GetXyRotateByVector({0, 0}, {1, 0}, {0, 2}), 0, 2);  // a non-unit direction scales
    ExpectXy(GetXyRotateByAngle({1, 1}, {1, 0}, M_PI / 2), 2, 1);
    ExpectXy(GetXyRotateByAngle({0, 0}, {2, 0}, M_PI), -2, 0);

    CDPoint s(0, 0), e(10, 0);
    OffsetLine(s, e, 2);
    ExpectXy(s, 0, -2);
    ExpectXy(e, 10, -2);
    OffsetLine(s, e, -3);
    ExpectXy(s, 0, 1);
    ExpectXy(e, 10, 1);
    CDPoint z1(4, 4), z2(4, 4);
    OffsetLine(z1, z2, 5);
    ExpectXy(z1, 4, 4);
    ExpectXy(z2, 4, 4);
}

TEST(CornerOfOffsetLines, InsideOfTheTurn)
{
    ExpectXy(GetXyCornerOfOffsetLines({10, 0}, {0, 0}, {10, 10}, 1, 2), 8, 1);
    ExpectXy(GetXyCornerOfOffsetLines({10, 0}, {0, 0}, {10, 10}, -1, -2), 8, 1);
    ExpectXy(GetXyCornerOfOffsetLines({10, 0}, {0, 0}, {10, -10}, 1, 2), 8, -1);
    // Straight on: the offset legs are parallel and the corner comes back.
    ExpectXy(GetXyCornerOfOffsetLines({10, 0}, {0, 0}, {20, 0}, 1, 1), 10, 0);
}

TEST(ArcConstructions, CentresAndHeights)
{
    ExpectXy(GetXyCenterOf3Point({5, 0}, {0, 5}, {-5, 0}), 0, 0);
    ExpectXy(GetXyCenterOf3Point({1, 1}, {4, 5}, {8, 1}), 4.5, 1.5);
    ExpectXy(GetXyCenterOf3Point({0, 0}, {1, 1}, {2, 2}), 0, 0);  // collinear: p1
    ExpectXy(GetXyCenterOf3Point({4, 4}, {1, 1}, {2, 2}), 4, 4);

    EXPECT_DOUBLE_EQ(GetHeightArcByChord(-4, 0, 4, 0, 5), 2);
    EXPECT_DOUBLE_EQ(GetHeightArcByChord(-4, 0, 4, 0, 3), 3);
    ExpectXy(GetXyCenterArcByHeight(-4, 0, 4, 0, 2), 0, -3);
    ExpectXy(GetXyCenterArcByHeight(4, 0, -4, 0, 2), 0, 3);
    ExpectXy(GetXyCenterArcByHeight(-4, 0, 4, 0, 8), 0, 3);  // more than a half circle
}

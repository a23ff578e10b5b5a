/*
 * Checks plane geometry: line extension, angles, arcs, power curves, clothoids, catenaries and
 * polygon offsets. Expected values come from hand-sized figures, closed formulas or a separate
 * numerical integration, compared within tolerances suited to each method. Points are written as
 * brace pairs and compared through the shared point helpers. Many cases sit on a boundary, such as
 * collinear points, zero lengths, angles across 0 or steps lost in rounding, because there the
 * convention matters more than the formula. Angles are in radians in some functions and in degrees
 * in others.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/PlanePoints.h"
#include "util/PlaneCurves.h"

TEST(ExtendLine, BeyondTheEndsAndSideways)
{
    // TRUE moves out from the first point, FALSE from the second; a negative distance goes back
    // into the line. Two equal points have no direction, so the point itself is returned.
    ExpectXy(GetXyExtendLine({0, 0}, {10, 0}, TRUE, 2), -2, 0);
    ExpectXy(GetXyExtendLine({0, 0}, {10, 0}, FALSE, 2), 12, 0);
    ExpectXy(GetXyExtendLine({0, 0}, {10, 0}, FALSE, -3), 7, 0);
    ExpectXy(GetXyExtendLine({4, 4}, {4, 4}, TRUE, 2), 4, 4);
    ExpectXy(GetXyExtendLine({1, 1}, {5, 1}, FALSE, 2), 7, 1);

    // The side flag is seen along the line from its first to its second point, TRUE being the
    // left. For the upward line below, left is -x, which gives (-3, -1).
    ExpectXy(GetXyExtendLineAndOffset({0, 0}, {10, 0}, FALSE, 2, TRUE, 3), 12, 3);
    ExpectXy(GetXyExtendLineAndOffset({0, 0}, {10, 0}, FALSE, 2, FALSE, 3), 12, -3);
    ExpectXy(GetXyExtendLineAndOffset({0, 0}, {0, 10}, TRUE, 1, TRUE, 3), -3, -1);

    // Carries separate distances for the two ends, 1 and 5; the first flag picks the end and with
    // it the distance, the second flag the side.
    ExpectXy(GetXyExtendLineAndOffset2({0, 0}, {10, 0}, 1, 5, 2, TRUE, TRUE), -1, 2);
    ExpectXy(GetXyExtendLineAndOffset2({0, 0}, {10, 0}, 1, 5, 2, FALSE, FALSE), 15, -2);
}

TEST(Angles, NormalizeAngle)
{
    // The flag chooses the period: TRUE is 2 pi, FALSE is 360. Results start at 0, and a full
    // period folds to 0.
    EXPECT_EQ(NormalizeAngle(-90, FALSE), 270);
    EXPECT_DOUBLE_EQ(NormalizeAngle(7, TRUE), 7 - 2 * M_PI);
    EXPECT_EQ(NormalizeAngle(360, FALSE), 0);
    EXPECT_EQ(NormalizeAngle(-720, FALSE), 0);
    EXPECT_EQ(NormalizeAngle(725, FALSE), 5);
    // A tiny negative angle plus the period rounds to the period itself.
    EXPECT_EQ(NormalizeAngle(-1e-14, FALSE), 360);
    // Many turns and non-finite angles end.
    double big = NormalizeAngle(1e20, FALSE);
    // A loop that subtracted 360 would never finish here, since 360 is far below the spacing of
    // doubles near 1e20.
    EXPECT_GE(big, 0);
    EXPECT_LT(big, 360);
    EXPECT_TRUE(std::isnan(NormalizeAngle(INFINITY, TRUE)));
    EXPECT_TRUE(std::isnan(NormalizeAngle(NAN, FALSE)));
}

TEST(Angles, VertexTurnAndSides)
{
    // The angle is signed, from the first arm to the second about the middle point,
    // counterclockwise positive. Opposite arms give plus pi, and an arm without length gives 0.
    EXPECT_DOUBLE_EQ(GetAngleOfVertex({1, 0}, {0, 0}, {0, 1}), M_PI / 2);
    EXPECT_DOUBLE_EQ(GetAngleOfVertex({0, 1}, {0, 0}, {1, 0}), -M_PI / 2);
    EXPECT_DOUBLE_EQ(GetAngleOfVertex({-1, 0}, {0, 0}, {1, 0}), M_PI);
    EXPECT_EQ(GetAngleOfVertex({0, 0}, {0, 0}, {1, 0}), 0);

    // Returns only 1 or -1 here: a straight continuation counts with the right turns, so callers
    // get no separate value for collinear points.
    EXPECT_EQ(GetTurnOf3Point({0, 0}, {1, 0}, {1, 1}), 1);
    EXPECT_EQ(GetTurnOf3Point({0, 0}, {1, 0}, {1, -1}), -1);
    EXPECT_EQ(GetTurnOf3Point({0, 0}, {1, 0}, {2, 0}), -1);

    // The tested point comes last here but first in IsLeftOfLine. Both count a point on the line
    // as a hit, so one is not the negation of the other.
    EXPECT_EQ(IsRightOfLine({0, 0}, {1, 0}, {5, -1}), 1);
    EXPECT_EQ(IsRightOfLine({0, 0}, {1, 0}, {5, 0}), 1);
    EXPECT_EQ(IsRightOfLine({0, 0}, {1, 0}, {5, 1}), 0);
    EXPECT_EQ(IsFrontOfPoint({0, 0}, {1, 0}, {3, 7}), 1);
    EXPECT_EQ(IsFrontOfPoint({0, 0}, {1, 0}, {0, 7}), 1);
    EXPECT_EQ(IsFrontOfPoint({0, 0}, {1, 0}, {-1, 7}), 0);
    EXPECT_EQ(IsLeftOfLine({5, 1}, {0, 0}, {10, 0}), 1);
    EXPECT_EQ(IsLeftOfLine({5, 0}, {0, 0}, {10, 0}), 1);
    EXPECT_EQ(IsLeftOfLine({5, -1}, {0, 0}, {10, 0}), 0);
    // Far from the origin a sideways distance below the spacing of p1.y
    // counts as on the line.
    EXPECT_EQ(IsLeftOfLine({5, 1e8 - 1e-9}, {0, 1e8}, {10, 1e8}), 1);
}

TEST(Angles, EllipseVectorMirrorAndArcTangents)
{
    // Flag 1 turns the ellipse's parameter angle into the polar angle, atan(b sin t / (a cos t)),
    // here atan(1/2) for half axes 2 and 1; flag 0 goes back. The next checks require the quadrant
    // to be kept, which a plain arctangent would lose.
    double polar = GetAngleOnEllipse(M_PI / 4, 2, 1, 1);
    EXPECT_DOUBLE_EQ(polar, std::atan(0.5));
    EXPECT_NEAR(GetAngleOnEllipse(polar, 2, 1, 0), M_PI / 4, 1e-12);
    EXPECT_NEAR(GetAngleOnEllipse(5 * M_PI / 4, 2, 1, 1), M_PI + std::atan(0.5), 1e-12);
    EXPECT_NEAR(GetAngleOnEllipse(M_PI, 2, 1, 1), M_PI, 1e-12);

    // The returned point carries two angles in degrees: x is the heading in the plane, left
    // negative below the x axis, and y the elevation above it. A vertical vector has no heading
    // and gets 0.
    ExpectXy(GetAngleOfVector(CVector(1, 1, 0)), 45, 0);
    ExpectXy(GetAngleOfVector(CVector(1, -1, 0)), -45, 0);
    ExpectXy(GetAngleOfVector(CVector(-1, 0, 0)), 180, 0);
    ExpectXy(GetAngleOfVector(CVector(0, 0, 1)), 0, 90);
    ExpectXy(GetAngleOfVector(CVector(0, 0.6, 0.8)), 90, std::asin(0.8) * 180 / M_PI);

    // The angle goes in as radians and comes back in degrees from 0 up: twice the line's angle
    // minus the given one, so 2 * 0 - 45 becomes 315.
    EXPECT_NEAR(GetAngleMirrorOfLine({0, 0}, {1, 0}, M_PI / 4), 315, 1e-9);
    EXPECT_NEAR(GetAngleMirrorOfLine({0, 0}, {1, 1}, 0), 90, 1e-9);
    EXPECT_NEAR(GetAngleMirrorOfLine({0, 0}, {0, 1}, 0), 180, 1e-9);

    // The result is the start angle and a counterclockwise sweep. For a left turn the radius
    // stands 90 degrees behind the tangent, so 0 gives 270. For a right turn the arc is described
    // from its other end, which is why 90 to 0 also starts at 90.
    ExpectXy(GetAngleArcByTangents(0, 90, 1), 270, 90);
    ExpectXy(GetAngleArcByTangents(90, 0, -1), 90, 90);
    ExpectXy(GetAngleArcByTangents(350, 20, 0), 260, 30);
}

TEST(ArcMeasures, LengthsAndAreas)
{
    // The shorter way round is measured, so swapping the ends changes nothing; a half circle gives
    // 5 pi.
    EXPECT_NEAR(GetLenArcByCenter({5, 0}, {0, 0}, {0, 5}), 5 * M_PI / 2, 1e-12);
    EXPECT_NEAR(GetLenArcByCenter({0, 5}, {0, 0}, {5, 0}), 5 * M_PI / 2, 1e-12);
    EXPECT_NEAR(GetLenArcByCenter({5, 0}, {0, 0}, {-5, 0}), 5 * M_PI, 1e-12);
    EXPECT_EQ(GetLenArcByCenter({5, 0}, {0, 0}, {5, 0}), 0);
    // The middle point fixes only the circle; the shorter way is measured.
    EXPECT_NEAR(GetLenArcBy3Point({5, 0}, {0, -5}, {0, 5}), 5 * M_PI / 2, 1e-9);

    // Here the length is signed by the direction of turning, and the radius is the argument, not
    // the distance of the points: pi / 2 times 2 is pi.
    EXPECT_NEAR(GetLenArcByAngle({1, 0}, {0, 0}, {0, 1}, 2), M_PI, 1e-12);
    EXPECT_NEAR(GetLenArcByAngle({0, 1}, {0, 0}, {1, 0}, 2), -M_PI, 1e-12);
    // The area is r * r / 2 * (t - sin t). With t = pi / 2 and r = 1 that is pi / 4 - 0.5, and the
    // order of the points does not affect the sign.
    EXPECT_NEAR(GetAreaSegmentOfCircle({1, 0}, {0, 0}, {0, 1}, 1), M_PI / 4 - 0.5, 1e-12);
    EXPECT_NEAR(GetAreaSegmentOfCircle({0, 1}, {0, 0}, {1, 0}, 2), M_PI - 2, 1e-12);

    // Length along the circle about x = 0 between two abscissae, in either order. An abscissa
    // beyond the radius gives 0, not NaN.
    EXPECT_NEAR(GetLenArcByX(0, 5, 5), 5 * M_PI / 2, 1e-12);
    EXPECT_NEAR(GetLenArcByX(5, -5, 5), 5 * M_PI, 1e-12);
    EXPECT_EQ(GetLenArcByX(0, 6, 5), 0);
    EXPECT_EQ(GetLenArcByX(-6, 0, 5), 0);
    EXPECT_EQ(GetLenArcByX(2, 2, 5), 0);
}

TEST(CurveMeasures, PowerCurveAndCrests)
{
    // Sums chords of y = a * x^n at the given step. For n = 2 from 0 to 2 the points are (0,0),
    // (1,1) and (2,4), so the chords are sqrt(2) and sqrt(10).
    EXPECT_NEAR(GetLenCurvePower(0, 10, 1, 1, 1), 10 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(GetLenCurvePower(10.5, 0, 1, 1, 1), 10 * std::sqrt(2.0), 1e-9);  // remainder not measured
    EXPECT_NEAR(GetLenCurvePower(0, 2, 1, 2, 1), std::sqrt(2.0) + std::sqrt(10.0), 1e-12);
    EXPECT_EQ(GetLenCurvePower(3, 3, 1, 2, 1), 0);
    // A step that does not advance gives 0 instead of walking for ever.
    EXPECT_EQ(GetLenCurvePower(0, 10, 1, 1, 0), 0);
    EXPECT_EQ(GetLenCurvePower(0, 10, 1, 1, -1), 0);
    EXPECT_EQ(GetLenCurvePower(0, 10, 1, 1, NAN), 0);

    // Kind 0 is a circle touching the level at x = 0. A run of 4 and a rise of 2 give the radius
    // 16 / 4 + 1 = 5, so at 3 the height is 5 - sqrt(25 - 9) = 1.
    EXPECT_NEAR(GetHeightOfCurve(4, 2, 0, 0), 0, 1e-12);
    EXPECT_NEAR(GetHeightOfCurve(4, 2, 4, 0), 2, 1e-12);
    EXPECT_NEAR(GetHeightOfCurve(4, 2, 3, 0), 5 - 4, 1e-12);
    // Kind 1 is the parabola 2 * (2 / 4)^2 = 0.5.
    EXPECT_NEAR(GetHeightOfCurve(4, 2, 2, 1), 0.5, 1e-12);
    EXPECT_NEAR(GetHeightOfCurve(100, 10, 0, 2), 0, 1e-12);
    EXPECT_NEAR(GetHeightOfCurve(100, 10, 100, 2), 10, 1e-12);
    // Kind 2 is measured from the far end: the exponent is log10(10) / log10(100) = 0.5, and the
    // 100 - 90 = 10 still to go take sqrt(10) off the full rise.
    EXPECT_NEAR(GetHeightOfCurve(100, 10, 90, 2), 10 - std::pow(10.0, 0.5), 1e-12);
    EXPECT_EQ(GetHeightOfCurve(100, 10, 50, 3), 0);
    EXPECT_EQ(GetHeightOfCurve(100, 10, 50, -1), 0);
}

TEST(CurveMeasures, Clothoid)
{
    ExpectXy(GetXyClothoid(0, 50), 0, 0);
    ExpectXy(GetXyClothoid(100, 0), 0, 0);
    // With length equal to the parameter the end tangent angle is 0.5. The terms are those of the
    // power series in that angle: 0.25 / 10 is 1 / 40 for x, and 0.5 / 3 is 1 / 6 for y. Six terms
    // of each are pinned.
    CDPoint p = GetXyClothoid(100, 100);
    EXPECT_NEAR(p.x, 100 * (1 - 1.0 / 40 + 1.0 / 3456 - 1.0 / 599040 + 1.0 / 175472640 - 1.0 / 78033715200.0), 1e-12);
    EXPECT_NEAR(p.y, 100 * (1.0 / 6 - 1.0 / 336 + 1.0 / 42240 - 1.0 / 9676800 + 1.0 / 3530096640.0 -
                            1.0 / 1880240947200.0), 1e-12);
    // Against the integrals of cos and sin of the tangent angle s^2 / (2 A^2)
    // (Simpson's rule), up to a tangent angle of 0.72 rad.
    for (double A : {100.0, 250.0}) {
        double Lc = 1.2 * A;
        // Simpson's rule needs an even number of intervals: the weights run 1, 4, 2, ..., 4, 1 and
        // the sum is multiplied by h / 3.
        const int n = 2000;
        double h = Lc / n, sx = 0, sy = 0;
        for (int i = 0; i <= n; ++i) {
            double s = i * h, t = s * s / (2 * A * A), w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
            sx += w * std::cos(t);
            sy += w * std::sin(t);
        }
        CDPoint q = GetXyClothoid(A, Lc);
        EXPECT_NEAR(q.x, sx * h / 3, 1e-6) << A;
        EXPECT_NEAR(q.y, sy * h / 3, 1e-6) << A;
    }
}

TEST(Catenary, HeightDirectionAndLength)
{
    // L is the span, f the drop at half the span and k the shape factor. The height is 0 at the
    // middle and -f at both ends, and k must be above 1 for a curve; otherwise it is flat.
    const double L = 20000, f = 1000, k = 2;
    const CDPoint o(100, 50);
    EXPECT_EQ(GetHeightCatenary(L, f, k, 0), 0);
    EXPECT_NEAR(GetHeightCatenary(L, f, k, L / 2), -f, 1e-6);
    EXPECT_NEAR(GetHeightCatenary(L, f, k, -L / 2), -f, 1e-6);
    EXPECT_EQ(GetHeightCatenary(L, f, 1, 1234), 0);
    EXPECT_EQ(GetHeightCatenary(L, f, 0.5, 1234), 0);  // no such shape: flat, not NaN

    // The abscissa is counted from o, and the height is added to that of o.
    CDPoint p = GetXyCatenary(L, f, k, o, 3000);
    ExpectXy(p, 3100, 50 + GetHeightCatenary(L, f, k, 3000));
    ExpectXy(GetDirCatenary(L, f, k, o, 0), 1, 0);
    CDPoint d = GetDirCatenary(L, f, k, o, 5000);
    EXPECT_LT(d.y, 0);
    EXPECT_NEAR(d.GetLength(), 1, 1e-12);

    // Straight (no sag): lengths are abscissa differences.
    EXPECT_NEAR(GetLenCatenary(L, 0, k, o, 0, 25), 25, 1e-9);
    EXPECT_NEAR(GetLenCatenary(L, 0, k, o, 10, 0), 10, 1e-9);
    EXPECT_NEAR(GetLenCatenary(L, 0, k, o, 5, 5), 0, 1e-9);
    double len = GetLenCatenary(L, f, k, o, -L / 2, L / 2);
    EXPECT_GT(len, L);
    // For a flat parabola the extra length is about 8 f f / (3 L), here 133; twice that is taken
    // as a generous upper bound.
    EXPECT_LT(len, L + 8.0 / 3 * f * f / L * 2);
    EXPECT_EQ(GetLenCatenary(L, f, k, o, 0, INFINITY), 0);
    // Abscissae where a step of 10 is lost in rounding still end.
    // (The heights overflow there; only the ending is asked of them.)
    GetLenCatenary(L, 0, k, o, 1e18, 1e18 + 256);
    // Doubles near 1e18 are 128 apart, so a step of 10 does not move the abscissa and the start
    // comes back.
    EXPECT_EQ(GetXByLenCatenary(L, 0, k, o, 1e18, 5), 1e18);
}

TEST(Catenary, AbscissaByLength)
{
    const double L = 20000, f = 1000, k = 2;
    const CDPoint o(0, 0);
    // The inverse of the length function: it walks from the start until the length is used up, and
    // a length of 0 returns the start exactly.
    EXPECT_NEAR(GetXByLenCatenary(L, 0, k, o, 0, 25), 25, 1e-9);
    // Backwards the overshoot is taken back towards the start.
    EXPECT_NEAR(GetXByLenCatenary(L, 0, k, o, 0, -25), -25, 1e-9);
    EXPECT_NEAR(GetXByLenCatenary(L, 0, k, o, 100, -1000), -900, 1e-9);
    EXPECT_EQ(GetXByLenCatenary(L, f, k, o, 123, 0), 123);

    // On the sagging curve the length measured back to the start matches.
    for (double len : {1234.5, -1234.5, 7777.0, -3.0}) {
        double x0 = 2000;
        double x = GetXByLenCatenary(L, f, k, o, x0, len);
        // A negative length leads to a smaller abscissa, so the ends are swapped to keep the lower
        // one first.
        double back = len > 0 ? GetLenCatenary(L, f, k, o, x0, x) : GetLenCatenary(L, f, k, o, x, x0);
        EXPECT_NEAR(back, std::fabs(len), 0.01) << len;
        EXPECT_EQ(x > x0, len > 0) << len;
    }
}

TEST(Catenary, MatchWithLine)
{
    const double L = 20000, f = 1000, k = 2;
    const CDPoint o(0, 0);
    // A marker point: a call that reports no crossing must leave it alone, as the last check of
    // this test requires.
    CDPoint m(-777, -777);
    EXPECT_EQ(GetXyMatchCatenaryAndLine(L, f, k, o, {1234, 5000}, {0, -1}, &m, 0, 1), 1);
    EXPECT_NEAR(m.x, 1234, 1e-9);
    // The curve is met as a chain of chords. For a parabola of this span and drop a chord of 500
    // lies off by 1000 * (500 / 20000)^2 = 0.625, which the tolerance of 1 covers.
    EXPECT_NEAR(m.y, GetHeightCatenary(L, f, k, 1234), 1.0);  // on a chord of 500
    // Raised by dy.
    EXPECT_EQ(GetXyMatchCatenaryAndLine(L, f, k, o, {1234, 5000}, {0, -1}, &m, 300, 1), 1);
    EXPECT_NEAR(m.y, GetHeightCatenary(L, f, k, 1234) + 300, 1.0);
    // A level line crosses twice: the crossing nearer p.
    EXPECT_EQ(GetXyMatchCatenaryAndLine(L, f, k, o, {-20000, -500}, {1, 0}, &m, 0, 1), 1);
    EXPECT_LT(m.x, 0);
    EXPECT_NEAR(m.y, -500, 1e-9);
    EXPECT_EQ(GetXyMatchCatenaryAndLine(L, f, k, o, {20000, -500}, {1, 0}, &m, 0, 1), 1);
    EXPECT_GT(m.x, 0);
    // Outside the part given by s, and below the curve's end: no crossing.
    m = CDPoint(-777, -777);
    // The abscissa 8000 lies inside the half span of 10000, but not in the part left when s halves
    // the curve.
    EXPECT_EQ(GetXyMatchCatenaryAndLine(L, f, k, o, {8000, 5000}, {0, -1}, &m, 0, 0.5), 0);
    EXPECT_EQ(GetXyMatchCatenaryAndLine(L, f, k, o, {0, -2000}, {1, 0}, &m, 0, 1), 0);
    ExpectXy(m, -777, -777);
}

TEST(PointConstructions, MirrorAndArcRectangle)
{
    // The first two points give the line, the third is mirrored; a point on the line stays where
    // it is.
    ExpectXy(GetXyMirrorOfLine({0, 0}, {1, 0}, {1, 1}), 1, -1);
    ExpectXy(GetXyMirrorOfLine({0, 0}, {1, 1}, {2, 0}), 0, 2);
    ExpectXy(GetXyMirrorOfLine({0, 0}, {1, 1}, {3, 3}), 3, 3);

    // Top is the larger y. The box spans the two ends of the arc plus each axis direction the arc
    // passes: from 45 to 90 degrees it passes none in between, so the right and bottom edges come
    // from the 45-degree end, sqrt(0.5) from the centre. A negative sweep covers the same arc
    // backwards.
    struct { double start, sweep, l, t, r, b; } cases[] = {
        {0, M_PI / 2, 10, 21, 11, 20},
        {M_PI / 2, -M_PI / 2, 10, 21, 11, 20},
        {3 * M_PI / 2, M_PI, 10, 21, 11, 19},  // through angle 0
        {-M_PI / 2, M_PI, 10, 21, 11, 19},
        {M_PI / 4, M_PI / 4, 10, 21, 10 + std::sqrt(0.5), 20 + std::sqrt(0.5)},
        {1, 2 * M_PI, 9, 21, 11, 19},
        {7 * M_PI / 4, 3 * M_PI / 2, 9, 21, 11, 20 - std::sqrt(0.5)},
    };
    for (auto& c : cases) {
        CDRect r = GetRectOfArc(10, 20, 1, c.start, c.sweep);
        EXPECT_NEAR(r.left, c.l, 1e-12) << c.start << " " << c.sweep;
        EXPECT_NEAR(r.top, c.t, 1e-12) << c.start << " " << c.sweep;
        EXPECT_NEAR(r.right, c.r, 1e-12) << c.start << " " << c.sweep;
        EXPECT_NEAR(r.bottom, c.b, 1e-12) << c.start << " " << c.sweep;
    }
}

TEST(PointConstructions, PointInQuad)
{
    CVector sq[4] = {CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 10, 0), CVector(0, 10, 0)};
    EXPECT_EQ(IsPointInQuad(sq, {5, 5}), 1);
    EXPECT_EQ(IsPointInQuad(sq, {15, 5}), 0);
    EXPECT_EQ(IsPointInQuad(sq, {-5, 5}), 0);
    EXPECT_EQ(IsPointInQuad(sq, {10, 5}), 1);  // on an edge
    EXPECT_EQ(IsPointInQuad(sq, {5, 10.5}), 0);
    // A ray through a corner counts both of its edges.
    CVector diamond[4] = {CVector(0, -5, 0), CVector(5, 0, 0), CVector(0, 5, 0), CVector(-5, 0, 0)};
    EXPECT_EQ(IsPointInQuad(diamond, {0, 1}), 1);
    EXPECT_EQ(IsPointInQuad(diamond, {-2, 0}), 0);
}

TEST(PointConstructions, OffsetPolygon)
{
    CDPointArray ccw = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The array is changed in place. A positive distance moves outwards for either order of the
    // vertices, as the clockwise square below shows.
    EXPECT_EQ(OffsetPolygon(ccw, 1), 0);
    ExpectPoly(ccw, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});

    CDPointArray cw = Poly({{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    EXPECT_EQ(OffsetPolygon(cw, 1), 0);
    ExpectPoly(cw, {{-1, 11}, {11, 11}, {11, -1}, {-1, -1}});

    CDPointArray in = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(OffsetPolygon(in, -2), 0);
    ExpectPoly(in, {{2, 2}, {8, 2}, {8, 8}, {2, 8}});

    // Moved inwards past the middle the edges turn round.
    CDPointArray over = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // A return of 1 reports reversed edges: the side becomes 10 - 2 * 6 = -2, so the corners have
    // passed each other, and the array still receives them.
    EXPECT_EQ(OffsetPolygon(over, -6), 1);
    ExpectPoly(over, {{6, 6}, {4, 6}, {4, 4}, {6, 4}});

    // A triangle: each vertex moves along its own bisector.
    CDPointArray tri = Poly({{0, 0}, {4, 0}, {0, 3}});
    EXPECT_EQ(OffsetPolygon(tri, 1), 0);
    ExpectXy(*tri.GetAt(0), -1, -1);
    // The sides are 4, 3 and 5, so the sine at (4, 0) is 0.6 and the cosine 0.8, and the tangent
    // of half the angle is (1 - 0.8) / 0.6 = 1 / 3.
    ExpectXy(*tri.GetAt(1), 4 + 3, -1);  // 1 / tan(half the angle at (4, 0)) = 3

    CDPointArray same = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(OffsetPolygon(same, 0), 0);
    ExpectPoly(same, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The two loops have opposite areas that cancel to 0, so no side is outside and the points
    // stay.
    CDPointArray eight = Poly({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    EXPECT_EQ(OffsetPolygon(eight, 1), 0);
    ExpectPoly(eight, {{0, 0}, {1, 1}, {1, 0}, {0, 1}});
}

TEST(PointConstructions, OffsetPolyLine)
{
    // A positive distance goes to the right of the direction of travel. The last argument sets
    // only the first vertex, which is the start plus the distance times that vector: with 2 and
    // (1, 1) it becomes (2, 2).
    ExpectPoly(GetXyOffsetPolyLine(Poly({{0, 0}, {10, 0}, {10, 10}}), 1, {0, -1}), {{0, -1}, {11, -1}, {11, 10}});
    ExpectPoly(GetXyOffsetPolyLine(Poly({{0, 0}, {10, 0}, {10, 10}}), -1, {0, -1}), {{0, 1}, {9, 1}, {9, 10}});
    // A point straight ahead is dropped.
    ExpectPoly(GetXyOffsetPolyLine(Poly({{0, 0}, {5, 0}, {10, 0}, {10, 10}}), 1, {0, -1}),
               {{0, -1}, {11, -1}, {11, 10}});
    ExpectPoly(GetXyOffsetPolyLine(Poly({{0, 0}, {10, 0}}), 2, {1, 1}), {{2, 2}, {10, -2}});
    // Fewer than two points give no segment to offset, and the result is empty.
    EXPECT_EQ(GetXyOffsetPolyLine(Poly({{3, 3}}), 2, {0, -1}).GetSize(), 0);
    EXPECT_EQ(GetXyOffsetPolyLine(CDPointArray(), 2, {0, -1}).GetSize(), 0);
    // Turning back on itself: the vertex sits at the end of the first
    // offset segment.
    ExpectPoly(GetXyOffsetPolyLine(Poly({{0, 0}, {10, 0}, {-5, 0}}), 1, {0, -1}), {{0, -1}, {10, -1}, {-5, 1}});
}

TEST(PointConstructions, SplitStationByKm)
{
    // The station is in metres. The rest is a magnitude and the sign stays with the kilometres, so
    // 999.9 and -999.9 give the same pair.
    struct { double sta; int km; double rest; } cases[] = {
        {1234.5, 1, 234.5}, {-1234.5, -1, 234.5}, {999.9, 0, 999.9}, {-999.9, 0, 999.9}, {0, 0, 0}, {5000, 5, 0},
    };
    for (auto& c : cases) {
        int km = -99;
        double rest = -99;
        SplitStationByKm(c.sta, &km, &rest);
        EXPECT_EQ(km, c.km) << c.sta;
        EXPECT_NEAR(rest, c.rest, 1e-9) << c.sta;
    }
}

#include <gtest/gtest.h>

#include <cmath>

#include "support/ExpectVector.h"
#include "support/PlanePoints.h"
#include "util/SpaceGeometry.h"

namespace {

const CVector kUnset(-777, -777, -777);

}  // namespace

TEST(SpaceMatch, LineAndPlane)
{
    CVector X = kUnset;
    // A normal of any length; a line straight down.
    EXPECT_EQ(GetXyzMatchLineAndPlane({0, 0, 0}, {0, 0, 2}, {1, 1, 5}, {0, 0, -1}, &X), 1);
    ExpectXyz(X, 1, 1, 0);
    EXPECT_EQ(GetXyzMatchLineAndPlane({0, 0, 0}, {0, 0, 1}, {0, 0, 5}, {1, 0, -1}, &X), 1);
    ExpectXyz(X, 5, 0, 0);
    // The line point on the plane answers even for a line inside the plane.
    EXPECT_EQ(GetXyzMatchLineAndPlane({0, 0, 0}, {0, 0, 1}, {3, 4, 0}, {1, 0, 0}, &X), 1);
    ExpectXyz(X, 3, 4, 0);
    X = kUnset;
    EXPECT_EQ(GetXyzMatchLineAndPlane({0, 0, 0}, {0, 0, 1}, {3, 4, 1}, {1, 0, 0}, &X), 0);
    EXPECT_EQ(GetXyzMatchLineAndPlane({0, 0, 0}, {0, 0, 0}, {3, 4, 1}, {0, 0, 1}, &X), 0);
    ExpectXyz(X, kUnset);
}

TEST(SpaceMatch, SegmentAndPlaneIncludesTheEnds)
{
    CVector X = kUnset;
    EXPECT_EQ(GetXyzMatchSegAndPlane({0, 0, 0}, {0, 0, 1}, {1, 2, 3}, {1, 2, 0}, &X), 1);
    ExpectXyz(X, 1, 2, 0);
    EXPECT_EQ(GetXyzMatchSegAndPlane({0, 0, 0}, {0, 0, 1}, {1, 2, -1}, {1, 2, 1}, &X), 1);
    ExpectXyz(X, 1, 2, 0);
    X = kUnset;
    EXPECT_EQ(GetXyzMatchSegAndPlane({0, 0, 0}, {0, 0, 1}, {1, 2, 3}, {1, 2, 1}, &X), 0);
    ExpectXyz(X, kUnset);
}

TEST(SpaceMatch, ThreePlanes)
{
    CVector X = kUnset;
    EXPECT_EQ(GetXyzMatchThreePlanes({1, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 3}, {0, 0, 1}, &X), 1);
    ExpectXyz(X, 1, 2, 3);
    EXPECT_EQ(GetXyzMatchThreePlanes({0, 0, 0}, {1, 1, 0}, {0, 0, 0}, {0, 0, 1}, {5, 0, 0}, {1, 0, 0}, &X), 1);
    ExpectXyz(X, 5, -5, 0);
    X = kUnset;
    EXPECT_EQ(GetXyzMatchThreePlanes({1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {-2, 0, 0}, {0, 0, 3}, {0, 0, 1}, &X), 0);
    // The common line of planes 1 and 2 runs parallel to plane 3.
    EXPECT_EQ(GetXyzMatchThreePlanes({1, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 3}, {1, 0, 0}, &X), 0);
    ExpectXyz(X, kUnset);
}

TEST(SpaceMatch, Triangle)
{
    struct {
        CVector P, A, B, C;
        int found;
        CVector X;
    } cases[] = {
        // Foot of a point above a flat triangle; a point beside it.
        {{0.5, 0.5, 3}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}, 1, {0.5, 0.5, 0}},
        {{3, 3, 1}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}, 0, {}},
        // On a side, and on a corner.
        {{1, 0, 4}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}, 1, {1, 0, 0}},
        {{0, 2, -1}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}, 1, {0, 2, 0}},
        // Clockwise triangles work the same.
        {{0.5, 0.5, 3}, {0, 0, 0}, {0, 2, 0}, {2, 0, 0}, 1, {0.5, 0.5, 0}},
        // z exactly 0: a plan point, lifted vertically onto the plane z = x.
        {{0.5, 0.2, 0}, {0, 0, 0}, {1, 0, 1}, {0, 1, 0}, 1, {0.5, 0.2, 0.5}},
        // The same point slightly off the plan: its foot on the plane instead.
        {{0.5, 0.2, 1e-300}, {0, 0, 0}, {1, 0, 1}, {0, 1, 0}, 1, {0.25, 0.2, 0.25}},
        // A plan point under a vertical triangle, and a degenerate triangle.
        {{0.5, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0, {}},
        {{0.5, 0, 1}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0, {}},
    };
    for (auto& c : cases) {
        CVector X = kUnset;
        EXPECT_EQ(GetXyzMatchTriangle(c.P, c.A, c.B, c.C, &X), c.found) << c.P.x << " " << c.P.y << " " << c.P.z;
        ExpectXyz(X, c.found ? c.X : kUnset);
    }
}

TEST(SpaceMatch, NearestOfLines)
{
    CVector X1 = kUnset;
    CVector X2 = kUnset;
    EXPECT_EQ(GetXyzNearestOfLines({-4, 0, 0}, {1, 0, 0}, {2, 7, 3}, {0, 2, 0}, &X1, &X2), 1);
    ExpectXyz(X1, 2, 0, 0);
    ExpectXyz(X2, 2, 0, 3);
    X1 = X2 = kUnset;
    EXPECT_EQ(GetXyzNearestOfLines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-3, 0, 0}, &X1, &X2), 0);
    EXPECT_EQ(GetXyzNearestOfLines({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, &X1, &X2), 0);
    ExpectXyz(X1, kUnset);
    ExpectXyz(X2, kUnset);
}

TEST(SpaceDistance, PointAndSegmentToSegment)
{
    struct {
        CVector P, A, B;
        double d;
    } points[] = {
        {{1, 2, 0}, {0, 0, 0}, {4, 0, 0}, 2},         // foot inside
        {{7, 4, 0}, {0, 0, 0}, {4, 0, 0}, 5},         // beyond an end: the nearer end
        {{-3, 0, 4}, {0, 0, 0}, {4, 0, 0}, 5},
        {{4, 3, 0}, {0, 0, 0}, {4, 0, 0}, 3},         // foot on an end
        {{3, 4, 12}, {0, 0, 0}, {0, 0, 0}, 13},       // zero-length segment
    };
    for (auto& c : points)
        EXPECT_DOUBLE_EQ(GetDisPointToSegment3D(c.P, c.A, c.B), c.d);

    struct {
        CVector A1, B1, A2, B2;
        double d;
    } segs[] = {
        {{-1, 0, 0}, {1, 0, 0}, {0, -1, 3}, {0, 1, 3}, 3},  // skew, nearest points inside both
        {{-1, 0, 0}, {1, 0, 0}, {0, 1, 3}, {0, 1, 4}, std::sqrt(10.0)},  // nearest of lines off a segment
        {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {5, 1, 0}, std::sqrt(2.0)},  // parallel
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, 0},               // crossing
    };
    for (auto& c : segs)
        EXPECT_NEAR(GetDisSegmentToSegment3D(c.A1, c.B1, c.A2, c.B2), c.d, 1e-12);
}

TEST(SpaceConstruction, FootRotationArcCentreCornerNormal)
{
    ExpectXyz(GetXyzFootOnLine({3, 4, 5}, {0, 0, 1}, {0, 0, 1}), 0, 0, 5);

    // The free rotation has no guards: a zero angle collapses the point onto
    // the axis, a zero axis scales it about the axis point.
    ExpectXyz(GetXyzRotateAroundAxis({1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1}), 0, 1, 0);
    ExpectXyz(GetXyzRotateAroundAxis({1, 0, 5}, {0, 0, 0}, {0, 0, 1}, {0, 0}), 0, 0, 5);
    ExpectXyz(GetXyzRotateAroundAxis({3, 2, 1}, {1, 1, 1}, {0, 0, 0}, {0.5, 0.5}), 2, 1.5, 1);
    ExpectXyz(CVector(1, 0, 5).RotateAroundAxis({0, 0, 0}, {0, 0, 1}, {0, 0}), 1, 0, 5);

    // A half circle centres on the chord; a lower rise moves the centre away
    // from the arc.
    ExpectXyz(GetXyzCenterOfArc({-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1), 0, 0, 0);
    CVector c = GetXyzCenterOfArc({-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.5);
    ExpectXyz(c, 0, -0.75, 0);
    EXPECT_NEAR((CVector(-1, 0, 0) - c).GetLength(), 0.75 + 0.5, 1e-12);

    // A straight run is lifted by t; a ridge is mitred.
    ExpectXyz(GetXyzOffsetCorner({0, 0, 0}, {-1, 0, 0}, {1, 0, 0}, 2), 0, 0, 2);
    ExpectXyz(GetXyzOffsetCorner({0, 0, 0}, {-1, 0, -1}, {1, 0, -1}, 1), 0, 0, std::sqrt(2.0));
    // A corner in plan keeps the offset vertical.
    ExpectXyz(GetXyzOffsetCorner({1, 0, 0}, {0, 0, 0}, {1, 1, 0}, 1), 1, 0, 1);

    ExpectXyz(GetXyzNormalOfTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, TRUE), 0, 0, 1);
    ExpectXyz(GetXyzNormalOfTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, FALSE), 0, 0, -1);
    ExpectXyz(GetXyzNormalOfTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, TRUE), 0, 0, -1);
}

TEST(SpaceSlope, DirectionsOnSlopes)
{
    ExpectXyz(GetXyzDirOnSlope({1, 0}, 0.02, 0.5), CVector(1, 0, 0.02).Unit());
    ExpectXyz(GetXyzDirOnSlope({0, 1}, 0.5, 0.02), CVector(0, 1, 0.02).Unit());
    ExpectXyz(GetXyzDirOnSlope({0.6, 0.8}, 0.1, -0.05), CVector(0.6, 0.8, 0.06 - 0.04).Unit());
    ExpectXyz(GetXyzDirOnSlopeByDir({1, 0}, CDPoint(1, 1).Unit(), {1, 0}), CVector(1, 0, 1).Unit());
}

TEST(SpaceSlope, MoveAcrossSkew)
{
    CVector P(10, 20, 30);
    CDPoint A = CDPoint(1, 0.02).Unit();
    CDPoint B = CDPoint(1, 0.1).Unit();
    CDPoint E(1, 0);
    ExpectXyz(GetXyzMoveAcrossSkew(P, A, B, {0, 1}, E, 0), P);

    struct {
        double deg;
        int sign;  // sign of the cross term added to z
    } cases[] = {
        {90, 0}, {89.6, 0}, {89.5, 0}, {270, 0}, {45, -1}, {135, 1}, {225, -1}, {315, 1}, {89.4, -1}, {90.5, 1},
    };
    for (auto& c : cases) {
        CDPoint D(std::cos(c.deg * M_PI / 180), std::sin(c.deg * M_PI / 180));
        double d = 3;
        CVector R = GetXyzMoveAcrossSkew(P, A, B, D, E, d);
        double shift = d / std::fabs(D.y);
        double k = d * (D.x / D.y) * 0.1;
        EXPECT_NEAR(R.x, 10 + shift, 1e-12) << c.deg;
        EXPECT_NEAR(R.y, 20, 1e-12) << c.deg;
        EXPECT_NEAR(R.z, 30 + d * 0.02 + c.sign * k, 1e-12) << c.deg;
    }
    // The plan shift is d * E / |D.y|, in that order: 3 * 0.6 / sin 30 is
    // exactly 3.6 (0.6 * (3 / sin 30) is not).
    CDPoint D30(std::cos(M_PI / 6), std::sin(M_PI / 6));
    CVector R30 = GetXyzMoveAcrossSkew(CVector(0, 0, 0), A, B, D30, CDPoint(0.6, 0.8), 3);
    EXPECT_EQ(R30.x, 3 * 0.6 / std::fabs(D30.y));
    EXPECT_EQ(R30.y, 3 * 0.8 / std::fabs(D30.y));
    EXPECT_EQ(R30.x, 3.6);
    // A skew along x: no plan shift, no cross term.
    ExpectXyz(GetXyzMoveAcrossSkew(P, A, B, {1, 0}, E, 3), 10, 20, 30.06);
}

TEST(SpaceFrame, TransformBetweenFrames)
{
    // Equal frames: only the move.
    CVectorArray a = MakeVectorArray({{1, 2, 3}, {-1, 0, 4}});
    TransformXyzArray(&a, {1, 1, 1}, {2, 3, 4}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0});
    ExpectXyz(a.GetAt(0), 2, 4, 6);
    ExpectXyz(a.GetAt(1), 0, 2, 7);

    // Opposite normals turn about Z1 x X1: the local y and z flip.
    CVector p(1, 2, 3);
    TransformXyz(&p, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {1, 0, 0});
    ExpectXyz(p, 1, -2, -3);

    // A general frame: local coordinates land on O2 + x X2 + y (Z2 x X2) + z Z2.
    CVector Z2 = CVector(1, 1, 1).Unit();
    CVector X2 = CVector(1, -1, 0).Unit();
    CVector Y2 = Z2.Cross(X2);
    CVector O2(5, -2, 7);
    CVector q(0.5, -1.5, 2);
    TransformXyz(&q, {0, 0, 0}, O2, {0, 0, 1}, Z2, {1, 0, 0}, X2);
    ExpectXyz(q, O2 + X2 * 0.5 + Y2 * -1.5 + Z2 * 2);

    CVectorArray s = MakeVectorArray({{1, 2, 0}});
    TransformXyzArrayFromSection(&s, {0, 0, 0}, {0, 0, 0}, {0, 1});
    ExpectXyz(s.GetAt(0), 0, 1, 2);

    CVectorArray plan = MakeVectorArray({{1, 0, 5}});
    TransformXyzArrayInPlan(&plan, {0, 0, 0}, {10, 0, 0}, {0, 1});
    ExpectXyz(plan.GetAt(0), 10, 1, 5);
}

TEST(SpaceFrame, ArrayMovesOffsetsAndCopies)
{
    CVectorArray a = MakeVectorArray({{1, 0, 0}, {2, 0, 1}});
    RotateXyzArray(&a, {0, 0, 0}, {0, 0, 1}, {0, 1});
    ExpectXyz(a.GetAt(1), 0, 2, 1);
    RotateXyzArray(&a, {0, 0, 0}, {0, 0, 1}, {0, 0});  // no usable angle: unchanged
    ExpectXyz(a.GetAt(1), 0, 2, 1);
    MoveXyzArray(&a, {1, 1, 1});
    ExpectXyz(a.GetAt(0), 1, 2, 1);

    CVectorArray target = MakeVectorArray({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
    EXPECT_EQ(OffsetXyzArray(&a, &target, {0, 0, 1}, 2), 2);
    ASSERT_EQ(target.GetSize(), 2);
    ExpectXyz(target.GetAt(0), 1, 2, 3);
    // In place: the source is the target.
    EXPECT_EQ(OffsetXyzArray(&target, &target, {1, 0, 0}, -1), 2);
    ASSERT_EQ(target.GetSize(), 2);
    ExpectXyz(target.GetAt(0), 0, 2, 3);

    CVector plain[] = {{1, 2, 3}, {4, 5, 6}};
    SetXyzArray(plain, 2, &target);
    ASSERT_EQ(target.GetSize(), 2);
    ExpectXyz(target.GetAt(1), 4, 5, 6);
    SetXyzArray(plain, 0, &target);
    EXPECT_EQ(target.GetSize(), 0);
}

TEST(SpaceFrame, FlattenPolygon)
{
    // A square standing in the plane x = 5, with a collinear vertex.
    CVectorArray poly = MakeVectorArray({{5, 0, 0}, {5, 0.5, 0}, {5, 1, 0}, {5, 1, 1}, {5, 0, 1}});
    CDPointArray plane;
    plane.Add(CDPoint(9, 9));
    FlattenXyzPolygon(&poly, &plane);
    ASSERT_EQ(plane.GetSize(), 5);
    double want[][2] = {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 5; ++i) {
        ExpectXy(*plane.GetAt(i), want[i][0], want[i][1]);
        EXPECT_NEAR(poly.GetAt(i).z, 0, 1e-12);
    }

    // Clockwise seen from above: the normal points down, so the flat copy
    // runs counter-clockwise.
    CVectorArray cw = MakeVectorArray({{0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 2}});
    FlattenXyzPolygon(&cw, &plane);
    ASSERT_EQ(plane.GetSize(), 4);
    ExpectXy(*plane.GetAt(1), 1, 0);
    ExpectXy(*plane.GetAt(3), 0, 1);

    CVectorArray empty;
    FlattenXyzPolygon(&empty, &plane);
    EXPECT_EQ(plane.GetSize(), 0);
}

TEST(SpaceDevelop, StripIntoThePlane)
{
    // A flat strip comes back as its plan.
    CVectorArray flat = MakeVectorArray({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}});
    CDPointArray dev;
    EXPECT_EQ(DevelopTriangleStrip(&flat, &dev), 6);
    ASSERT_EQ(dev.GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        ExpectXy(*dev.GetAt(i), flat.GetAt(i).x, flat.GetAt(i).y);

    // Folded up by 45 degrees along x = 1: the far edge lands at 1 + sqrt 2.
    CVectorArray fold = MakeVectorArray({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 1}, {2, 1, 1}});
    EXPECT_EQ(DevelopTriangleStrip(&fold, &dev), 6);
    ExpectXy(*dev.GetAt(4), 1 + std::sqrt(2.0), 0);
    ExpectXy(*dev.GetAt(5), 1 + std::sqrt(2.0), 1);

    // A point on the folded part, and a point over no triangle.
    ExpectXy(GetXyDevelopedPoint({1.25, 0.25, 0.25}, &fold, &dev), 1 + 0.25 * std::sqrt(2.0), 0.25);
    ExpectXy(GetXyDevelopedPoint({0.25, 0.25, 1}, &fold, &dev), 0.25, 0.25);
    CDPoint none = GetXyDevelopedPoint({5, 5, 1}, &fold, &dev);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);

    // The strip turning the other way develops the same way round.
    CVectorArray mirror = MakeVectorArray({{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}});
    EXPECT_EQ(DevelopTriangleStrip(&mirror, &dev), 4);
    for (int i = 0; i < 4; ++i)
        ExpectXy(*dev.GetAt(i), mirror.GetAt(i).x, mirror.GetAt(i).y);

    // Repeated points take the developed point they repeat; a vertical first
    // edge is laid along -y.
    CVectorArray rep = MakeVectorArray({{0, 0, 0}, {0, 0, 2}, {0, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(DevelopTriangleStrip(&rep, &dev), 4);
    ExpectXy(*dev.GetAt(1), 0, -2);
    ExpectXy(*dev.GetAt(2), 0, 0);

    // Short strips: only what exists.
    CVectorArray two = MakeVectorArray({{1, 2, 0}, {1, 2, 5}});
    EXPECT_EQ(DevelopTriangleStrip(&two, &dev), 2);
    ASSERT_EQ(dev.GetSize(), 2);
    ExpectXy(*dev.GetAt(1), 1, -3);
    CVectorArray empty;
    EXPECT_EQ(DevelopTriangleStrip(&empty, &dev), 0);
    EXPECT_EQ(dev.GetSize(), 0);
    ExpectXy(GetXyDevelopedPoint({0, 0, 1}, &two, &dev), 0, 0);
}

TEST(SpaceFrame, DirectionOfTheBoundingRectangle)
{
    // A 4 x 1 rectangle turned by 30 degrees in plan, and a point inside it.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    CVector u(c, s, 0), w(-s, c, 0);
    CVectorArray pts = MakeVectorArray({u * 0, u * 4, u * 4 + w, w, u * 2 + w * 0.5});
    ExpectXyz(GetXyzDirOfBoundingRect(&pts, {0, 0, 1}, {1, 0, 0}), u);
    // The reference picks the side within 45 degrees of it, on its side.
    ExpectXyz(GetXyzDirOfBoundingRect(&pts, {0, 0, 1}, {-1, 0, 0}), -u);
    ExpectXyz(GetXyzDirOfBoundingRect(&pts, {0, 0, 1}, {0, 1, 0}), w);
    // Seen from below the answer is the same direction in space, not its
    // mirror image.
    ExpectXyz(GetXyzDirOfBoundingRect(&pts, {0, 0, -1}, {1, 0, 0}), u);
    ExpectXyz(GetXyzDirOfBoundingRect(&pts, {0, 0, -1}, {0, 1, 0}), w);

    // A rectangle standing in the plane y = 3, its long side rising by 20
    // degrees.
    const double c20 = std::cos(M_PI / 9), s20 = std::sin(M_PI / 9);
    CVector a(c20, 0, s20), b(-s20, 0, c20), o(0, 3, 0);
    CVectorArray wall = MakeVectorArray({o, o + a * 5, o + a * 5 + b * 2, o + b * 2});
    ExpectXyz(GetXyzDirOfBoundingRect(&wall, {0, -1, 0}, {1, 0, 0}), a);
    ExpectXyz(GetXyzDirOfBoundingRect(&wall, {0, 1, 0}, {1, 0, 0}), a);

    // No points: the reference comes back.
    CVectorArray none;
    ExpectXyz(GetXyzDirOfBoundingRect(&none, {0, 0, 1}, {1, 0, 0}), 1, 0, 0);
}

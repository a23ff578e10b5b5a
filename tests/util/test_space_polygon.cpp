#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "support/ExpectVector.h"
#include "util/PointArray.h"

namespace {

CVectorArray UnitSquare(double z = 0)
{
    return MakeVectorArray({{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}});
}

// An L of three unit squares; its reflex corner is (1, 1).
CVectorArray LShape()
{
    return MakeVectorArray({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
}

}  // namespace

TEST(CVectorOps, RotateMultiplyAndCompoundAssign)
{
    ExpectXyz(CVector(1, 0, 0).RotateAroundAxis({0, 0, 0}, {0, 0, 1}, {0, 1}), 0, 1, 0);
    ExpectXyz(CVector(1, 0, 0).RotateAroundAxis({0, 0, 0}, {0, 0, 1}, {0, 0}), 1, 0, 0);
    ExpectXyz(CVector(1, 0, 0).RotateAroundAxis({0, 0, 0}, {0, 0, 0}, {0, 1}), 1, 0, 0);
    // Right-handed about +x, through an axis point off the origin.
    ExpectXyz(CVector(0, 1, 5).RotateAroundAxis({0, 0, 5}, {1, 0, 0}, {0, 1}), 0, 0, 6);

    const double m[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ExpectXyz(CVector(1, 0, -1).MultiplyMatrix(m), -2, -2, -2);

    CVector v(1, 2, 3);
    (v *= 2) += CVector(1, 1, 1);
    ExpectXyz(v, 3, 5, 7);
}

TEST(CVectorArrayPolygon, VertexNormal)
{
    CVector n;
    CVectorArray sq = UnitSquare();
    for (int i = 0; i < 4; ++i) {
        sq.GetPolygonVertexNormal(n, i);
        ExpectXyz(n, 0, 0, 1);
    }
    CVectorArray cw = MakeVectorArray({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
    cw.GetPolygonVertexNormal(n, 2);
    ExpectXyz(n, 0, 0, -1);

    // The reflex corner's own cross product points down; the winding turns it up.
    CVectorArray L = LShape();
    L.GetPolygonVertexNormal(n, 3);
    ExpectXyz(n, 0, 0, 1);

    // A collinear first corner: the first corner from 1 on that is not.
    CVectorArray col = MakeVectorArray({{1, 0, 0}, {2, 0, 0}, {2, 0, 3}, {0, 0, 3}, {0, 0, 0}});
    col.GetPolygonVertexNormal(n, 0);
    ExpectXyz(n, 0, -1, 0);

    CVectorArray two = MakeVectorArray({{0, 0, 0}, {1, 0, 0}});
    n = CVector(5, 5, 5);
    two.GetPolygonVertexNormal(n, 0);
    ExpectXyz(n, 0, 0, 0);
}

TEST(CVectorArrayPolygon, RemoveCollinearVertices)
{
    CVectorArray rep = MakeVectorArray({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    rep.RemoveCollinearVertices();
    EXPECT_EQ(rep.GetSize(), 4);

    // Two collinear vertices in a row: the one that moves into the freed slot
    // is tested again.
    CVectorArray run = MakeVectorArray({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}});
    run.RemoveCollinearVertices();
    ASSERT_EQ(run.GetSize(), 4);
    ExpectXyz(run.GetAt(1), 3, 0, 0);

    // A degenerate polygon stops once fewer than three remain.
    CVectorArray line = MakeVectorArray({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    line.RemoveCollinearVertices();
    EXPECT_EQ(line.GetSize(), 2);
}

TEST(CVectorArrayPolygon, IsConvex)
{
    struct {
        const char* name;
        CVectorArray poly;
        int convex;
    } cases[] = {
        {"square", UnitSquare(), 1},
        {"square with collinear vertices", MakeVectorArray({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 1},
        {"L", LShape(), 0},
        // The reflex corner (2, 4) sits between two collinear vertices.
        {"hidden reflex",
         MakeVectorArray({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {2, 5, 0}, {2, 6, 0}, {0, 6, 0}}), 0},
        {"two points", MakeVectorArray({{0, 0, 0}, {1, 0, 0}}), 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.poly.IsConvex(), c.convex) << c.name;
}

TEST(CVectorArrayPolygon, AreaAndCentroid)
{
    CVector c(9, 9, 9);
    EXPECT_DOUBLE_EQ(UnitSquare().GetAreaCentroid(&c, TRUE), 1);
    ExpectXyz(c, 0.5, 0.5, 0);

    // Strip triangles count unsigned.
    CVectorArray strip = MakeVectorArray({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_DOUBLE_EQ(strip.GetAreaCentroid(&c, FALSE), 1);
    ExpectXyz(c, 0.5, 0.5, 0);

    // The fan of a non-convex polygon has a negative triangle.
    EXPECT_DOUBLE_EQ(LShape().GetAreaCentroid(&c, TRUE), 3);
    ExpectXyz(c, 5.0 / 6, 5.0 / 6, 0);

    c = CVector(9, 9, 9);
    EXPECT_EQ(MakeVectorArray({{0, 0, 0}, {1, 0, 0}}).GetAreaCentroid(&c, TRUE), 0);
    ExpectXyz(c, 9, 9, 9);
}

TEST(CVectorArrayPolygon, IsPointInside)
{
    CVectorArray sq = UnitSquare();
    struct {
        CVector P;
        CVector N;
        int strict;
        int inside;
        CVector X;
    } cases[] = {
        {{0.5, 0, 0}, {0, 0, 1}, 1, 0, {0.5, 0, 0}},  // on an edge
        {{0.5, 0, 0}, {0, 0, 1}, 0, 1, {0.5, 0, 0}},
        {{0.5, 0.5, 3}, {0, 0, 1}, 1, 1, {0.5, 0.5, 0}},
        {{0.5, 0.5, 3}, {0, 0, 0}, 0, 1, {0.5, 0.5, 0}},  // the vertex normal stands in
        {{2, 0.5, 0}, {0, 0, 1}, 0, 0, {2, 0.5, 0}},    // beside the square, still projected
        {{2, 0, 0}, {0, 0, 1}, 1, 0, {2, 0, 0}},        // in line with an edge
    };
    for (auto& c : cases) {
        CVector X(9, 9, 9);
        EXPECT_EQ(sq.IsPointInside(&c.P, &X, c.N, c.strict), c.inside) << c.P.x << " " << c.P.y << " " << c.strict;
        ExpectXyz(X, c.X);
    }
}

TEST(CVectorArrayPolygon, SegmentsAndPoints)
{
    CVectorArray sq = UnitSquare();
    const CVector up(0, 0, 1);
    CVector a(0.5, 0.5, -1), b(0.5, 0.5, 1);
    EXPECT_EQ(sq.IsCrossedBySegment(&a, &b, up, FALSE), 1);
    // A zero normal stands for the vertex normal here too.
    EXPECT_EQ(sq.IsCrossedBySegment(&a, &b, CVector(), FALSE), 1);
    EXPECT_EQ(sq.IsCrossedBySegment(&a, &b, CVector(), TRUE), 1);
    EXPECT_DOUBLE_EQ(sq.GetDistanceToSegment(&a, &b, up), -1e-8);
    EXPECT_DOUBLE_EQ(sq.GetDistanceToSegment(&a, &b, CVector()), -1e-8);

    // Through the plane outside the square; ending on the plane.
    CVector c(3, 0.5, -1), d(3, 0.5, 1), e(0.5, 0.5, 0);
    EXPECT_EQ(sq.IsCrossedBySegment(&c, &d, up, FALSE), 0);
    EXPECT_EQ(sq.IsCrossedBySegment(&a, &e, up, FALSE), 0);
    EXPECT_DOUBLE_EQ(sq.GetDistanceToSegment(&c, &d, up), 2);

    // Above the square: the nearer end's height.
    CVector f(0.2, 0.2, 2), g(0.8, 0.8, 5);
    EXPECT_DOUBLE_EQ(sq.GetDistanceToSegment(&f, &g, up), 2);
    // Above and beside: the nearest edge.
    CVector h(1.5, 0.5, 4), i(1.5, 0.5, 3);
    EXPECT_DOUBLE_EQ(sq.GetDistanceToSegment(&h, &i, up), std::sqrt(0.25 + 9));

    CVector p(0.25, 0.75, -2), q(-3, 0.5, 4);
    EXPECT_DOUBLE_EQ(sq.GetDistanceToPoint(&p, up), 2);
    EXPECT_DOUBLE_EQ(sq.GetDistanceToPoint(&q, CVector()), 5);
    CVectorArray two = MakeVectorArray({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(two.GetDistanceToPoint(&q, up), 0);
    EXPECT_EQ(two.GetDistanceToSegment(&a, &b, up), 0);
    EXPECT_EQ(two.IsCrossedBySegment(&a, &b, up, FALSE), 0);
}

TEST(CVectorArrayStrip, DistanceToPoint)
{
    CVectorArray strip = MakeVectorArray({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    CVector above(0.5, 0.5, 2), beside(3, 0.5, 0), corner(-3, -4, 0);
    EXPECT_DOUBLE_EQ(strip.GetDistanceStripToPoint(&above), 2);
    EXPECT_DOUBLE_EQ(strip.GetDistanceStripToPoint(&beside), 2);  // the last edge
    EXPECT_DOUBLE_EQ(strip.GetDistanceStripToPoint(&corner), 5);
    EXPECT_EQ(MakeVectorArray({{0, 0, 0}, {0, 1, 0}}).GetDistanceStripToPoint(&above), 0);
}

TEST(CVectorArrayStrip, OutlineOfEvenAndOddStrips)
{
    // The outline order of strips of n points: the walk of GetNextOutlineIndex
    // and the order StripToOutline leaves.
    struct {
        int n;
        std::vector<int> outline;
    } cases[] = {
        {6, {0, 2, 4, 5, 3, 1}},
        {5, {0, 2, 4, 3, 1}},
        {4, {0, 2, 3, 1}},
        {3, {0, 2, 1}},
        {2, {0, 1}},
    };
    for (auto& c : cases) {
        CVectorArray strip;
        for (int i = 0; i < c.n; ++i)
            strip.Add(CVector(i, 0, 0));

        int i = 0;
        for (size_t k = 0; k < c.outline.size(); ++k) {
            EXPECT_EQ(i, c.outline[k]) << "n = " << c.n << " step " << k;
            int next = strip.GetNextOutlineIndex(i, FALSE);
            ASSERT_GE(next, 0);
            ASSERT_LT(next, c.n);
            EXPECT_EQ(strip.GetNextOutlineIndex(next, TRUE), i) << "n = " << c.n;
            i = next;
        }
        EXPECT_EQ(i, 0) << "n = " << c.n;

        // The elements themselves move; none is copied or deleted.
        std::set<CVector*> before;
        for (int k = 0; k < c.n; ++k)
            before.insert(strip.GetPtrAt(k));
        strip.StripToOutline();
        ASSERT_EQ(strip.GetSize(), c.n);
        for (int k = 0; k < c.n; ++k) {
            EXPECT_EQ(strip.GetAt(k).x, c.outline[k]) << "n = " << c.n << " at " << k;
            EXPECT_EQ(before.count(strip.GetPtrAt(k)), 1u);
        }
    }
    CVectorArray one = MakeVectorArray({{0, 0, 0}});
    EXPECT_EQ(one.GetNextOutlineIndex(0, FALSE), 0);
    EXPECT_EQ(one.GetNextOutlineIndex(0, TRUE), 0);
}

TEST(CVectorArrayDistance, EdgesAndArrays)
{
    CVectorArray low = UnitSquare(0);
    CVectorArray high = UnitSquare(3);
    EXPECT_DOUBLE_EQ(low.GetDistanceToArray(&high, TRUE, TRUE), 3);
    EXPECT_DOUBLE_EQ(low.GetDistanceToEdges(&high, TRUE), 3);

    // A square standing through the middle of the flat one.
    CVectorArray cross = MakeVectorArray({{0.5, -1, -1}, {0.5, 2, -1}, {0.5, 2, 1}, {0.5, -1, 1}});
    EXPECT_LE(low.GetDistanceToArray(&cross, TRUE, TRUE), 0);

    // Strips against polygons, and a three-point strip.
    CVectorArray strip = MakeVectorArray({{0, 0, 2}, {0, 1, 2}, {1, 0, 2}, {1, 1, 2}});
    EXPECT_DOUBLE_EQ(low.GetDistanceToArray(&strip, TRUE, FALSE), 2);
    EXPECT_DOUBLE_EQ(strip.GetDistanceToArray(&low, FALSE, TRUE), 2);
    CVectorArray tri = MakeVectorArray({{0, 0, 5}, {1, 0, 5}, {0, 1, 5}});
    EXPECT_DOUBLE_EQ(low.GetDistanceToArray(&tri, TRUE, FALSE), 5);
    EXPECT_DOUBLE_EQ(tri.GetDistanceToArray(&strip, FALSE, FALSE), 3);
    CVectorArray five = MakeVectorArray({{0, 0, 4}, {0, 1, 4}, {1, 0, 4}, {1, 1, 4}, {2, 0, 4}});
    EXPECT_DOUBLE_EQ(five.GetDistanceToArray(&low, FALSE, TRUE), 4);

    CVectorArray empty;
    CVectorArray two = MakeVectorArray({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(low.GetDistanceToEdges(&empty, TRUE), -1);
    EXPECT_EQ(strip.GetDistanceStripToEdges(&empty, FALSE), -1);
    EXPECT_EQ(low.GetDistanceToArray(&two, TRUE, TRUE), 0);
    EXPECT_EQ(two.GetDistanceToArray(&low, FALSE, TRUE), 0);
}

TEST(CVectorArrayOps, ReverseRotateMoveAppend)
{
    CVectorArray a = MakeVectorArray({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    CVector* first = a.GetPtrAt(0);
    EXPECT_EQ(a.Reverse(), 1);
    EXPECT_EQ(a.GetPtrAt(2), first);
    EXPECT_EQ(a.GetAt(0).x, 3);

    a.RotateAroundAxis({0, 0, 0}, {0, 0, 1}, {0, 1}).Move({0, 0, 1});
    ExpectXyz(a.GetAt(0), 0, 3, 1);
    ExpectXyz(a.GetAt(2), 0, 1, 1);

    a.Append(a);
    ASSERT_EQ(a.GetSize(), 6);
    ExpectXyz(a.GetAt(3), 0, 3, 1);
    EXPECT_NE(a.GetPtrAt(3), a.GetPtrAt(0));
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.Reverse(), 0);
}

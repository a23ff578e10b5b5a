#include <gtest/gtest.h>

#include <cmath>

#include "support/PlanePoints.h"
#include "util/Polygon2D.h"

TEST(GetDirPolygon, TotalTurning)
{
    EXPECT_EQ(GetDirPolygon(Poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}})), 1);
    EXPECT_EQ(GetDirPolygon(Poly({{0, 1}, {1, 1}, {1, 0}, {0, 0}})), -1);
    EXPECT_EQ(GetDirPolygon(Poly({{0, 0}, {1, 1}, {1, 0}, {0, 1}})), 0);  // a figure eight
    EXPECT_EQ(GetDirPolygon(Poly({{0, 0}, {2, 0}, {1, 0.5}, {2, 2}, {0, 2}})), 1);
    EXPECT_EQ(GetDirPolygon(CDPointArray()), 0);
    EXPECT_EQ(GetDirPolygon(Poly({{3, 3}})), 0);
    // A star pentagram winds twice.
    CDPointArray star;
    for (int k = 0; k < 5; ++k)
        star.Add(CDPoint(std::cos(k * 4 * M_PI / 5), std::sin(k * 4 * M_PI / 5)));
    EXPECT_EQ(GetDirPolygon(star), 0);
    // Points on one line turn by pi twice: a full turn.
    EXPECT_EQ(GetDirPolygon(Poly({{0, 0}, {1, 0}, {2, 0}})), 1);
}

TEST(RemoveReflexVertices, KeepsStrictTurnsOnly)
{
    CDPointArray notch = Poly({{0, 0}, {2, 0}, {1, 0.5}, {2, 2}, {0, 2}});
    RemoveReflexVertices(notch);
    ExpectPoly(notch, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});

    CDPointArray extra = Poly({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}});
    RemoveReflexVertices(extra);
    ExpectPoly(extra, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});

    // Clockwise outline: the sense is the polygon's own.
    CDPointArray cw = Poly({{0, 2}, {2, 2}, {1, 1.5}, {2, 0}, {0, 0}});
    RemoveReflexVertices(cw);
    ExpectPoly(cw, {{0, 2}, {2, 2}, {2, 0}, {0, 0}});

    // A straight vertex at index 0 is found through the wrapped neighbours;
    // deleting it re-tests the last vertex.
    CDPointArray first = Poly({{0.5, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    RemoveReflexVertices(first);
    ExpectPoly(first, {{1, 0}, {1, 1}, {0, 1}, {0, 0}});

    // Undecided orientation: unchanged.
    CDPointArray eight = Poly({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    RemoveReflexVertices(eight);
    EXPECT_EQ(eight.GetSize(), 4);
}

TEST(RemoveReflexVertices, StraightOutlineStopsAtThreeVertices)
{
    CDPointArray line = Poly({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    RemoveReflexVertices(line);
    EXPECT_EQ(line.GetSize(), 3);
    CDPointArray three = Poly({{0, 0}, {1, 0}, {2, 0}});
    RemoveReflexVertices(three);
    EXPECT_EQ(three.GetSize(), 3);
}

TEST(GetXyRectOfPolygon, GivenAxis)
{
    CDPointArray sq = Poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    struct { int type; double x, y; } cases[] = {
        {0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 1, 1}, {4, 1, 1}, {5, 1, 0}, {6, 0, 0}, {-1, 0, 0},
    };
    for (auto& c : cases)
        ExpectXy(GetXyRectOfPolygon(sq, TRUE, c.type, FALSE, {1, 0}), c.x, c.y);

    // A tilted axis: the square's diagonal.
    CDPoint d = CDPoint(1, 1).Unit();
    ExpectXy(GetXyRectOfPolygon(sq, TRUE, 4, FALSE, d), std::sqrt(2.0), std::sqrt(2.0));
    ExpectXy(GetXyRectOfPolygon(sq, TRUE, 0, FALSE, d), 0.5, -0.5);

    // Axis from the points: p0 -> p1 ordered, p0 -> p[n-2] as a ladder.
    CDPointArray ladder = Poly({{0, 0}, {0, 2}, {5, 0}, {5, 2}});
    ExpectXy(GetXyRectOfPolygon(ladder, TRUE, 5, FALSE, {0, 0}), 0, 1);
    ExpectXy(GetXyRectOfPolygon(ladder, FALSE, 5, FALSE, {0, 0}), 1, 0);
    ExpectXy(GetXyRectOfPolygon(ladder, FALSE, 4, FALSE, {0, 0}), 5, 2);

    EXPECT_EQ(GetXyRectOfPolygon(sq, TRUE, 4, FALSE, {1, 0}).x, 1);
    EXPECT_EQ(sq.GetSize(), 4);  // the given-axis form leaves the array alone
}

TEST(GetXyRectOfPolygon, TooFewPointsForAnAxis)
{
    CDPointArray empty;
    ExpectXy(GetXyRectOfPolygon(empty, TRUE, 3, FALSE, {0, 0}), 0, 0);
    ExpectXy(GetXyRectOfPolygon(empty, FALSE, 3, TRUE, {0, 0}), 0, 0);
    CDPointArray one = Poly({{2, 3}});
    for (BOOL ordered : {TRUE, FALSE})
        for (BOOL minArea : {TRUE, FALSE}) {
            ExpectXy(GetXyRectOfPolygon(one, ordered, 0, minArea, {0, 0}), 2, 3);
            ExpectXy(GetXyRectOfPolygon(one, ordered, 4, minArea, {0, 0}), 0, 0);
        }
}

TEST(GetXyRectOfPolygon, LeastAreaAxis)
{
    // A rectangle 4 x 1 turned by 30 degrees: the least area is its own.
    CDPoint a(std::cos(M_PI / 6), std::sin(M_PI / 6));
    CDPoint n(-a.y, a.x);
    CDPointArray rect = Poly({a * 0, a * 4, a * 4 + n, n});
    CDPoint axis = GetXyRectOfPolygon(rect, TRUE, 5, TRUE, {1, 0});
    ExpectXy(axis, a.x, a.y, 1e-12);
    ExpectXy(GetXyRectOfPolygon(rect, TRUE, 4, TRUE, {1, 0}), 4, 1, 1e-12);
    // Against a reference across the long side, the edge is turned to within
    // 45 degrees of it.
    CDPoint across = GetXyRectOfPolygon(rect, TRUE, 5, TRUE, n);
    ExpectXy(across, n.x, n.y, 1e-12);
    ExpectXy(GetXyRectOfPolygon(rect, TRUE, 4, TRUE, n), 1, 4, 1e-12);

    // A ladder of pairs with a reflex point: reordered and thinned in the
    // caller's array (0 1 2 3 4 5 becomes 0 2 4 5 3 1, then the reflex
    // (2, 0.5) and the straight (2, 2) go).
    CDPointArray ladder = Poly({{0, 0}, {0, 2}, {2, 0.5}, {2, 2}, {4, 0}, {4, 2}});
    ExpectXy(GetXyRectOfPolygon(ladder, FALSE, 4, TRUE, {0, 0}), 4, 2);
    ExpectPoly(ladder, {{0, 0}, {4, 0}, {4, 2}, {0, 2}});

    // Equal areas (a square): a later edge replaces the axis only when it
    // lies strictly nearer the reference, so the first turned edge stays.
    CDPointArray sq = Poly({{0, 0}, {0, 1}, {-1, 1}, {-1, 0}});
    ExpectXy(GetXyRectOfPolygon(sq, TRUE, 5, TRUE, {1, 0}), -1, 0);
    ExpectXy(GetXyRectOfPolygon(sq, TRUE, 5, TRUE, {0, 0}), 0, 1);
}

TEST(GetXyRectOfPolygon, LeastAreaSkipsZeroEdges)
{
    // An outline of undecided orientation keeps its repeated vertex; its
    // zero-length edge has no direction and is not a candidate axis.
    CDPointArray eight = Poly({{0, 0}, {2, 2}, {2, 2}, {2, 0}, {0, 2}});
    ASSERT_EQ(GetDirPolygon(eight), 0);
    CDPoint axis = GetXyRectOfPolygon(eight, TRUE, 5, TRUE, {1, 0});
    EXPECT_NEAR(std::fabs(axis.x) + std::fabs(axis.y), 1, 1e-12);
    ExpectXy(GetXyRectOfPolygon(eight, TRUE, 4, TRUE, {1, 0}), 2, 2);
}

TEST(GetConvexHull, GiftWrapping)
{
    CDPointArray hull;
    GetConvexHull(Poly({{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}}), hull);
    ExpectPoly(hull, {{2, 0}, {2, 2}, {0, 2}, {0, 0}});

    // Appends without clearing.
    GetConvexHull(Poly({{5, 5}, {6, 5}, {5, 6}}), hull);
    ASSERT_EQ(hull.GetSize(), 7);
    ExpectXy(*hull.GetAt(4), 6, 5);
    ExpectXy(*hull.GetAt(6), 5, 5);

    CDPointArray none;
    GetConvexHull(CDPointArray(), none);
    EXPECT_EQ(none.GetSize(), 0);
    CDPointArray single;
    GetConvexHull(Poly({{3, 4}}), single);
    ExpectPoly(single, {{3, 4}});
    CDPointArray same;
    GetConvexHull(Poly({{3, 4}, {3, 4}, {3, 4}}), same);
    ExpectPoly(same, {{3, 4}});
}

TEST(GetConvexHull, StartWithNothingToItsRight)
{
    // The lowest point (first of equal lowest) has no point ahead along +x:
    // the walk must leave it rather than close at once.
    CDPointArray tri;
    GetConvexHull(Poly({{4, 0}, {0, 3}, {0, 0}}), tri);
    ExpectPoly(tri, {{0, 3}, {0, 0}, {4, 0}});

    CDPointArray sq;
    GetConvexHull(Poly({{1, 0}, {1, 1}, {0, 1}, {0, 0}}), sq);
    ExpectPoly(sq, {{1, 1}, {0, 1}, {0, 0}, {1, 0}});

    // Two points.
    CDPointArray two;
    GetConvexHull(Poly({{1, 0}, {0, 0}}), two);
    ExpectPoly(two, {{0, 0}, {1, 0}});

    // A duplicate of the start closes on the start itself.
    CDPointArray dup;
    GetConvexHull(Poly({{0, 0}, {1, 0}, {1, 1}, {0, 0}}), dup);
    ExpectPoly(dup, {{1, 0}, {1, 1}, {0, 0}});
}

TEST(GetConvexHull, ManyPointsStayBounded)
{
    // Points on a circle plus inner points: every circle point is a hull
    // vertex, the walk ends at the lowest point and never runs past n + 1.
    CDPointArray src;
    const int k = 64;
    for (int i = 0; i < k; ++i)
        src.Add(CDPoint(100 * std::cos(2 * M_PI * i / k + 0.01), 100 * std::sin(2 * M_PI * i / k + 0.01)));
    for (int i = 0; i < 20; ++i)
        src.Add(CDPoint(i - 10, (i % 7) - 3));
    CDPointArray hull;
    GetConvexHull(src, hull);
    EXPECT_EQ(hull.GetSize(), k);
    EXPECT_LE(hull.GetSize(), src.GetSize() + 1);
    CDPoint last = *hull.GetAt(hull.GetSize() - 1);
    for (int i = 0; i < src.GetSize(); ++i)
        EXPECT_GE(src.GetAt(i)->y, last.y);
    EXPECT_EQ(GetDirPolygon(hull), 1);
}

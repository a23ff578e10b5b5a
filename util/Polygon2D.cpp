#include "util/Polygon2D.h"

#include <cmath>

#include "util/PlaneGeometry.h"
#include "util/Rounding.h"

namespace {

const double kTwoPi = 6.283185307179586;
const double kPi = 3.141592653589793;

int Count(const CDPointArray& poly) { return static_cast<int>(poly.GetSize()); }

const CDPoint& At(const CDPointArray& poly, int i) { return *poly.GetAt(i); }

int Wrap(int i, int n)
{
    int r = i % n;
    return r < 0 ? r + n : r;
}

struct Extents {
    double sMin, sMax, tMin, tMax;
};

// Extents of the points along axis and along its left normal w.
Extents GetExtents(const CDPointArray& poly, const CDPoint& axis)
{
    CDPoint w = LeftNormal(axis);
    const CDPoint& p0 = At(poly, 0);
    Extents e{DotXy(p0, axis), DotXy(p0, axis), DotXy(p0, w), DotXy(p0, w)};
    for (int i = 1; i < Count(poly); ++i) {
        const CDPoint& p = At(poly, i);
        double s = DotXy(p, axis);
        double t = DotXy(p, w);
        if (s < e.sMin)
            e.sMin = s;
        if (s > e.sMax)
            e.sMax = s;
        if (t < e.tMin)
            e.tMin = t;
        if (t > e.tMax)
            e.tMax = t;
    }
    return e;
}

// Points taken as a ladder of pairs (a0, b0, a1, b1, ...) put into outline
// order: the a side forwards, then the b side backwards.
void OrderLadder(CDPointArray& poly)
{
    for (int i = Count(poly) - 3; i >= 1; i -= 2) {
        CDPoint p = At(poly, i);
        delete poly.GetAt(i);
        poly.RemoveAt(i);
        poly.Add(p);
    }
}

// The axis of least rectangle area among the polygon's edges; edges of zero
// length have no direction and are passed over (ref when none is left).
CDPoint GetAxisOfMinArea(const CDPointArray& poly, CDPoint ref)
{
    int n = Count(poly);
    CDPoint axis = ref;
    double best = 0;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        CDPoint e = (At(poly, (i + 1) % n) - At(poly, i)).Unit();
        if (IsZeroXy(e))
            continue;
        if (std::fabs(CrossXy(e, ref)) > std::fabs(DotXy(e, ref)))
            e = LeftNormal(e);
        Extents x = GetExtents(poly, e);
        double area = (x.sMax - x.sMin) * (x.tMax - x.tMin);
        if (!any || area < best) {
            axis = e;
            best = area;
            any = true;
        } else if (area == best && std::fabs(DotXy(e, ref)) > std::fabs(DotXy(axis, ref))) {
            axis = e;
        }
    }
    return axis;
}

}  // namespace

int GetDirPolygon(const CDPointArray& poly)
{
    int n = Count(poly);
    if (n < 1)
        return 0;
    CDPoint prev = (At(poly, 0) - At(poly, n - 1)).Unit();
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        CDPoint cur = (At(poly, (i + 1) % n) - At(poly, i)).Unit();
        double t = prev.GetRelativeDirection(cur).GetAngleRadian();
        if (t > kPi)
            t -= kTwoPi;
        sum += t;
        prev = cur;
    }
    int v = static_cast<int>(Round(sum / kTwoPi, 0));
    return (v == 1 || v == -1) ? v : 0;
}

void RemoveReflexVertices(CDPointArray& poly)
{
    int o = GetDirPolygon(poly);
    if (o == 0)
        return;
    int n = Count(poly);
    int i = 0;
    while (i < n) {
        int cur = Wrap(i, n);
        CDPoint u1 = (At(poly, cur) - At(poly, Wrap(i - 1, n))).Unit();
        CDPoint u2 = (At(poly, Wrap(i + 1, n)) - At(poly, cur)).Unit();
        if (CrossXy(u1, u2) * o > 1e-10) {
            ++i;
            continue;
        }
        // A straight outline reports a full turn yet fails every vertex:
        // keep a triangle rather than run out of vertices.
        if (n <= 3)
            break;
        delete poly.GetAt(cur);
        poly.RemoveAt(cur);
        --n;
        --i;
    }
}

CDPoint GetXyRectOfPolygon(CDPointArray& poly, BOOL bOrdered, int nType, BOOL bMinArea, CDPoint dirAxis)
{
    if (Count(poly) < 1)
        return CDPoint(0, 0);
    CDPoint axis;
    if (bMinArea) {
        if (!bOrdered)
            OrderLadder(poly);
        RemoveReflexVertices(poly);
        CDPoint ref = dirAxis;
        if (IsZeroXy(ref))
            ref = Count(poly) >= 2 ? (At(poly, 1) - At(poly, 0)).Unit() : CDPoint(1, 0);
        axis = GetAxisOfMinArea(poly, ref);
    } else {
        axis = dirAxis;
        if (IsZeroXy(axis)) {
            int n = Count(poly);
            if (n < 2)
                axis = CDPoint(1, 0);  // one point: no direction to take
            else
                axis = ((bOrdered ? At(poly, 1) : At(poly, n - 2)) - At(poly, 0)).Unit();
        }
    }
    Extents e = GetExtents(poly, axis);
    CDPoint w = LeftNormal(axis);
    switch (nType) {
    case 0:
        return axis * e.sMin + w * e.tMin;
    case 1:
        return axis * e.sMin + w * e.tMax;
    case 2:
        return axis * e.sMax + w * e.tMin;
    case 3:
        return axis * e.sMax + w * e.tMax;
    case 4:
        return CDPoint(e.sMax - e.sMin, e.tMax - e.tMin);
    case 5:
        return axis;
    default:
        return CDPoint(0, 0);
    }
}

void GetConvexHull(const CDPointArray& src, CDPointArray& hull)
{
    int n = Count(src);
    if (n < 1)
        return;
    int start = 0;
    for (int i = 1; i < n; ++i)
        if (At(src, i).y < At(src, start).y)
            start = i;

    int curIndex = start;
    CDPoint cur = At(src, start);
    CDPoint dir(1, 0);
    // Gift wrapping: the next vertex is the one that turns least from the
    // last edge. Every step adds a vertex, so n + 1 steps close any hull;
    // the cap only guards against a walk that rounding keeps from closing.
    for (int step = 0; step <= n; ++step) {
        int candidate = curIndex;
        double best = 0;
        bool any = false;
        for (int r = 0; r < n; ++r) {
            CDPoint u = (At(src, r) - cur).Unit();
            if (IsZeroXy(u))
                continue;
            double e = DotXy(dir, u);
            if (!any || e >= best) {
                best = e;
                candidate = r;
                any = true;
            }
        }
        // The start wins a tie and closes the hull; on the first step the
        // walk stands on the start itself and has not left it yet.
        if (step > 0 && DotXy(dir, (At(src, start) - cur).Unit()) >= best)
            candidate = start;
        dir = (At(src, candidate) - cur).Unit();
        cur = At(src, candidate);
        curIndex = candidate;
        hull.Add(cur);
        if (candidate == start)
            break;
    }
}

/*
 * Solves plane intersection, tangent, fillet and offset problems with closed formulas, keeping no
 * state between calls. Segment, chamfer, corner and three-point routines first intersect carrying
 * lines through GetXyMatchLineAndLine and then accept, reject or shift the point found. Circle
 * routines work in two stages: GetXyMatchLineAndCircle or GetXyMatchCircleAndCircle writes
 * candidate points straight into the caller's outputs, and KeepPoints then filters those in place
 * by segment or arc. Fillets build on the tangent routine, taking the corner as the outside point.
 * Zero-length input relies on Unit() returning a zero vector unchanged, which the zero tests then
 * recognise.
 */
#include "util/PlaneGeometry.h"

#include <cmath>

#include "util/Rounding.h"

namespace {

// Direction angle of p seen from center, in [0, 2*pi).
double AngleFrom(const CDPoint& center, const CDPoint& p) { return (p - center).Unit().GetAngleRadian(); }

// The counter-clockwise sweep from a start angle to an end angle, ends
// included. Angles are compared through their directions relative to the
// start, so an end point whose angle is computed the same way as the end
// angle counts as inside.
class ArcSweep {
public:
    // Equal start and end angles give a sweep of 0, which is a single direction and not the full
    // circle.
    ArcSweep(double angleStart, double angleEnd)
        : m_dirStart(std::cos(angleStart), std::sin(angleStart)),
          m_sweep(Relative(angleEnd))
    {
    }
    // From 350 to 10 degrees the sweep is 20; an angle of 0 is 10 past the start and passes, while
    // 180 is 190 past it and fails.
    bool Contains(double angle) const { return m_sweep >= Relative(angle); }

private:
    double Relative(double angle) const
    {
        // Turning the direction into the frame of the start puts the result in [0, 2*pi), so an
        // arc across the +x axis needs no wrap-around case.
        return m_dirStart.GetRelativeDirection(CDPoint(std::cos(angle), std::sin(angle))).GetAngleRadian();
    }
    // Must stay declared before m_sweep: members are initialised in declaration order, and
    // Relative() reads this direction to compute the sweep.
    CDPoint m_dirStart;
    double m_sweep;
};

// Keeps the points of a circle intersection that pass the test: the first
// kept point ends in pMatch1; with one kept point pMatch2 becomes (0, 0);
// with none the outputs keep what the circle gave. The second point is
// tested only when the circle gave two.
template <class Inside>
int KeepPoints(int nCircle, CDPoint* pMatch1, CDPoint* pMatch2, Inside inside)
{
    int count = 0;
    bool first = inside(*pMatch1);
    if (first)
        ++count;
    if (nCircle == 2 && inside(*pMatch2)) {
        ++count;
        // Must come before the clearing of pMatch2 below, or the surviving second point would be
        // lost.
        if (!first)
            *pMatch1 = *pMatch2;
    }
    // This also clears the duplicate touching point that GetXyMatchCircleAndCircle leaves in
    // pMatch2 when it returns 1.
    if (count == 1)
        *pMatch2 = CDPoint(0, 0);
    return count;
}

// The vectors from x to the two ends point opposite ways between them and give 0 at an end. x must
// already lie on the carrying line; for other points this would accept the whole disc with
// diameter s1-s2.
bool IsWithinSeg(const CDPoint& s1, const CDPoint& s2, const CDPoint& x)
{
    return DotXy(s1 - x, s2 - x) <= 0;
}

// Tests the polyline edge by edge and keeps the hit nearest s2. Fewer than two vertices leave no
// edge and give 0.
int MatchSegAndPolyLine(const CDPoint& s1, const CDPoint& s2, const CDPoint* pPoly, int nPoly, CDPoint* pMatch)
{
    int found = 0;
    double best = 0;
    for (int i = 0; i + 1 < nPoly; ++i) {
        // A local point is needed because GetXyMatchSegAndSeg writes its output even for a miss;
        // writing to pMatch directly could overwrite an earlier hit.
        CDPoint x;
        if (!GetXyMatchSegAndSeg(pPoly[i], pPoly[i + 1], s1, s2, &x))
            continue;
        double dist = (s2 - x).GetLength();
        // The strict comparison keeps the earlier edge's hit on equal distances, as at a vertex
        // shared by two edges.
        if (!found || dist < best) {
            best = dist;
            *pMatch = x;
            found = 1;
        }
    }
    return found;
}

}  // namespace

// The degenerate cases come first, since a zero direction would otherwise look parallel to
// everything. Distinct points on one common line give 0, because the lines then have no single
// crossing.
int GetXyMatchLineAndLine(CDPoint p1, CDPoint dir1, CDPoint p2, CDPoint dir2, CDPoint* pMatch)
{
    bool zero1 = IsZeroXy(dir1);
    bool zero2 = IsZeroXy(dir2);
    if (zero1 && zero2) {
        if (!IsSameXy(p1, p2))
            return 0;
        *pMatch = p1;
        return 1;
    }
    if (zero1) {
        // The lone point p1 must lie exactly on the other line; there is no tolerance here.
        if (CrossXy(dir2, p1 - p2) != 0)
            return 0;
        *pMatch = p1;
        return 1;
    }
    if (zero2) {
        if (CrossXy(dir1, p2 - p1) != 0)
            return 0;
        *pMatch = p2;
        return 1;
    }
    // This has to precede the parallel test, which would reject equal points on parallel lines; it
    // also keeps d below from being zero.
    if (IsSameXy(p1, p2)) {
        *pMatch = p1;
        return 1;
    }
    if (CrossXy(dir1, dir2) == 0)
        return 0;
    CDPoint d = p2 - p1;
    double c1 = CrossXy(dir1, d);
    double c2 = CrossXy(dir2, d);
    // By a vector identity den equals |d|^2 times the cross product of dir2 and dir1, so s is the
    // multiple of dir1 that leads to the crossing. With p1 (0, 0), dir1 (1, 0), p2 (4, -3) and
    // dir2 (0, 1): c1 = -3, c2 = -4, den = -25 and s = 25 * -4 / -25 = 4, giving (4, 0).
    double den = c2 * DotXy(dir1, d) - c1 * DotXy(dir2, d);
    if (den == 0)
        return 0;
    double s = DotXy(d, d) * c2 / den;
    *pMatch = p1 + dir1 * s;
    return 1;
}

int GetXyMatchSegAndSeg(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint* pMatch)
{
    if (!GetXyMatchLineAndLine(a1, (a2 - a1).Unit(), b1, (b2 - b1).Unit(), pMatch))
        return 0;
    CDPoint x = *pMatch;
    // The limit is on a product of distances, so the allowed overshoot shrinks with length: about
    // 0.000001 past the end of a segment 100 long, but 0.01 around a zero-length one.
    if (DotXy(a1 - x, a2 - x) > 0.0001)
        return 0;
    if (DotXy(b1 - x, b2 - x) > 0.0001)
        return 0;
    return 1;
}

int GetXyMatchSegAndLine(CDPoint s1, CDPoint s2, CDPoint p, CDPoint dir, CDPoint* pMatch)
{
    if (!GetXyMatchLineAndLine(s1, (s2 - s1).Unit(), p, dir, pMatch))
        return 0;
    CDPoint x = *pMatch;
    // The rounded end tests catch points just past an end, which the exact IsWithinSeg below would
    // reject.
    if (Round((x - s1).GetLength(), 4) == 0)
        return 1;
    if (Round((x - s2).GetLength(), 4) == 0)
        return 1;
    return IsWithinSeg(s1, s2, x) ? 1 : 0;
}

int GetXyMatchSegAndLineBehind(CDPoint s1, CDPoint s2, CDPoint p, CDPoint dir, CDPoint* pMatch)
{
    if (!GetXyMatchSegAndLine(s1, s2, p, dir, pMatch))
        return 0;
    // pMatch is already written at this point, so it holds the crossing even when that lies ahead
    // of p and the result is 0.
    return DotXy(*pMatch - p, dir) <= 0 ? 1 : 0;
}

int GetXyMatchSegAndPolyLine(CDPoint s1, CDPoint s2, CDPoint* pPoly, int nPoly, CDPoint* pMatch)
{
    if (IsSameXy(s1, s2))
        return 0;
    return MatchSegAndPolyLine(s1, s2, pPoly, nPoly, pMatch);
}

int GetXyMatchSegAndPolyLine2(CDPoint s1, CDPoint s2, CDPoint* pPoly, int nPoly, CDPoint* pMatch)
{
    return MatchSegAndPolyLine(s1, s2, pPoly, nPoly, pMatch);
}

// The corner goes into a local, so both outputs stay untouched when the lines do not meet. For a
// (0, 0)-(10, 0) and b (10, 10)-(10, 0) the corner is (10, 0); distances 2 and 3 give (8, 0) and
// (10, 3).
int GetXyChamferLineAndLine(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint* pChamfer1,
                            CDPoint* pChamfer2, double dist1, double dist2)
{
    CDPoint x;
    if (!GetXyMatchLineAndLine(a1, (a2 - a1).Unit(), b1, (b2 - b1).Unit(), &x))
        return 0;
    *pChamfer1 = x + (a1 - a2).Unit() * dist1;
    *pChamfer2 = x + (b1 - b2).Unit() * dist2;
    return 1;
}

int GetXyMatchLineAndCircle(CDPoint p, CDPoint dir, CDPoint center, double radius, CDPoint* pMatch1,
                            CDPoint* pMatch2)
{
    CDPoint u = dir.Unit();
    if (IsZeroXy(u))
        return 0;
    double t = DotXy(center - p, u);
    CDPoint foot = p + u * t;
    double e = (foot - center).GetLength();
    // Testing e first keeps the square root below from receiving a negative value.
    if (e > radius)
        return 0;
    double h = std::sqrt(radius * radius - e * e);
    *pMatch1 = foot + u * h;
    *pMatch2 = foot - u * h;
    if (h != 0)
        return 2;
    *pMatch2 = CDPoint(0, 0);
    return 1;
}

int IsAngleInArc(double angle, double angleStart, double angleEnd)
{
    return ArcSweep(angleStart, angleEnd).Contains(angle) ? 1 : 0;
}

int GetXyMatchLineAndArc(CDPoint p, CDPoint dir, CDPoint center, double radius, double angleStart,
                         double angleEnd, CDPoint* pMatch1, CDPoint* pMatch2)
{
    if (IsZeroXy(dir))
        return 0;
    // Both outputs now hold circle points and KeepPoints edits them in place, so they can change
    // even when the arc rejects both.
    int n = GetXyMatchLineAndCircle(p, dir.Unit(), center, radius, pMatch1, pMatch2);
    if (n == 0)
        return 0;
    ArcSweep arc(angleStart, angleEnd);
    return KeepPoints(n, pMatch1, pMatch2, [&](const CDPoint& x) { return arc.Contains(AngleFrom(center, x)); });
}

int GetXyMatchSegAndCircle(CDPoint s1, CDPoint s2, CDPoint center, double radius, CDPoint* pMatch1,
                           CDPoint* pMatch2)
{
    // A zero-length segment passes a zero direction, for which the line routine gives 0. With two
    // hits pMatch1 is the one nearer s2, as the direction runs from s1 to s2.
    int n = GetXyMatchLineAndCircle(s1, s2 - s1, center, radius, pMatch1, pMatch2);
    if (n == 0)
        return 0;
    return KeepPoints(n, pMatch1, pMatch2, [&](const CDPoint& x) { return IsWithinSeg(s1, s2, x); });
}

int GetXyMatchSegAndArc(CDPoint s1, CDPoint s2, CDPoint center, double radius, double angleStart,
                        double angleEnd, CDPoint* pMatch1, CDPoint* pMatch2)
{
    if (IsSameXy(s1, s2))
        return 0;
    int n = GetXyMatchLineAndCircle(s1, s2 - s1, center, radius, pMatch1, pMatch2);
    if (n == 0)
        return 0;
    ArcSweep arc(angleStart, angleEnd);
    int count = KeepPoints(n, pMatch1, pMatch2,
                           [&](const CDPoint& x) { return IsWithinSeg(s1, s2, x) && arc.Contains(AngleFrom(center, x)); });
    // Without a hit a circle point off the segment is cleared to (0, 0); one
    // on the segment but off the arc stays.
    if (count == 0) {
        if (!IsWithinSeg(s1, s2, *pMatch1))
            *pMatch1 = CDPoint(0, 0);
        // With n == 1 the line routine has already set pMatch2 to (0, 0).
        if (n == 2 && !IsWithinSeg(s1, s2, *pMatch2))
            *pMatch2 = CDPoint(0, 0);
    }
    return count;
}

int GetXyMatchCircleAndCircle(double c1x, double c1y, double r1, double c2x, double c2y, double r2,
                              CDPoint* pMatch1, CDPoint* pMatch2)
{
    CDPoint c1(c1x, c1y);
    CDPoint v = CDPoint(c2x, c2y) - c1;
    double D = v.GetLength();
    if (D == 0)
        return 0;  // concentric: no point or the whole circle
    // f is the signed distance from c1 along the centre line to the common chord, and h is half
    // that chord. Radii 5 and 5 with D = 6 give f = 3 and h = 4.
    double f = (r1 * r1 - r2 * r2 + D * D) / (2 * D);
    // Catches circles too far apart and also one inside the other: r1 = 1, r2 = 5, D = 2 gives f =
    // -5.
    if (r1 < std::fabs(f))
        return 0;
    double h = std::sqrt(r1 * r1 - f * f);
    CDPoint u = v.Unit();
    CDPoint m = c1 + u * f;
    CDPoint side = LeftNormal(u) * h;
    *pMatch1 = m + side;
    *pMatch2 = m - side;
    return h == 0 ? 1 : 2;
}

int GetXyMatchArcAndArc(CDPoint c1, double r1, double start1, double end1, CDPoint c2, double r2,
                        double start2, double end2, CDPoint* pMatch1, CDPoint* pMatch2)
{
    int n = GetXyMatchCircleAndCircle(c1.x, c1.y, r1, c2.x, c2.y, r2, pMatch1, pMatch2);
    if (n == 0)
        return 0;
    ArcSweep arc1(start1, end1);
    ArcSweep arc2(start2, end2);
    return KeepPoints(n, pMatch1, pMatch2,
                      [&](const CDPoint& x) { return arc1.Contains(AngleFrom(c1, x)) && arc2.Contains(AngleFrom(c2, x)); });
}

int GetXyMatchLineAndArc3Point(CDPoint p, CDPoint dir, CDPoint p1, CDPoint p2, CDPoint p3, CDPoint* pMatch1,
                               CDPoint* pMatch2)
{
    CDPoint center = GetXyCenterOf3Point(p1, p2, p3);
    double radius = (p1 - center).GetLength();
    // p2 merely fixes the circle: for points in clockwise order the arc tested is the part without
    // p2. Collinear points make p1 the centre with radius 0.
    return GetXyMatchLineAndArc(p, dir, center, radius, AngleFrom(center, p1), AngleFrom(center, p3), pMatch1,
                                pMatch2);
}

int GetXyTangentOfCircle(CDPoint p, CDPoint center, double radius, CDPoint* pTangent1, CDPoint* pTangent2)
{
    CDPoint v = p - center;
    double d = v.GetLength();
    if (d < radius)
        return 0;
    if (d == 0)
        return 0;  // p at the centre of a circle of radius 0: no direction
    // The touching points lie on a chord at distance a from the centre, square to centre->p, with
    // half length h. For radius 3 and d = 5, a = 1.8 and h = 2.4.
    double a = radius * radius / d;
    // a cannot exceed the radius for a point outside; the rounding of r*r/d
    // can, by one unit, for a point on the circle.
    double q = radius * radius - a * a;
    double h = q > 0 ? std::sqrt(q) : 0;
    CDPoint u = v.Unit();
    CDPoint m = center + u * a;
    if (h == 0) {
        *pTangent1 = p;
        *pTangent2 = p;
        return 1;
    }
    CDPoint side = RightNormal(u) * h;
    *pTangent1 = m + side;
    *pTangent2 = m - side;
    return 2;
}

int GetXyTangentInnerOfCircles(double c1x, double c1y, double r1, double c2x, double c2y, double r2, CDPoint* pT1,
                               CDPoint* pT2, CDPoint* pT3, CDPoint* pT4)
{
    if (r1 + r2 == 0)
        return 0;
    CDPoint c1(c1x, c1y);
    CDPoint c2(c2x, c2y);
    CDPoint v = c2 - c1;
    // Inner tangents cross on the centre line where it is divided in the ratio r1 : r2; radii 1
    // and 2 with centres 6 apart put x 2 from c1. Overlapping circles put x inside both, so no
    // tangents result.
    CDPoint x = c1 + v.Unit() * (v.GetLength() * r1 / (r1 + r2));
    int n1 = GetXyTangentOfCircle(x, c1, r1, pT1, pT2);
    // The circles are seen from opposite sides of x, so pT1 and pT3 lie on one tangent and pT2 and
    // pT4 on the other.
    int n2 = GetXyTangentOfCircle(x, c2, r2, pT3, pT4);
    return n1 == 2 && n2 == 2 ? 1 : 0;
}

CDPoint GetXyCenterOfFillet(CDPoint corner, CDPoint onLeg1, CDPoint onLeg2, double radius)
{
    CDPoint k1 = LeftNormal((onLeg1 - corner).Unit());
    CDPoint k2 = RightNormal((onLeg2 - corner).Unit());
    // A leg of zero length has no normal, so the centre is placed square to the other leg alone.
    if (IsSameXy(corner, onLeg1))
        return corner + k2 * radius;
    if (IsSameXy(corner, onLeg2))
        return corner + k1 * radius;
    double q = DotXy(k1, k2);
    CDPoint bisector = (k1 + k2).Unit();
    if (q + 1 <= 0 || IsZeroXy(bisector))
        return corner;  // legs in the same direction: no corner to fill
    // This length makes the centre lie radius away from both legs. For legs along +x and +y with
    // radius 2, q = 0 and m = 2 * sqrt(2), which puts the centre at (2, 2) from the corner.
    double m = radius * std::sqrt(2 / (q + 1));
    return corner + bisector * m;
}

int GetXyFilletOfCorner(CDPoint corner, CDPoint onLeg1, CDPoint onLeg2, double radius, CDPoint* pCenter,
                        CDPoint* pTangent1, CDPoint* pTangent2)
{
    if (radius == 0 || IsSameXy(corner, onLeg1) || IsSameXy(corner, onLeg2) || IsSameXy(onLeg1, onLeg2)) {
        *pTangent2 = corner;
        *pTangent1 = corner;
        *pCenter = corner;
        return 0;
    }
    *pCenter = GetXyCenterOfFillet(corner, onLeg1, onLeg2, radius);
    // The tangents from the corner to the fillet circle are the legs themselves. With legs along
    // +x and +y and radius 2 they touch at (0, 2) and (2, 0).
    return GetXyTangentOfCircle(corner, *pCenter, radius, pTangent1, pTangent2);
}

double GetLenTangentOfFillet(CDPoint corner, CDPoint onLeg1, CDPoint onLeg2, double radius)
{
    CDPoint v = GetXyCenterOfFillet(corner, onLeg1, onLeg2, radius) - corner;
    // Right triangle of corner, centre and touching point: a centre at (2, 2) with radius 2 gives
    // sqrt(8 - 4) = 2. When the centre falls back to the corner, q is not positive and the length
    // is 0.
    double q = DotXy(v, v) - radius * radius;
    return q > 0 ? std::sqrt(q) : 0;
}

CDPoint GetXyRotateByVector(CDPoint origin, CDPoint point, CDPoint dirRotate)
{
    CDPoint d = point - origin;
    double c = dirRotate.x;
    double s = dirRotate.y;
    return CDPoint(origin.x + d.x * c - d.y * s, origin.y + d.x * s + d.y * c);
}

CDPoint GetXyRotateByAngle(CDPoint origin, CDPoint point, double angle)
{
    return GetXyRotateByVector(origin, point, CDPoint(std::cos(angle), std::sin(angle)));
}

void OffsetLine(CDPoint& start, CDPoint& end, double dist)
{
    // The shift is computed before either end changes, so both move by the same vector. A
    // zero-length line stays where it is.
    CDPoint shift = RightNormal((end - start).Unit()) * dist;
    start = start + shift;
    end = end + shift;
}

CDPoint GetXyCornerOfOffsetLines(CDPoint corner, CDPoint prev, CDPoint next, double dist1, double dist2)
{
    CDPoint u1 = (corner - prev).Unit();
    CDPoint u2 = (next - corner).Unit();
    // The turn picks the side for both legs, so the signs of the distances do not matter. For (0,
    // 0), (10, 0), (10, 10) with distances 1 and 2 the turn is left and the result is (8, 1).
    bool left = CrossXy(corner - prev, next - corner) > 0;
    CDPoint n1 = left ? LeftNormal(u1) : RightNormal(u1);
    CDPoint n2 = left ? LeftNormal(u2) : RightNormal(u2);
    CDPoint x;
    if (!GetXyMatchLineAndLine(prev + n1 * std::fabs(dist1), u1, corner + n2 * std::fabs(dist2), u2, &x))
        return corner;
    return x;
}

CDPoint GetXyCenterOf3Point(CDPoint p1, CDPoint p2, CDPoint p3)
{
    CDPoint m1 = (p1 + p2) * 0.5;
    CDPoint m2 = (p2 + p3) * 0.5;
    CDPoint x;
    // The centre is where the perpendicular bisectors of p1-p2 and p2-p3 cross. If p1 equals p3
    // the two midpoints coincide, and that midpoint is returned.
    if (!GetXyMatchLineAndLine(m1, LeftNormal((p1 - p2).Unit()), m2, LeftNormal((p2 - p3).Unit()), &x))
        return p1;
    return x;
}

double GetHeightArcByChord(double ax, double ay, double bx, double by, double radius)
{
    double h = (CDPoint(bx, by) - CDPoint(ax, ay)).GetLength() / 2;
    if (h > radius)
        return radius;
    // A chord of 8 with radius 5 gives 5 - sqrt(25 - 16) = 2, the rise of the shorter arc.
    return radius - std::sqrt(radius * radius - h * h);
}

CDPoint GetXyCenterArcByHeight(double ax, double ay, double bx, double by, double height)
{
    CDPoint a(ax, ay);
    CDPoint b(bx, by);
    double h = (b - a).GetLength() / 2;
    CDPoint mid = (a + b) * 0.5;
    // The centre lies radius minus height from the chord's middle, which equals (h^2 - height^2) /
    // (2 * height). A half chord of 4 and height 2 give 3, hence radius 5. A height above the half
    // chord makes this negative and moves the centre to the left, the side of the arc.
    return mid + RightNormal((b - a).Unit()) * ((h * h - height * height) / (2 * height));
}

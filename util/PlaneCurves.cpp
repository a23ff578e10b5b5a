/*
 * Computes points, directions, lengths, angles and offsets for lines, arcs, power curves,
 * clothoids, catenaries and polygons in the plane. Catenary work rests on GetHeightCatenary, which
 * CatenaryAt shifts to an origin; lengths along it are sums of short chords, and the search by
 * length walks the same chords. Side tests go through the sign of a cross product in
 * GetTurnOf3Point or IsLeftOfLine. Some functions take or return radians and others degrees, so
 * check the unit before chaining calls. No state is kept between calls.
 */
#include "util/PlaneCurves.h"

#include <cmath>
#include <limits>
#include <vector>

#include "util/PlaneGeometry.h"
#include "util/Polygon2D.h"

namespace {

const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;
const double kDegPerRad = 57.29577951308232;

CDPoint CatenaryAt(double L, double f, double k, const CDPoint& origin, double x, double dy)
{
    return CDPoint(origin.x + x, origin.y + GetHeightCatenary(L, f, k, x) + dy);
}

// A vertical shift does not change a length, so dy is left at 0 here.
double CatenaryChord(double L, double f, double k, const CDPoint& origin, double xa, double xb)
{
    return (CatenaryAt(L, f, k, origin, xb, 0) - CatenaryAt(L, f, k, origin, xa, 0)).GetLength();
}

}  // namespace

// Moves outward from the chosen end: for (0,0) to (10,0) and dist 2 the result is (-2,0) with
// bStart, else (12,0). A negative dist moves into the segment.
CDPoint GetXyExtendLine(CDPoint p1, CDPoint p2, BOOL bStart, double dist)
{
    CDPoint u = (p2 - p1).Unit();
    if (bStart)
        return p1 - u * dist;
    return p2 + u * dist;
}

CDPoint GetXyExtendLineAndOffset(CDPoint p1, CDPoint p2, BOOL bStart, double dist, BOOL bLeft, double offset)
{
    // Left is judged looking from p1 to p2 at both ends, so bLeft keeps its meaning when bStart
    // changes.
    CDPoint n = LeftNormal((p2 - p1).Unit());
    CDPoint x = GetXyExtendLine(p1, p2, bStart, dist);
    return bLeft ? x + n * offset : x - n * offset;
}

CDPoint GetXyExtendLineAndOffset2(CDPoint p1, CDPoint p2, double distStart, double distEnd, double offset,
                                  BOOL bStart, BOOL bLeft)
{
    return GetXyExtendLineAndOffset(p1, p2, bStart, bStart ? distStart : distEnd, bLeft, offset);
}

double NormalizeAngle(double angle, BOOL bRadian)
{
    double period = bRadian ? kTwoPi : 360.0;
    // Subtracting a period from infinity leaves infinity, so the loops below would not end.
    if (!std::isfinite(angle))
        return std::numeric_limits<double>::quiet_NaN();
    // Stepping one period at a time is what callers see for angles of a few
    // turns; far larger ones would take that many steps.
    if (std::fabs(angle) > 16 * period)
        angle = std::fmod(angle, period);
    while (angle >= period)
        angle -= period;
    while (angle < 0)
        angle += period;
    return angle;
}

double GetAngleOfVertex(CDPoint p1, CDPoint p2, CDPoint p3)
{
    double a = (p1 - p2).GetRelativeDirection(p3 - p2).GetAngleRadian();
    // Turns above half a circle come back negative: 270 degrees is returned as -90 degrees, in
    // radians.
    return a > kPi ? a - kTwoPi : a;
}

// Returns 1 for a left turn, as in (0,0), (1,0), (1,1). Collinear or coinciding points give -1,
// and the tests built on this function inherit that choice.
int GetTurnOf3Point(CDPoint p1, CDPoint p2, CDPoint p3) { return CrossXy(p2 - p1, p3 - p2) > 0 ? 1 : -1; }

// The factor 100 just places a second point on the line; the sign of the turn does not depend on
// the distance. A point on the line counts as right.
int IsRightOfLine(CDPoint p, CDPoint dir, CDPoint q) { return GetTurnOf3Point(p, p + dir * 100, q) == -1 ? 1 : 0; }

int IsFrontOfPoint(CDPoint p, CDPoint dir, CDPoint q)
{
    // Walks from a point on the right of p to p and then to q, so a right turn means q lies ahead.
    // A point exactly abeam counts as in front.
    return GetTurnOf3Point(p + RightNormal(dir) * 100, p, q) == -1 ? 1 : 0;
}

int IsLeftOfLine(CDPoint q, CDPoint p1, CDPoint p2)
{
    CDPoint u = (p2 - p1).Unit();
    // A point on the line counts as left. Adding p1.y to both sides also makes a negative distance
    // count as zero when it is too small to change p1.y in a double.
    return p1.y + CrossXy(u, q - p1) >= p1.y ? 1 : 0;
}

double GetAngleOnEllipse(double angle, double a, double b, short bToPolar)
{
    double c = std::cos(angle);
    double s = std::sin(angle);
    // With bToPolar the ellipse parameter becomes the polar angle, otherwise the reverse. For a =
    // 2, b = 1 a parameter of 45 degrees lies at a polar angle of about 26.57 degrees.
    double q = bToPolar ? a * c / std::sqrt(a * a * c * c + b * b * s * s)
                        : b * c / std::sqrt(b * b * c * c + a * a * s * s);
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    if (q > 1)
        q = 1;
    else if (q < -1)
        q = -1;
    double r = std::acos(q);
    // acos covers just the upper half, so angles beyond pi are mirrored. The input is expected
    // within 0 to two pi.
    return angle > kPi ? kTwoPi - r : r;
}

CDPoint GetAngleOfVector(CVector v)
{
    double h = std::hypot(v.x, v.y);
    double azimuth = 0;
    if (h != 0) {
        double c = v.x / h;
        if (c > 1)
            c = 1;
        else if (c < -1)
            c = -1;
        azimuth = std::acos(c) * kDegPerRad;
        if (v.y < 0)
            azimuth = -azimuth;
    }
    // The result holds azimuth and elevation in degrees, not a position. asin takes v.z as it is,
    // so v must have unit length; a vertical vector keeps azimuth 0.
    return CDPoint(azimuth, std::asin(v.z) * kDegPerRad);
}

double GetAngleMirrorOfLine(CDPoint p1, CDPoint p2, double angle)
{
    CDPoint u = (p2 - p1).Unit();
    CDPoint d(std::cos(angle), std::sin(angle));
    // Turns the line direction by the angle from d to the line, which puts d as far on the other
    // side. The input angle is in radians, the result in degrees.
    return u.Rotate(d.GetRelativeDirection(u)).GetAngleDegree();
}

CDPoint GetAngleArcByTangents(double angIn, double angOut, int nSide)
{
    // Returns start angle and sweep in degrees, counter-clockwise for both sides. Tangents 0 to 90
    // on the left give (270, 90); for 90 to 0 on the right the arc is described from its far end,
    // giving (90, 90).
    if (nSide >= 0)
        return CDPoint(NormalizeAngle(angIn - 90, FALSE), NormalizeAngle(angOut - angIn, FALSE));
    return CDPoint(NormalizeAngle(angOut + 90, FALSE), NormalizeAngle(angIn - angOut, FALSE));
}

double GetLenArcByCenter(CDPoint p1, CDPoint center, CDPoint p3)
{
    double ccw = (p1 - center).GetRelativeDirection(p3 - center).GetAngleRadian();
    // Picks the arc of at most half a turn: seen from the centre, p3 a quarter turn either way
    // from p1 gives a sweep of pi/2.
    double sweep = GetTurnOf3Point(p1, center, p3) == -1 ? ccw : kTwoPi - ccw;
    return (p1 - center).GetLength() * sweep;
}

double GetLenArcBy3Point(CDPoint p1, CDPoint p2, CDPoint p3)
{
    return GetLenArcByCenter(p1, GetXyCenterOf3Point(p1, p2, p3), p3);
}

double GetLenArcByAngle(CDPoint p1, CDPoint p2, CDPoint p3, double radius)
{
    double degrees = GetAngleOfVertex(p1, p2, p3) * kDegPerRad;
    return radius * ToRadian(degrees);
}

double GetAreaSegmentOfCircle(CDPoint p1, CDPoint p2, CDPoint p3, double radius)
{
    double theta = GetAngleOfVertex(p1, p2, p3) * kDegPerRad;
    double r2 = radius * radius;
    // Sector minus triangle, with p2 as the centre. For 90 degrees and radius 2 that is pi - 2,
    // about 1.14; a negative angle flips both parts, hence the fabs.
    return std::fabs(r2 * kPi * theta / 360 - std::sin(theta * kPi / 180) * r2 / 2);
}

double GetLenArcByX(double x1, double x2, double radius)
{
    // Both abscissae are measured from the centre. Beyond the radius acos has no value, so such
    // input gives 0.
    if (std::fabs(x1) > radius || std::fabs(x2) > radius || x1 == x2)
        return 0;
    return radius * std::fabs(std::acos(x1 / radius) - std::acos(x2 / radius));
}

double GetLenCurvePower(double x1, double x2, double coef, double power, double step)
{
    // A step of 0 or less (or NaN) would never reach the far end.
    if (!(step > 0) || x1 == x2)
        return 0;
    double lo = x1 < x2 ? x1 : x2;
    double hi = x1 < x2 ? x2 : x1;
    // Whole steps are counted: from 0 to 10 with step 3 the walk makes three and ends at 9.
    double steps = std::floor((hi - lo) / step);
    if (!std::isfinite(steps))
        return 0;
    CDPoint prev(lo, coef * std::pow(lo, power));
    double sum = 0;
    for (double i = 1; i <= steps; ++i) {
        // Computed from lo each time, so rounding errors of the step do not add up along the
        // curve.
        double x = lo + i * step;
        CDPoint cur(x, coef * std::pow(x, power));
        sum += (cur - prev).GetLength();
        prev = cur;
    }
    return sum;
}

double GetHeightOfCurve(double halfSpan, double rise, double dist, int nType)
{
    // The result is measured from the crown: 0 at dist 0 and rise at dist = halfSpan. For halfSpan
    // 3 and rise 1, type 0 has r = 5 and gives 5 - 4 = 1 at the end.
    switch (nType) {
    case 0: {
        double r = (halfSpan * halfSpan + rise * rise) / (2 * rise);
        return r - std::sqrt(r * r - dist * dist);
    }
    case 1:
        return rise * (dist / halfSpan) * (dist / halfSpan);
    case 2:
        return rise - std::pow(halfSpan - dist, std::log10(rise) / std::log10(halfSpan));
    default:
        return 0;
    }
}

CDPoint GetXyClothoid(double A, double L)
{
    if (A == 0 || L == 0)
        return CDPoint(0, 0);
    // e is twice the tangent angle at the end, and both series run in powers of it, so they suit
    // moderate angles. A = 100 and L = 50 give e = 0.25 and about (49.922, 2.081).
    double e = (L / A) * (L / A);
    double e2 = e * e;
    double e4 = e2 * e2;
    double e6 = e4 * e2;
    double e8 = e4 * e4;
    double e10 = e8 * e2;
    double x = L * (1 - e2 / 40 + e4 / 3456 - e6 / 599040 + e8 / 175472640 - e10 / 78033715200.0);
    double y = L * e *
               (1.0 / 6 - e2 / 336 + e4 / 42240 - e6 / 9676800 + e8 / 3530096640.0 - e10 / 1880240947200.0);
    return CDPoint(x, y);
}

double GetHeightCatenary(double L, double f, double k, double x)
{
    if (k <= 1)
        return 0;  // 1 is the flat limit; below it the shape does not exist
    // This is the inverse hyperbolic cosine of k, so cosh(beta) equals k at x = L/2. The height is
    // therefore 0 at the middle and -f at both ends.
    double beta = std::log(k + std::sqrt(k * k - 1)) / std::log(2.7182818284);
    double Lm = L / 1000;
    double fm = f / 1000;
    double xm = x / 1000;
    return -fm * (std::cosh(beta * xm / (Lm / 2)) - 1) / (k - 1) * 1000;
}

CDPoint GetXyCatenary(double L, double f, double k, CDPoint origin, double x)
{
    return CatenaryAt(L, f, k, origin, x, 0);
}

CDPoint GetDirCatenary(double L, double f, double k, CDPoint origin, double x)
{
    // Central difference over one unit on either side; the direction points towards growing x.
    return (GetXyCatenary(L, f, k, origin, x + 1) - GetXyCatenary(L, f, k, origin, x - 1)).Unit();
}

double GetLenCatenary(double L, double f, double k, CDPoint origin, double x1, double x2)
{
    // A NaN x2 would never satisfy next >= x2, and an infinite one would keep the walk going until
    // a step is lost in rounding.
    if (!std::isfinite(x1) || !std::isfinite(x2))
        return 0;
    double sum = 0;
    double x = x1;
    for (;;) {
        double next = x + 10;
        // At abscissae so large that a step of 10 is lost in rounding, the
        // rest is one chord.
        bool last = next >= x2 || next == x;
        // The last chord is shortened to end at x2: 0 to 25 is summed as 0-10, 10-20 and 20-25.
        // With x2 below x1 the result is one chord.
        if (last)
            next = x2;
        sum += CatenaryChord(L, f, k, origin, x, next);
        if (last)
            return sum;
        x = next;
    }
}

double GetXByLenCatenary(double L, double f, double k, CDPoint origin, double x0, double len)
{
    double target = std::fabs(len);
    if (!std::isfinite(target) || target == 0)
        return x0;
    double sign = len < 0 ? -1 : 1;
    double step = 10 * sign;
    double xa = x0;
    double xb = x0;
    double before = 0;  // the sum up to the start of the last chord
    double sum = 0;
    while (sum < target) {
        xa = xb;
        xb = xa + step;
        if (xb == xa)
            return xa;  // a step of 10 is lost in rounding: no farther point to reach
        before = sum;
        sum += CatenaryChord(L, f, k, origin, xa, xb);
    }
    // Pull the end back along the walking direction by the overshoot, twice.
    for (int pass = 0; pass < 2; ++pass) {
        CDPoint d = GetDirCatenary(L, f, k, origin, xb);
        // d.x turns the overshoot along the curve into a change of abscissa. On a flat curve with
        // len 25 the walk stops at 30, and the first pass brings it back to 25.
        xb -= sign * (sum - target) * d.x;
        sum = before + CatenaryChord(L, f, k, origin, xa, xb);
    }
    return xb;
}

int GetXyMatchCatenaryAndLine(double L, double f, double k, CDPoint origin, CDPoint p, CDPoint dir,
                              CDPoint* pMatch, double dy, double s)
{
    // s scales the searched half span, 1 covering -L/2 to L/2. L = 1200 is cut at -600, -100, 400
    // and 600.
    double xe = std::fabs(s) * L / 2;
    double x = -xe;
    if (!std::isfinite(xe))
        return 0;
    int found = 0;
    double best = 0;
    CDPoint a = CatenaryAt(L, f, k, origin, x, dy);
    while (x < xe) {
        double next = x + 500 < xe ? x + 500 : xe;
        CDPoint b = CatenaryAt(L, f, k, origin, next, dy);
        CDPoint hit;
        if (GetXyMatchSegAndLine(a, b, p, dir, &hit)) {
            double dist = (hit - p).GetLength();
            // Keeps the hit nearest to p, the later one on a tie. Without a hit *pMatch stays
            // untouched, so callers must test the result first.
            if (!found || dist <= best) {
                best = dist;
                *pMatch = hit;
                found = 1;
            }
        }
        a = b;
        x = next;
    }
    return found;
}

CDPoint GetXyMirrorOfLine(CDPoint p1, CDPoint p2, CDPoint q)
{
    CDPoint u = (p2 - p1).Unit();
    // Foot of the perpendicular from q; going twice that way gives the mirror point. Across the x
    // axis (3,4) has foot (3,0) and becomes (3,-4).
    CDPoint foot = p1 + u * DotXy(q - p1, u);
    return q + (foot - q) * 2;
}

CDRect GetRectOfArc(double cx, double cy, double radius, double angStart, double angSweep)
{
    // A clockwise arc is restated from its other end, because the axis test below needs angEnd to
    // be no less than angStart.
    if (angSweep < 0) {
        angStart += angSweep;
        angSweep = -angSweep;
    }
    angStart = NormalizeAngle(angStart, TRUE);
    double angEnd = angStart + angSweep;
    CDPoint c(cx, cy);
    CDPoint first = c + CDPoint(std::cos(angStart), std::sin(angStart)) * radius;
    CDRect rect(first.x, first.y, first.x, first.y);
    auto take = [&](double ang) {
        CDPoint p = c + CDPoint(std::cos(ang), std::sin(ang)) * radius;
        if (p.x < rect.left)
            rect.left = p.x;
        if (p.x > rect.right)
            rect.right = p.x;
        if (p.y > rect.top)
            rect.top = p.y;
        if (p.y < rect.bottom)
            rect.bottom = p.y;
    };
    take(angEnd);
    // Besides the end points, extremes lie where the arc crosses an axis direction. Two turns are
    // scanned because the end may pass 360 degrees: start 350 with sweep 30 ends at 380 and
    // includes k = 4, the rightmost point.
    for (int k = 0; k < 8; ++k) {
        double ang = k * kPi / 2;
        if (angStart <= ang && ang <= angEnd)
            take(ang);
    }
    return rect;
}

int IsPointInQuad(const CVector corners[4], CDPoint q)
{
    // Even-odd test with a long ray to the right: an odd number of crossed edges means inside. The
    // corners must run in order around the quad; their z is ignored.
    CDPoint rayEnd = q + CDPoint(10000000010.0, 0);
    int hits = 0;
    for (int i = 0; i < 4; ++i) {
        CDPoint a(corners[i].x, corners[i].y);
        CDPoint b(corners[(i + 1) % 4].x, corners[(i + 1) % 4].y);
        CDPoint x;
        if (!GetXyMatchSegAndSeg(a, b, q, rayEnd, &x))
            continue;
        // Equal directions from a to q and from q to b mean that q lies on this edge, which counts
        // as inside.
        if (IsSameXy((b - q).Unit(), (q - a).Unit()))
            return 1;
        ++hits;
    }
    return hits % 2 == 1 ? 1 : 0;
}

int OffsetPolygon(CDPointArray& poly, double dist)
{
    // The polygon's direction gives the radius its sign, so the side of the offset depends on
    // which way the vertices run.
    double r = GetDirPolygon(poly) * dist;
    if (r == 0)
        return 0;
    int n = static_cast<int>(poly.GetSize());
    // Every new vertex comes from the original neighbours.
    std::vector<CDPoint> before(n);
    for (int i = 0; i < n; ++i)
        before[i] = *poly.GetAt(i);
    // The centre of a fillet lies at the radius from both edges meeting at a corner, which is
    // where the two offset edges cross.
    for (int i = 0; i < n; ++i)
        *poly.GetAt(i) = GetXyCenterOfFillet(before[i], before[(i + n - 1) % n], before[(i + 1) % n], r);
    int reversed = 0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        // An edge pointing against its original direction means the offset was too large: a square
        // of side 10 shrunk by 6 per side flips its edges. The polygon keeps the new vertices even
        // then.
        if (DotXy(*poly.GetAt(j) - *poly.GetAt(i), before[j] - before[i]) < 0)
            reversed = 1;
    }
    return reversed;
}

CDPointArray GetXyOffsetPolyLine(const CDPointArray& src, double dist, CDPoint dirStart)
{
    int n = static_cast<int>(src.GetSize());
    std::vector<CDPoint> pts;
    pts.reserve(n);
    if (n < 3) {
        for (int i = 0; i < n; ++i)
            pts.push_back(*src.GetAt(i));
    } else {
        pts.push_back(*src.GetAt(0));
        for (int i = 0; i + 2 < n; ++i) {
            const CDPoint& p0 = *src.GetAt(i);
            const CDPoint& p1 = *src.GetAt(i + 1);
            const CDPoint& p2 = *src.GetAt(i + 2);
            // Drops middle points that lie straight on, since their two offset lines would be
            // parallel and have no crossing.
            if (!IsSameXy((p1 - p0).Unit(), (p2 - p0).Unit()))
                pts.push_back(p1);
        }
        pts.push_back(*src.GetAt(n - 1));
    }

    CDPointArray out;
    int m = static_cast<int>(pts.size());
    if (m < 2)
        return out;
    // The start moves along the caller's direction, not the segment's normal, so dirStart should
    // have unit length for dist to hold.
    out.Add(pts[0] + dirStart * dist);
    for (int j = 1; j + 1 < m; ++j) {
        CDPoint a1 = pts[j - 1], a2 = pts[j];
        CDPoint b1 = pts[j], b2 = pts[j + 1];
        // OffsetLine shifts the end points in place, so it works on copies and pts stays intact
        // for the next corner.
        OffsetLine(a1, a2, dist);
        OffsetLine(b1, b2, dist);
        CDPoint x;
        if (!GetXyMatchLineAndLine(a1, (a2 - a1).Unit(), b1, (b2 - b1).Unit(), &x))
            x = a2;
        out.Add(x);
    }
    CDPoint u = (pts[m - 1] - pts[m - 2]).Unit();
    out.Add(pts[m - 1] + RightNormal(u) * dist);
    return out;
}

// Splits a station in metres, truncating the kilometres towards zero: -1234.5 gives -1 and 234.5.
// The rest is a magnitude, so for -234.5 the sign shows in neither output and the caller must take
// it from sta.
void SplitStationByKm(double sta, int* pKm, double* pRest)
{
    *pKm = static_cast<int>(sta / 1000);
    *pRest = sta - 1000.0 * *pKm;
    if (sta < 0)
        *pRest = -*pRest;
}

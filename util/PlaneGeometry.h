// Plane intersections, tangents, chamfers and fillets.
//
// Points and directions come in by value; results go out through pointer
// out-parameters, and the return value is a found flag (1 or 0) or a count
// of points. An out-parameter is written only when a point is found unless
// the function says otherwise. Coordinates are compared exactly apart from
// the two tolerances of the segment tests. Angles are radians,
// counter-clockwise from +x; an arc runs counter-clockwise from its start
// angle to its end angle. Nothing here allocates.
#pragma once

#include "util/Point.h"

// a.x * b.x + a.y * b.y
inline double DotXy(const CDPoint& a, const CDPoint& b) { return a.x * b.x + a.y * b.y; }
// a.x * b.y - a.y * b.x: positive when b turns left from a.
inline double CrossXy(const CDPoint& a, const CDPoint& b) { return a.x * b.y - a.y * b.x; }
// (-u.y, u.x) and (u.y, -u.x): u turned by +90 and -90 degrees.
inline CDPoint LeftNormal(const CDPoint& u) { return CDPoint(-u.y, u.x); }
inline CDPoint RightNormal(const CDPoint& u) { return CDPoint(u.y, -u.x); }
inline bool IsSameXy(const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; }
inline bool IsZeroXy(const CDPoint& a) { return a.x == 0 && a.y == 0; }

// Intersection of the line through p1 along dir1 with the line through p2
// along dir2 (directions of any length). Equal points count as found even
// for parallel lines; a zero direction stands for its point alone.
int GetXyMatchLineAndLine(CDPoint p1, CDPoint dir1, CDPoint p2, CDPoint dir2, CDPoint* pMatch);
// Intersection of segments a1-a2 and b1-b2. pMatch receives the intersection
// of the two carrying lines whenever they are not parallel, also when the
// result is 0. A point counts as within a segment while the product of its
// distances to the ends, (e1 - X).(e2 - X), is at most 0.0001.
int GetXyMatchSegAndSeg(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint* pMatch);
// Intersection of segment s1-s2 with the line through p along dir. pMatch
// receives the carrying-line intersection as in GetXyMatchSegAndSeg. A point
// whose distance to an end rounds to 0 at 4 decimals counts as within.
int GetXyMatchSegAndLine(CDPoint s1, CDPoint s2, CDPoint p, CDPoint dir, CDPoint* pMatch);
// GetXyMatchSegAndLine, accepted only at or behind p along dir.
int GetXyMatchSegAndLineBehind(CDPoint s1, CDPoint s2, CDPoint p, CDPoint dir, CDPoint* pMatch);
// The intersection of segment s1-s2 with the polyline of nPoly vertices that
// lies nearest to s2 (the earlier one on equal distances). A zero-length
// segment gives 0.
int GetXyMatchSegAndPolyLine(CDPoint s1, CDPoint s2, CDPoint* pPoly, int nPoly, CDPoint* pMatch);
// The same, where a zero-length segment yields its point when that lies on
// the polyline.
int GetXyMatchSegAndPolyLine2(CDPoint s1, CDPoint s2, CDPoint* pPoly, int nPoly, CDPoint* pMatch);

// The chamfer points dist1 back along a2->a1 and dist2 back along b2->b1 from
// the corner where the two lines meet. Parallel lines give 0.
int GetXyChamferLineAndLine(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint* pChamfer1,
                            CDPoint* pChamfer2, double dist1, double dist2);

// Points of the line through p along dir on a circle: 2 with pMatch1 the one
// further along dir; 1 for a tangent, with pMatch2 set to (0, 0); 0.
int GetXyMatchLineAndCircle(CDPoint p, CDPoint dir, CDPoint center, double radius, CDPoint* pMatch1,
                            CDPoint* pMatch2);
// 1 when angle lies on the counter-clockwise sweep from angleStart to
// angleEnd, both ends included.
int IsAngleInArc(double angle, double angleStart, double angleEnd);
// Points of a line on an arc: 0, 1 or 2. With 1 the point is in pMatch1 and
// pMatch2 is (0, 0); with 0 the outputs hold the circle's points (if any).
int GetXyMatchLineAndArc(CDPoint p, CDPoint dir, CDPoint center, double radius, double angleStart,
                         double angleEnd, CDPoint* pMatch1, CDPoint* pMatch2);
// Line and circle points within segment s1-s2, count 0 to 2, a single hit
// in pMatch1 (pMatch2 then (0, 0)).
int GetXyMatchSegAndCircle(CDPoint s1, CDPoint s2, CDPoint center, double radius, CDPoint* pMatch1,
                           CDPoint* pMatch2);
// Points within segment s1-s2 and on the arc, as GetXyMatchSegAndCircle; a
// zero-length segment gives 0. With no hit, a circle point that lies off the
// segment is left as (0, 0).
int GetXyMatchSegAndArc(CDPoint s1, CDPoint s2, CDPoint center, double radius, double angleStart,
                        double angleEnd, CDPoint* pMatch1, CDPoint* pMatch2);
// Points of two circles: pMatch1 left of c1->c2, pMatch2 right of it; 1 when
// they touch (both outputs at the touching point); 0 when they miss or are
// concentric.
int GetXyMatchCircleAndCircle(double c1x, double c1y, double r1, double c2x, double c2y, double r2,
                              CDPoint* pMatch1, CDPoint* pMatch2);
// Circle points lying on both arcs, with the output rules of
// GetXyMatchLineAndArc.
int GetXyMatchArcAndArc(CDPoint c1, double r1, double start1, double end1, CDPoint c2, double r2,
                        double start2, double end2, CDPoint* pMatch1, CDPoint* pMatch2);
// GetXyMatchLineAndArc on the circle through p1, p2 and p3 with the arc from
// the angle of p1 counter-clockwise to the angle of p3.
int GetXyMatchLineAndArc3Point(CDPoint p, CDPoint dir, CDPoint p1, CDPoint p2, CDPoint p3, CDPoint* pMatch1,
                               CDPoint* pMatch2);

// Touching points of the tangents from p to a circle: 2 (pTangent1 to the
// right of centre->p seen from the centre), 1 when p lies on the circle (both
// outputs at p), 0 when p lies inside or at the centre.
int GetXyTangentOfCircle(CDPoint p, CDPoint center, double radius, CDPoint* pTangent1, CDPoint* pTangent2);
// Touching points of the two inner common tangents: pT1 and pT2 on the first
// circle, pT3 and pT4 on the second; 1 when both circles give two points.
int GetXyTangentInnerOfCircles(double c1x, double c1y, double r1, double c2x, double c2y, double r2, CDPoint* pT1,
                               CDPoint* pT2, CDPoint* pT3, CDPoint* pT4);

// Centre of the circle of the given radius touching both legs of the corner.
// It lies inside the corner when the second leg turns counter-clockwise from
// the first by less than 180 degrees, in the opposite angle otherwise; legs
// in a straight line give corner + radius * left normal of the first leg.
// Legs in the same direction have no centre: the corner is returned.
CDPoint GetXyCenterOfFillet(CDPoint corner, CDPoint onLeg1, CDPoint onLeg2, double radius);
// Fillet centre and touching points: pTangent1 on the second leg, pTangent2
// on the first. A radius of 0 or two equal points put the corner into all
// three outputs and give 0.
int GetXyFilletOfCorner(CDPoint corner, CDPoint onLeg1, CDPoint onLeg2, double radius, CDPoint* pCenter,
                        CDPoint* pTangent1, CDPoint* pTangent2);
// Distance from the corner to the touching points of its fillet.
double GetLenTangentOfFillet(CDPoint corner, CDPoint onLeg1, CDPoint onLeg2, double radius);

// point turned about origin by the angle whose (cos, sin) is dirRotate (used
// unchanged, so a non-unit direction also scales).
CDPoint GetXyRotateByVector(CDPoint origin, CDPoint point, CDPoint dirRotate);
CDPoint GetXyRotateByAngle(CDPoint origin, CDPoint point, double angle);
// Moves both ends sideways by dist, to the right of start->end for a
// positive dist.
void OffsetLine(CDPoint& start, CDPoint& end, double dist);
// At the corner of prev -> corner -> next, the intersection of the two legs
// each moved by the absolute distance towards the inside of the turn; the
// corner itself when they do not meet.
CDPoint GetXyCornerOfOffsetLines(CDPoint corner, CDPoint prev, CDPoint next, double dist1, double dist2);

// Centre of the circle through three points; collinear points give p1.
CDPoint GetXyCenterOf3Point(CDPoint p1, CDPoint p2, CDPoint p3);
// Rise of an arc of the radius over the chord a-b; the radius when the half
// chord exceeds it.
double GetHeightArcByChord(double ax, double ay, double bx, double by, double radius);
// Centre of the arc through a and b that rises height to the left of a->b.
CDPoint GetXyCenterArcByHeight(double ax, double ay, double bx, double by, double height);

// Plane angles, arc and curve measures (circle, clothoid, power curve, crest
// curves, a catenary-shaped curve) and point constructions: points beyond
// the ends of a segment, mirror images, offsets of polylines and polygons,
// point-in-region tests, the bounding rectangle of an arc.
//
// Angles are radians counter-clockwise from +x unless a function names
// degrees; several functions take radians and give degrees. Lengths are
// millimetres. Comparisons are exact.
#pragma once

#include "platform/afx/afx.h"
#include "util/DRect.h"
#include "util/Point.h"
#include "util/PointArray.h"

// The point dist before p1 (bStart non-zero) or dist beyond p2 on the line
// p1 -> p2; a zero-length segment gives p1 or p2 itself.
CDPoint GetXyExtendLine(CDPoint p1, CDPoint p2, BOOL bStart, double dist);
// That point moved sideways by offset, to the left of p1 -> p2 (bLeft
// non-zero) or to the right.
CDPoint GetXyExtendLineAndOffset(CDPoint p1, CDPoint p2, BOOL bStart, double dist, BOOL bLeft, double offset);
// The same with a distance for each end: distStart before p1 or distEnd
// beyond p2.
CDPoint GetXyExtendLineAndOffset2(CDPoint p1, CDPoint p2, double distStart, double distEnd, double offset,
                                  BOOL bStart, BOOL bLeft);

// The angle brought into [0, period), period 2*pi (bRadian non-zero) or 360,
// one period at a time (a tiny negative angle can give the period itself).
// An angle of many turns is reduced by fmod first; a non-finite one gives
// NaN.
double NormalizeAngle(double angle, BOOL bRadian);
// Angle at p2 from p2 -> p1 to p2 -> p3, in (-pi, pi].
double GetAngleOfVertex(CDPoint p1, CDPoint p2, CDPoint p3);
// 1 for a left turn p1 -> p2 -> p3, -1 otherwise (straight paths too).
int GetTurnOf3Point(CDPoint p1, CDPoint p2, CDPoint p3);
// 1 when q lies right of or on the line through p along dir.
int IsRightOfLine(CDPoint p, CDPoint dir, CDPoint q);
// 1 when q lies at or ahead of p along dir.
int IsFrontOfPoint(CDPoint p, CDPoint dir, CDPoint q);
// 1 when q lies left of or on p1 -> p2 (a sideways distance too small to
// change p1.y counts as on the line).
int IsLeftOfLine(CDPoint q, CDPoint p1, CDPoint p2);
// On the ellipse of semi-axes a (x) and b (y): the parametric angle turned
// into the polar angle (bToPolar non-zero) or back.
double GetAngleOnEllipse(double angle, double a, double b, short bToPolar);
// (azimuth in (-180, 180], elevation) in degrees of a unit vector; azimuth 0
// for a vertical vector.
CDPoint GetAngleOfVector(CVector v);
// The direction angle (radians) reflected in the line p1 -> p2, in degrees
// in [0, 360).
double GetAngleMirrorOfLine(CDPoint p1, CDPoint p2, double angle);
// (start angle, sweep) in degrees of an arc from its incoming and outgoing
// tangent directions in degrees; nSide < 0 for an arc turning clockwise.
CDPoint GetAngleArcByTangents(double angIn, double angOut, int nSide);

// Length of the shorter arc about center from p1 to p3.
double GetLenArcByCenter(CDPoint p1, CDPoint center, CDPoint p3);
// The same about the centre of the circle through the three points.
double GetLenArcBy3Point(CDPoint p1, CDPoint p2, CDPoint p3);
// radius times the vertex angle at p2 (negative for a clockwise angle).
double GetLenArcByAngle(CDPoint p1, CDPoint p2, CDPoint p3, double radius);
// Area between the arc of the vertex angle at p2 and its chord.
double GetAreaSegmentOfCircle(CDPoint p1, CDPoint p2, CDPoint p3, double radius);
// Arc length between the upper points of the circle about the origin at
// abscissae x1 and x2; 0 when either lies beyond the radius or they are
// equal.
double GetLenArcByX(double x1, double x2, double radius);
// Sum of chords of y = coef * x^power at steps from the smaller abscissa; a
// remainder shorter than a step is not measured. 0 for a step of 0 or less.
double GetLenCurvePower(double x1, double x2, double coef, double power, double step);
// Drop below the crest at dist from the middle of a crest curve falling by
// rise over halfSpan: type 0 circle, 1 parabola, 2 power curve; others 0.
double GetHeightOfCurve(double halfSpan, double rise, double dist, int nType);
// Local coordinates of the clothoid point at arc length L for parameter A.
CDPoint GetXyClothoid(double A, double L);

// Catenary-shaped curve of span L, sag f and shape ratio k placed at origin
// (its lowest-slope point): height 0 at x = 0 and -f at x = +-L/2. k of 1 or
// less gives a flat curve.
double GetHeightCatenary(double L, double f, double k, double x);
CDPoint GetXyCatenary(double L, double f, double k, CDPoint origin, double x);
CDPoint GetDirCatenary(double L, double f, double k, CDPoint origin, double x);
// Length along the curve from x1 to x2 as a sum of chords of 10.
double GetLenCatenary(double L, double f, double k, CDPoint origin, double x1, double x2);
// The abscissa reached from x0 by the length len along the curve (backwards
// for a negative len).
double GetXByLenCatenary(double L, double f, double k, CDPoint origin, double x0, double len);
// Where the line through p along dir meets the curve raised by dy, over the
// part from -|s| * L/2 to |s| * L/2 cut into chords of 500: the crossing
// nearest p (the later one on equal distances).
int GetXyMatchCatenaryAndLine(double L, double f, double k, CDPoint origin, CDPoint p, CDPoint dir,
                              CDPoint* pMatch, double dy, double s);

// q reflected in the line p1 -> p2.
CDPoint GetXyMirrorOfLine(CDPoint p1, CDPoint p2, CDPoint q);
// Bounding rectangle of the arc of the circle (cx, cy, radius) from angStart
// over angSweep (negative: clockwise).
CDRect GetRectOfArc(double cx, double cy, double radius, double angStart, double angSweep);
// 1 when q lies inside the quadrilateral of the corners' x and y or on one
// of its edges (a ray counted against the edges; a ray through a corner
// counts both of its edges).
int IsPointInQuad(const CVector corners[4], CDPoint q);
// Moves every edge outwards by dist (inwards for a negative dist). Returns 1
// when an edge of the result points against the same edge before, 0
// otherwise and when the orientation is undecided or dist is 0.
int OffsetPolygon(CDPointArray& poly, double dist);
// The polyline offset by dist (to the right for a positive dist) after
// dropping points that lie straight ahead; the first point moves by
// dist * dirStart. Where the polyline turns back on itself the vertex is
// placed at the end of the first offset segment.
CDPointArray GetXyOffsetPolyLine(const CDPointArray& src, double dist, CDPoint dirStart);
// Kilometres (truncated towards zero) and the positive rest of a station.
void SplitStationByKm(double sta, int* pKm, double* pRest);

// Points, lines, planes and point sets in space: intersections, nearest
// points and distances, rotations about an axis, changes of frame,
// directions on sloped surfaces and the development of a triangle strip
// into the plane.
//
// Functions that can miss return 1 when they find the result and 0 when
// not (zero normals or directions, parallel lines and planes, a point off a
// segment or triangle); their out-parameters are written only on success.
// An angle of rotation is (cos, sin); a frame is an origin, a normal (its z)
// and a reference direction (its x).
#pragma once

#include "platform/afx/afx.h"
#include "util/Point.h"
#include "util/PointArray.h"

// --- intersections, distances and constructions ---

// X on the line (vLinePoint, vLineDir) and on the plane (vPlanePoint,
// vNormal); a line point on the plane is the answer even when the line runs
// in it.
int GetXyzMatchLineAndPlane(CVector vPlanePoint, CVector vNormal, CVector vLinePoint, CVector vLineDir,
                            CVector* pResult);
// The plane crossing of the segment Q-R, end points included.
int GetXyzMatchSegAndPlane(CVector vPlanePoint, CVector vNormal, CVector Q, CVector R, CVector* pResult);
int GetXyzMatchThreePlanes(CVector P1, CVector N1, CVector P2, CVector N2, CVector P3, CVector N3,
                           CVector* pResult);
// The point of the triangle's plane under P, found when it lies in the
// triangle or on its sides: the foot of P on the plane, or for P.z exactly 0
// the point vertically above or below the plan point (P.x, P.y).
int GetXyzMatchTriangle(CVector P, CVector A, CVector B, CVector C, CVector* pResult);
// The nearest points of two lines; 0 for a zero direction or parallel lines.
int GetXyzNearestOfLines(CVector P1, CVector D1, CVector P2, CVector D2, CVector* pResult1, CVector* pResult2);
double GetDisPointToSegment3D(CVector P, CVector A, CVector B);
double GetDisSegmentToSegment3D(CVector A1, CVector B1, CVector A2, CVector B2);
// Foot of P on the line through B with the unit direction N.
CVector GetXyzFootOnLine(CVector P, CVector B, CVector N);
// P turned about the axis through B with the unit direction N; unlike
// CVector::RotateAroundAxis, the angle (0, 0) and a zero N are not special.
CVector GetXyzRotateAroundAxis(CVector P, CVector B, CVector N, CDPoint angle);
// Centre of the arc through P1 and P2 in the plane with normal N that rises
// s above the chord's midpoint; s must not be 0.
CVector GetXyzCenterOfArc(CVector P1, CVector P2, CVector N, double s);
// Corner P0 of the polyline P1 -> P0 -> P2 moved by t along the upward
// normals of its legs.
CVector GetXyzOffsetCorner(CVector P0, CVector P1, CVector P2, double t);
// Unit normal of the triangle turned to the side from which it runs
// counter-clockwise, or the opposite one when bSameSide is 0.
CVector GetXyzNormalOfTriangle(CVector A, CVector B, CVector C, BOOL bSameSide);

// --- directions and moves on sloped surfaces ---

// Unit direction over the plan direction v on a surface whose slopes along
// x and y are the directions A and B (cos, sin); the cosines must not be 0.
CVector GetXyzDirOnSlopeByDir(CDPoint v, CDPoint A, CDPoint B);
// The same with the slopes as ratios: the rise is v.x * s1 + v.y * s2.
CVector GetXyzDirOnSlope(CDPoint v, double s1, double s2);
// P moved by the width d across a skew line D (in plan direction E), rising
// with the slope A and, by the skew, with the cross slope B. The skew angle
// counts in whole degrees.
CVector GetXyzMoveAcrossSkew(CVector P, CDPoint A, CDPoint B, CDPoint D, CDPoint E, double d);

// --- frames and point sets ---

// Moves every point from the frame (O1, Z1, X1) to the frame (O2, Z2, X2).
void TransformXyzArray(CVectorArray* pArray, CVector O1, CVector O2, CVector Z1, CVector Z2, CVector X1,
                       CVector X2);
void TransformXyz(CVector* pPoint, CVector O1, CVector O2, CVector Z1, CVector Z2, CVector X1, CVector X2);
// Turns the plan about +z so that +x runs along p, moving O1 to O2.
void TransformXyzArrayInPlan(CVectorArray* pArray, CVector O1, CVector O2, CDPoint p);
// Stands a section drawn in the xy plane (y up) in the vertical plane
// through O2 whose x axis runs along the plan direction p.
void TransformXyzArrayFromSection(CVectorArray* pArray, CVector O1, CVector O2, CDPoint p);
void RotateXyzArray(CVectorArray* pArray, CVector vAxisPoint, CVector vAxisDir, CDPoint angle);
void MoveXyzArray(CVectorArray* pArray, CVector v);
// Refills pTarget with the points of pSource moved by u * t; returns their
// number.
int OffsetXyzArray(const CVectorArray* pSource, CVectorArray* pTarget, CVector u, double t);
void SetXyzArray(const CVector* pVectors, int nCount, CVectorArray* pArray);
// Lays the polygon into the xy plane in place (vertex 0 at the origin, the
// edge from it along +x, its normal along +z) and refills pPlane with the
// (x, y) of its vertices.
void FlattenXyzPolygon(CVectorArray* pPolygon, CDPointArray* pPlane);
// Axis of the smallest-area rectangle about the points seen along the
// normal N, as a direction in space turned from R about N, on R's side.
CVector GetXyzDirOfBoundingRect(const CVectorArray* pPoints, CVector N, CVector R);
// Develops the triangle strip into the plane, keeping the side lengths of
// every triangle; returns the number of points.
int DevelopTriangleStrip(const CVectorArray* pStrip, CDPointArray* pDeveloped);
// Where the point P over the strip lands in its development; (0, 0) when P
// lies over no triangle.
CDPoint GetXyDevelopedPoint(CVector P, const CVectorArray* pStrip, const CDPointArray* pDeveloped);

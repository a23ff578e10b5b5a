// Plan polygons held in a CDPointArray: orientation, removal of reflex and
// straight vertices, bounding rectangles and the convex hull. A polygon is
// closed implicitly (the last vertex joins the first).
#pragma once

#include "platform/afx/afx.h"
#include "util/Point.h"
#include "util/PointArray.h"

// 1 counter-clockwise, -1 clockwise, 0 when the total turning is not one
// full turn (self-crossing outlines, no turning, empty array).
int GetDirPolygon(const CDPointArray& poly);
// Deletes every vertex that does not turn in the polygon's sense by more
// than 1e-10 (reflex and straight vertices), testing again the vertex before
// each deletion. Leaves a polygon of undecided orientation alone and never
// goes below three vertices.
void RemoveReflexVertices(CDPointArray& poly);
// One value of the bounding rectangle of the points along an axis, chosen by
// nType: 0..3 the corners (min/min, min/max, max/min, max/max of along/
// across), 4 the size (along, across), 5 the axis, other (0, 0).
// Without bMinArea the axis is dirAxis, or when that is (0, 0) the direction
// p[0] -> p[1] (bOrdered) or p[0] -> p[n-2] (a ladder of pairs).
// With bMinArea the points are first put into outline order (a ladder when
// bOrdered is 0) and freed of reflex vertices, in the caller's array, and
// the axis is the polygon edge, turned to lie within 45 degrees of dirAxis
// (or p[0] -> p[1]), whose rectangle has the least area.
CDPoint GetXyRectOfPolygon(CDPointArray& poly, BOOL bOrdered, int nType, BOOL bMinArea, CDPoint dirAxis);
// Appends the convex hull of src to hull, counter-clockwise, starting after
// the lowest point (the first of equal lowest) and ending with it.
void GetConvexHull(const CDPointArray& src, CDPointArray& hull);

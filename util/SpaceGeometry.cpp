/*
 * Computes spatial constructions mostly from one primitive, the meeting of a line and a plane,
 * which the segment, three-plane, nearest-line and offset-corner functions all call. Changes of
 * frame go through CFrameChange, which works out a move and two turns once and then applies them
 * to each point; the plan, section and flattening functions only choose its frames. Developing a
 * strip and locating a point in the result share GetXyThirdPoint, and the second needs the strip
 * together with the development made from it. No state is kept between calls.
 */
#include "util/SpaceGeometry.h"

#include <algorithm>
#include <cmath>

#include "util/PlaneGeometry.h"
#include "util/Polygon2D.h"
#include "util/Rounding.h"

namespace {

const CVector kAxisZ(0, 0, 1);

// A real (cos, sin) pair has length 1, so (0, 0) can only stand for a missing angle.
bool IsAngleZero(const CDPoint& a) { return a.x == 0 && a.y == 0; }

// The change of one frame into another, worked out once and applied point by
// point.
class CFrameChange {
public:
    CFrameChange(const CVector& O1, const CVector& O2, const CVector& Z1, const CVector& Z2, const CVector& X1,
                 const CVector& X2)
        : m_vMove(O2 - O1), m_vOrigin(O2), m_vZ2(Z2)
    {
        // First turn: Z1 onto Z2; opposite normals turn about Z1 x X1.
        m_vAxis = Z1.Cross(Z2).Unit();
        // Opposite normals have a zero cross product and so give no axis. X1 is taken to be
        // perpendicular to Z1, which makes Z1 x X1 a valid axis for the half turn.
        m_turn1 = Z1.GetAngleCosSin(Z2);
        if (m_turn1.x == -1 && m_turn1.y == 0)
            m_vAxis = Z1.Cross(X1).Unit();
        CVector vX1 = X1;
        if (!m_vAxis.IsZero())
            vX1 = X1.RotateAroundAxis(CVector(), m_vAxis, m_turn1);
        // Second turn, about Z2: the turned X1 onto X2.
        m_turn2 = Z2.Cross(vX1).GetAngleCosSin(Z2.Cross(X2));
        // The triple product tells the sense of the turn: with Z2 = +z, the turned X1 = +x and X2
        // = -y it is -1, and the sine is flipped.
        if (vX1.Cross(X2).Dot(Z2) < 0)
            m_turn2.y = -m_turn2.y;
    }

    CVector Apply(const CVector& p) const
    {
        // The move comes first because both turns are about the new origin O2.
        CVector q = p + m_vMove;
        if (!m_vAxis.IsZero())
            q = q.RotateAroundAxis(m_vOrigin, m_vAxis, m_turn1);
        if (!IsAngleZero(m_turn2))
            q = q.RotateAroundAxis(m_vOrigin, m_vZ2, m_turn2);
        return q;
    }

private:
    CVector m_vMove;
    CVector m_vOrigin;
    CVector m_vZ2;
    CVector m_vAxis;
    CDPoint m_turn1;
    CDPoint m_turn2;
};

// A point at the distance r1 from c1 and r2 from c2, on the left of c1 -> c2
// or on its right. A zero radius gives its centre. Where the circles fail to
// meet through rounding, the point on the centre line nearest to both (for
// equal centres, the point r1 along +x).
CDPoint GetXyThirdPoint(const CDPoint& c1, double r1, const CDPoint& c2, double r2, bool bLeft)
{
    if (r1 == 0)
        return c1;
    if (r2 == 0)
        return c2;
    CDPoint left;
    CDPoint right;
    if (GetXyMatchCircleAndCircle(c1.x, c1.y, r1, c2.x, c2.y, r2, &left, &right))
        return bLeft ? left : right;
    CDPoint v = c2 - c1;
    double D = v.GetLength();
    if (D == 0)
        return c1 + CDPoint(r1, 0);
    // Signed distance from c1 to the line through the crossings of the two circles, limited to the
    // first radius. Radii 1 and 1 with centres 2.1 apart give 4.41 / 4.2 = 1.05, cut to 1.
    double f = (r1 * r1 - r2 * r2 + D * D) / (2 * D);
    f = std::max(-r1, std::min(r1, f));
    return c1 + v.Unit() * f;
}

double Cross2(const CDPoint& a, const CDPoint& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// --- intersections, distances and constructions ---------------------------------------

int GetXyzMatchLineAndPlane(CVector vPlanePoint, CVector vNormal, CVector vLinePoint, CVector vLineDir,
                            CVector* pResult)
{
    CVector N = vNormal.Unit();
    if (N.IsZero())
        return 0;
    // w leads from the line point straight to the plane. For the plane z = 3, a line from the
    // origin along (1, 0, 2) has w = (0, 0, 3) and the factor 9 / 6 = 1.5, so it meets the plane
    // at (1.5, 0, 3). The direction need not be a unit vector.
    CVector w = N * (vPlanePoint - vLinePoint).Dot(N);
    if (w.IsZero()) {
        *pResult = vLinePoint;
        return 1;
    }
    double dDot = vLineDir.Dot(w);
    if (dDot == 0)
        return 0;
    *pResult = vLinePoint + vLineDir * (w.Dot(w) / dDot);
    return 1;
}

int GetXyzMatchSegAndPlane(CVector vPlanePoint, CVector vNormal, CVector Q, CVector R, CVector* pResult)
{
    CVector X;
    if (!GetXyzMatchLineAndPlane(vPlanePoint, vNormal, Q, (R - Q).Unit(), &X))
        return 0;
    // Seen from a crossing inside the segment the two ends lie in opposite directions, so the
    // product is negative; it is 0 at an end point, which counts as a hit.
    if ((R - X).Dot(Q - X) > 0)
        return 0;
    *pResult = X;
    return 1;
}

int GetXyzMatchThreePlanes(CVector P1, CVector N1, CVector P2, CVector N2, CVector P3, CVector N3,
                           CVector* pResult)
{
    CVector d = N1.Cross(N2).Unit();
    if (d.IsZero())
        return 0;
    // N1 x d runs in the first plane at right angles to the common line of planes 1 and 2, so
    // following it from P1 reaches a point K of that line. The line through K along d is then cut
    // with the third plane.
    CVector K;
    if (!GetXyzMatchLineAndPlane(P2, N2, P1, N1.Cross(d), &K))
        return 0;
    return GetXyzMatchLineAndPlane(P3, N3, K, d, pResult);
}

int GetXyzMatchTriangle(CVector P, CVector A, CVector B, CVector C, CVector* pResult)
{
    CVector n = (B - A).Cross(C - A).Unit();
    if (n.IsZero())
        return 0;
    CVector X;
    if (P.z != 0) {
        X = P + n * (A - P).Dot(n);
    } else {
        // A vertical triangle has no single height above a plan point; otherwise the plane
        // equation is solved for z.
        if (n.z == 0)
            return 0;
        X = CVector(P.x, P.y, A.z - (n.x * (P.x - A.x) + n.y * (P.y - A.y)) / n.z);
    }
    const CVector* corner[] = {&A, &B, &C, &A};
    // The normal comes from the same corner order as the sides, so the test works for either
    // winding. A product of 0 is a point on a side and passes.
    for (int i = 0; i < 3; ++i)
        if ((*corner[i + 1] - *corner[i]).Cross(X - *corner[i]).Dot(n) < 0)
            return 0;
    *pResult = X;
    return 1;
}

int GetXyzNearestOfLines(CVector P1, CVector D1, CVector P2, CVector D2, CVector* pResult1, CVector* pResult2)
{
    if (D1.IsZero() || D2.IsZero())
        return 0;
    CVector n = D1.Cross(D2).Unit();
    if (n.IsZero())
        return 0;
    double h = (P1 - P2).Dot(n);
    // Line 2 moved by n * h lies in the plane of line 1; its own plane
    // across that one holds it.
    CVector X1;
    if (!GetXyzMatchLineAndPlane(P2 + n * h, D2.Cross(n), P1, D1, &X1))
        return 0;
    *pResult1 = X1;
    *pResult2 = X1 - n * h;
    return 1;
}

double GetDisPointToSegment3D(CVector P, CVector A, CVector B)
{
    CVector F = GetXyzFootOnLine(P, A, (B - A).Unit());
    // Negative only when the foot lies strictly between the ends. At an end, or for a segment of
    // no length, the nearer end point gives the distance.
    if ((A - F).Dot(B - F) < 0)
        return (F - P).GetLength();
    return std::min((A - P).GetLength(), (B - P).GetLength());
}

double GetDisSegmentToSegment3D(CVector A1, CVector B1, CVector A2, CVector B2)
{
    CVector C1;
    CVector C2;
    // The nearest points of the lines count only when both lie on their segments. Otherwise, and
    // for parallel lines, the shortest distance is reached at one of the four end points, so those
    // are tried against the opposite segment.
    if (GetXyzNearestOfLines(A1, (B1 - A1).Unit(), A2, (B2 - A2).Unit(), &C1, &C2) &&
        (B1 - C1).Dot(A1 - C1) <= 0 && (B2 - C2).Dot(A2 - C2) <= 0)
        return (C1 - C2).GetLength();
    double d = GetDisPointToSegment3D(A1, A2, B2);
    d = std::min(d, GetDisPointToSegment3D(B1, A2, B2));
    d = std::min(d, GetDisPointToSegment3D(A2, A1, B1));
    return std::min(d, GetDisPointToSegment3D(B2, A1, B1));
}

CVector GetXyzFootOnLine(CVector P, CVector B, CVector N) { return B + N * (P - B).Dot(N); }

CVector GetXyzRotateAroundAxis(CVector P, CVector B, CVector N, CDPoint angle)
{
    // Splits d into a part along the axis, which stays, and a part q across it, which turns; N x q
    // is q after a quarter turn. With N = +z and the angle (0, 1), d = (1, 0, 2) becomes (0, 1,
    // 2).
    CVector d = P - B;
    CVector a = N * d.Dot(N);
    CVector q = d - a;
    return B + a + q * angle.x + N.Cross(q) * angle.y;
}

CVector GetXyzCenterOfArc(CVector P1, CVector P2, CVector N, double s)
{
    // With half chord h the radius is (h * h + s * s) / (2 * s), and the centre lies s less than
    // that from the midpoint. For h = 4 and s = 2 the distance is 3 and the radius 5. When s
    // exceeds h it is negative and the centre changes sides.
    double h = (P2 - P1).GetLength() / 2;
    return (P1 + P2) / 2 + (P2 - P1).Cross(N).Unit() * ((h * h - s * s) / (2 * s));
}

CVector GetXyzOffsetCorner(CVector P0, CVector P1, CVector P2, double t)
{
    // Both legs point in the direction of travel, so their sum is the normal of the plane that
    // bisects the corner.
    CVector u[2] = {(P0 - P1).Unit(), (P2 - P0).Unit()};
    CVector m = (u[0] + u[1]).Unit();
    CVector X[2];
    for (int i = 0; i < 2; ++i) {
        // The double cross product leaves the part of +z at right angles to the leg. Each moved
        // leg is then slid to the bisecting plane, and the mean is taken because legs outside a
        // common vertical plane can arrive at different points.
        CVector w = u[i].Cross(kAxisZ).Cross(u[i]).Unit();
        X[i] = P0 + w * t;  // kept where the leg does not meet the bisecting plane
        GetXyzMatchLineAndPlane(P0, m, X[i], u[i], &X[i]);
    }
    return (X[0] + X[1]) / 2;
}

CVector GetXyzNormalOfTriangle(CVector A, CVector B, CVector C, BOOL bSameSide)
{
    CVectorArray tri;
    tri.Add(A);
    tri.Add(B);
    tri.Add(C);
    CVector vN;
    tri.GetPolygonVertexNormal(vN, 0);
    return bSameSide ? vN : -vN;
}

// --- directions and moves on sloped surfaces ---------------------------------------

CVector GetXyzDirOnSlopeByDir(CDPoint v, CDPoint A, CDPoint B)
{
    // A.y / A.x and B.y / B.x are the slopes as ratios, so only the directions of A and B matter,
    // not their lengths.
    return CVector(v.x, v.y, v.x * A.y / A.x + v.y * B.y / B.x).Unit();
}

CVector GetXyzDirOnSlope(CDPoint v, double s1, double s2)
{
    return GetXyzDirOnSlopeByDir(v, CDPoint(1, s1).Unit(), CDPoint(1, s2).Unit());
}

CVector GetXyzMoveAcrossSkew(CVector P, CDPoint A, CDPoint B, CDPoint D, CDPoint E, double d)
{
    if (d == 0)
        return P;
    double dAng = Round(D.GetAngleDegree(), 0);
    // For a unit D, |D.y| is the sine of the skew angle, so a width d becomes the longer distance
    // d / sine along E: 2 * d at 30 degrees.
    CDPoint shift = D.y == 0 ? CDPoint(0, 0) : E * d / std::fabs(D.y);
    CVector R(P.x + shift.x, P.y + shift.y, P.z + d * A.y / A.x);
    bool bSubtract = (dAng > 0 && dAng < 90) || (dAng > 180 && dAng < 270);
    bool bAdd = (dAng > 90 && dAng < 180) || (dAng > 270 && dAng < 360);
    // Either case changes the height by -d * |D.x / D.y| times the cross slope, since D.x / D.y is
    // itself negative in the quadrants where k is added. At a rounded multiple of 90 degrees the
    // cross slope has no effect.
    if (bSubtract || bAdd) {
        double k = d * (D.x / D.y) * (B.y / B.x);
        R.z += bAdd ? k : -k;
    }
    return R;
}

// --- frames and point sets ---------------------------------------------------------

void TransformXyzArray(CVectorArray* pArray, CVector O1, CVector O2, CVector Z1, CVector Z2, CVector X1,
                       CVector X2)
{
    CFrameChange change(O1, O2, Z1, Z2, X1, X2);
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i) {
        CVector* p = pArray->GetPtrAt(static_cast<int>(i));
        *p = change.Apply(*p);
    }
}

void TransformXyz(CVector* pPoint, CVector O1, CVector O2, CVector Z1, CVector Z2, CVector X1, CVector X2)
{
    *pPoint = CFrameChange(O1, O2, Z1, Z2, X1, X2).Apply(*pPoint);
}

void TransformXyzArrayInPlan(CVectorArray* pArray, CVector O1, CVector O2, CDPoint p)
{
    TransformXyzArray(pArray, O1, O2, kAxisZ, kAxisZ, CVector(1, 0, 0), CVector(p.x, p.y, 0));
}

void TransformXyzArrayFromSection(CVectorArray* pArray, CVector O1, CVector O2, CDPoint p)
{
    // The section's y axis is treated as the old normal and turned onto +z. With O1 at the origin
    // and p = (1, 0), the section point (2, 3, 0) lands at O2 + (2, 0, 3).
    TransformXyzArray(pArray, O1, O2, CVector(0, 1, 0), kAxisZ, CVector(1, 0, 0), CVector(p.x, p.y, 0));
}

void RotateXyzArray(CVectorArray* pArray, CVector vAxisPoint, CVector vAxisDir, CDPoint angle)
{
    pArray->RotateAroundAxis(vAxisPoint, vAxisDir, angle);
}

void MoveXyzArray(CVectorArray* pArray, CVector v) { pArray->Move(v); }

int OffsetXyzArray(const CVectorArray* pSource, CVectorArray* pTarget, CVector u, double t)
{
    CVectorArray moved;  // built apart: the source may be the target
    INT_PTR n = pSource->GetSize();
    for (INT_PTR i = 0; i < n; ++i)
        moved.Add(*pSource->GetPtrAt(static_cast<int>(i)) + u * t);
    *pTarget = moved;
    return static_cast<int>(n);
}

void SetXyzArray(const CVector* pVectors, int nCount, CVectorArray* pArray)
{
    // The array is emptied before the copy, so pVectors must not point into it.
    pArray->RemoveAll();
    for (int i = 0; i < nCount; ++i)
        pArray->Add(pVectors[i]);
}

void FlattenXyzPolygon(CVectorArray* pPolygon, CDPointArray* pPlane)
{
    pPlane->RemoveAll();
    INT_PTR n = pPolygon->GetSize();
    if (n == 0)
        return;
    // The normal is taken from a reduced copy, because the edges at a straight vertex 0 span no
    // plane. The polygon itself keeps all its vertices, so pPlane matches it index by index.
    CVectorArray reduced(*pPolygon);
    reduced.RemoveCollinearVertices();
    CVector vN;
    reduced.GetPolygonVertexNormal(vN, 0);
    CVector v0 = pPolygon->GetAt(0);
    CVector vRef = n >= 2 ? (pPolygon->GetAt(1) - v0).Unit() : CVector();
    TransformXyzArray(pPolygon, v0, CVector(), vN, kAxisZ, vRef, CVector(1, 0, 0));
    for (INT_PTR i = 0; i < n; ++i) {
        const CVector* p = pPolygon->GetPtrAt(static_cast<int>(i));
        pPlane->Add(CDPoint(p->x, p->y));
    }
}

CVector GetXyzDirOfBoundingRect(const CVectorArray* pPoints, CVector N, CVector R)
{
    // Turn N onto +z. A normal opposite to +z gives no axis from N x z: its
    // half turn is about the horizontal axis N x R instead, which keeps the
    // points from being seen mirrored.
    CVector vAxis = N.Cross(kAxisZ).Unit();
    CDPoint turn = N.GetAngleCosSin(kAxisZ);
    // Without an angle the points stay as they are: (1, 0) is a turn by nothing, and the axis is
    // only a placeholder.
    if (IsAngleZero(turn)) {
        vAxis = CVector(1, 0, 0);
        turn = CDPoint(1, 0);
    } else if (turn.x == -1 && turn.y == 0) {
        vAxis = N.Cross(R).Unit();
        if (vAxis.IsZero())
            vAxis = CVector(1, 0, 0);
    }
    const CVector vOrigin;
    CDPointArray plane;
    for (INT_PTR i = 0; i < pPoints->GetSize(); ++i) {
        CVector q = pPoints->GetPtrAt(static_cast<int>(i))->RotateAroundAxis(vOrigin, vAxis, turn);
        plane.Add(CDPoint(q.x, q.y));
    }
    CVector vRef = R.RotateAroundAxis(vOrigin, vAxis, turn);
    CDPoint r(vRef.x, vRef.y);

    CDPointArray hull;
    GetConvexHull(plane, hull);
    // The hull is already in outline order, as the call requires, and may be altered because it is
    // local. An axis has no sense of its own, so it is reversed when it does not point to the side
    // of r.
    CDPoint d = GetXyRectOfPolygon(hull, TRUE, 5, TRUE, r);
    if (d.x * r.x + d.y * r.y <= 0)
        d = d * -1;
    // The angle found in the plane is applied to R about N directly, so the first turn need not be
    // undone.
    return R.RotateAroundAxis(vOrigin, N, r.Unit().GetRelativeDirection(d));
}

int DevelopTriangleStrip(const CVectorArray* pStrip, CDPointArray* pDeveloped)
{
    pDeveloped->RemoveAll();
    int n = static_cast<int>(pStrip->GetSize());
    if (n == 0)
        return 0;
    auto P = [pStrip](int i) -> const CVector& { return *pStrip->GetPtrAt(i); };
    auto Q = [pDeveloped](int i) -> CDPoint { return *pDeveloped->GetAt(i); };
    pDeveloped->Add(CDPoint(P(0).x, P(0).y));
    if (n == 1)
        return n;
    CVector v = P(1) - P(0);
    // A vertical first edge has no plan direction and is laid along -y. Otherwise the plan
    // direction is kept and the true length used: from the origin, an edge (3, 4, 12) of length 13
    // ends at (7.8, 10.4).
    CDPoint dir = (v.x == 0 && v.y == 0) ? CDPoint(0, -1) : CDPoint(v.x, v.y).Unit();
    pDeveloped->Add(Q(0) + dir * v.GetLength());
    if (n == 2)
        return n;
    // The plan winding of the first triangle fixes the sides for the whole strip. If it is
    // counter-clockwise, point 2 goes left of the edge 0 -> 1, point 3 right of 1 -> 2, and so on
    // in turn.
    int J = (P(1) - P(0)).Cross(P(2) - P(0)).z >= 0 ? 1 : 0;
    for (int k = 2; k < n; ++k) {
        double r1 = (P(k) - P(k - 2)).GetLength();
        double r2 = (P(k) - P(k - 1)).GetLength();
        bool bRight = k % 2 == J;
        pDeveloped->Add(GetXyThirdPoint(Q(k - 2), r1, Q(k - 1), r2, !bRight));
    }
    return n;
}

CDPoint GetXyDevelopedPoint(CVector P, const CVectorArray* pStrip, const CDPointArray* pDeveloped)
{
    INT_PTR n = std::min(pStrip->GetSize(), pDeveloped->GetSize());
    for (INT_PTR i = 0; i + 2 < n; ++i) {
        int k = static_cast<int>(i);
        const CVector& a = *pStrip->GetPtrAt(k);
        const CVector& b = *pStrip->GetPtrAt(k + 1);
        CVector X;
        // The first triangle that holds the point wins, so a point on a shared side belongs to the
        // earlier one.
        if (!GetXyzMatchTriangle(P, a, b, *pStrip->GetPtrAt(k + 2), &X))
            continue;
        CDPoint qa = *pDeveloped->GetAt(k);
        CDPoint qb = *pDeveloped->GetAt(k + 1);
        CDPoint qc = *pDeveloped->GetAt(k + 2);
        // The distances to a and b fit two mirrored positions; the side of the third developed
        // corner picks the one inside the triangle. They are measured from X in the triangle's
        // plane, not from P, because development keeps only lengths within the surface.
        bool bLeft = Cross2(qb - qa, qc - qa) > 0;
        return GetXyThirdPoint(qa, (a - X).GetLength(), qb, (b - X).GetLength(), bLeft);
    }
    return CDPoint(0, 0);
}

/*
 * Keeps arrays of pointers to heap copies of points, numbers and vectors, and measures vector
 * lists as polygons or triangle strips. Shrinking deletes an object before its slot goes, because
 * the inherited slot removal leaves the object alive. Loading matches the slot count to the stored
 * count, then reads values into the objects. The polygon measurements build on one another: the
 * vertex normal feeds the inside test, which feeds the piercing test and the point and segment
 * distances. A strip is measured against edges by treating its triangles as three-point polygons,
 * and the array-to-array distance runs the edge measurement both ways.
 */
#include "util/PointArray.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "util/SpaceGeometry.h"

// --- CDPointArrayBase ---------------------------------------------------------

CDPointArrayBase::CDPointArrayBase() { CPtrArray::SetSize(0, 16); }

CDPointArrayBase::CDPointArrayBase(const CDPointArrayBase& src) : CDPointArrayBase() { *this = src; }

CDPointArrayBase::CDPointArrayBase(CDPointArrayBase&& src) noexcept : CDPointArrayBase()
{
    // The delegated constructor has left this array empty, so after the swap the source holds no
    // elements and no object has two owners.
    m_data.swap(src.m_data);
}

CDPointArrayBase::~CDPointArrayBase()
{
    for (void* p : m_data)
        delete static_cast<CDPoint*>(p);
    m_data.clear();
}

CDPointArrayBase& CDPointArrayBase::operator=(const CDPointArrayBase& src)
{
    // Without this test RemoveAll would delete the very points that are about to be copied.
    if (this == &src)
        return *this;
    RemoveAll();
    for (void* p : src.m_data)
        Add(*static_cast<const CDPoint*>(p));
    return *this;
}

CDPointArrayBase& CDPointArrayBase::operator=(CDPointArrayBase&& src) noexcept
{
    // Nothing is deleted here: the old points pass to the source, which deletes them when it is
    // next cleared or destroyed.
    if (this != &src)
        m_data.swap(src.m_data);
    return *this;
}

int CDPointArrayBase::Add(const CDPoint& pt)
{
    INT_PTR n = GetSize();
    // Storing at an index equal to the size extends the array by one slot, so n is both the old
    // size and the new element's index.
    SetAtGrow(n, new CDPoint(pt));
    return static_cast<int>(n);
}

void CDPointArrayBase::SetSize(int n, int growBy)
{
    if (n < 0)
        AfxThrowInvalidArgException();
    while (GetSize() < n)
        SetAtGrow(GetSize(), new CDPoint(0, 0));
    while (GetSize() > n) {
        // The inherited RemoveAt drops only the slot, so the point must be deleted while its
        // pointer can still be read.
        INT_PTR last = GetSize() - 1;
        delete static_cast<CDPoint*>(m_data[static_cast<size_t>(last)]);
        CPtrArray::RemoveAt(last, 1);
    }
    // The two loops have already brought the size to n, so this call adds no empty slots and
    // serves to pass on growBy.
    CPtrArray::SetSize(n, growBy);
}

void CDPointArrayBase::RemoveAll()
{
    for (void* p : m_data)
        delete static_cast<CDPoint*>(p);
    m_data.clear();
    CPtrArray::SetSize(0, -1);
}

void CDPointArrayBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int>(GetSize());
        for (void* p : m_data)
            ar << *static_cast<const CDPoint*>(p);
        return;
    }
    int n = AfxLoadCount(ar, 16);
    // Gives each slot a point before any coordinates are read; points already held are kept and
    // overwritten.
    SetSize(n, 16);
    for (void* p : m_data) {
        CDPoint* pt = static_cast<CDPoint*>(p);
        ar.LoadFixed(pt->x, pt->y);
    }
}

// --- CDoubleArrayBase -----------------------------------------------------------

CDoubleArrayBase::CDoubleArrayBase() { CPtrArray::SetSize(0, 16); }

CDoubleArrayBase::CDoubleArrayBase(const CDoubleArrayBase& src) : CDoubleArrayBase() { *this = src; }

CDoubleArrayBase::~CDoubleArrayBase()
{
    for (void* p : m_data)
        delete static_cast<double*>(p);
    m_data.clear();
}

CDoubleArrayBase& CDoubleArrayBase::operator=(const CDoubleArrayBase& src)
{
    if (this == &src)
        return *this;
    RemoveAll();
    for (void* p : src.m_data)
        Add(*static_cast<const double*>(p));
    return *this;
}

int CDoubleArrayBase::Add(const double& d)
{
    INT_PTR n = GetSize();
    SetAtGrow(n, new double(d));
    return static_cast<int>(n);
}

void CDoubleArrayBase::RemoveAll()
{
    for (void* p : m_data)
        delete static_cast<double*>(p);
    m_data.clear();
    CPtrArray::SetSize(0, -1);
}

void CDoubleArrayBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int>(GetSize());
        for (void* p : m_data)
            ar << *static_cast<const double*>(p);
        return;
    }
    int n = AfxLoadCount(ar, 8);
    // The inherited SetSize would not create numbers for new slots, so growth allocates them here
    // and the reading loop below can write through every pointer.
    while (GetSize() < n)
        SetAtGrow(GetSize(), new double(0.0));
    while (GetSize() > n) {
        INT_PTR last = GetSize() - 1;
        delete static_cast<double*>(m_data[static_cast<size_t>(last)]);
        CPtrArray::RemoveAt(last, 1);
    }
    CPtrArray::SetSize(n, 16);
    for (void* p : m_data)
        ar >> *static_cast<double*>(p);
}

// --- CVectorArrayBase -----------------------------------------------------------

CVectorArrayBase::CVectorArrayBase() { CPtrArray::SetSize(0, 16); }

CVectorArrayBase::CVectorArrayBase(const CVectorArrayBase& src) : CVectorArrayBase() { *this = src; }

CVectorArrayBase::~CVectorArrayBase()
{
    for (void* p : m_data)
        if (p)
            delete static_cast<CVector*>(p);
    m_data.clear();
    CPtrArray::SetSize(0, -1);
}

CVectorArrayBase& CVectorArrayBase::operator=(const CVectorArrayBase& src)
{
    if (this == &src)
        return *this;
    for (void* p : m_data)
        if (p)
            delete static_cast<CVector*>(p);
    m_data.clear();
    CPtrArray::SetSize(0, -1);
    for (void* p : src.m_data)
        Add(*static_cast<const CVector*>(p));
    return *this;
}

int CVectorArrayBase::Add(const CVector& v)
{
    INT_PTR n = GetSize();
    SetAtGrow(n, new CVector(v));
    return static_cast<int>(n);
}

void CVectorArrayBase::RemoveAt(int index, int count)
{
    // The whole range is checked before anything is deleted, so a refused call leaves the array
    // unchanged. With five elements, index 3 and count 2 pass, while count 3 throws; a count of 0
    // removes nothing.
    if (index < 0 || count < 0 || index + count > GetSize())
        AfxThrowInvalidArgException();
    for (int i = index; i < index + count; ++i) {
        void* p = m_data[static_cast<size_t>(i)];
        if (p)
            delete static_cast<CVector*>(p);
    }
    CPtrArray::RemoveAt(index, count);
}

void CVectorArrayBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int>(GetSize());
        for (void* p : m_data) {
            const CVector* v = static_cast<const CVector*>(p);
            ar << v->x << v->y << v->z;
        }
        return;
    }
    int n = AfxLoadCount(ar, 24);
    while (GetSize() < n)
        SetAtGrow(GetSize(), new CVector());
    // This is the class's own RemoveAt, which deletes the vector as well as the slot.
    while (GetSize() > n)
        RemoveAt(static_cast<int>(GetSize()) - 1, 1);
    CPtrArray::SetSize(n, 16);
    for (void* p : m_data) {
        CVector* v = static_cast<CVector*>(p);
        ar >> v->x >> v->y >> v->z;
    }
}

void CVectorArrayBase::RemoveAll()
{
    for (void* p : m_data)
        if (p)
            delete static_cast<CVector*>(p);
    m_data.clear();
    CPtrArray::SetSize(0, -1);
}

// --- CVectorArrayBase as a polygon ------------------------------------------------

void CVectorArrayBase::GetPolygonVertexNormal(CVector& vNormal, int i) const
{
    INT_PTR n = GetSize();
    if (n < 3) {
        vNormal = CVector();
        return;
    }
    // Edge in crossed with edge out. Wrap closes the polygon, so vertex 0 of a square takes vertex
    // 3 as its predecessor. The result points the wrong way when vertex i is a reflex corner,
    // which the angle sum below corrects.
    CVector vN = (Wrap(i) - Wrap(i - 1)).Cross(Wrap(i + 1) - Wrap(i)).Unit();
    // Reaching k = n tests vertex 0 too, through Wrap. If every corner is collinear, vN stays zero
    // and so does the returned normal.
    for (INT_PTR k = 1; vN.IsZero() && k <= n; ++k)
        vN = (Wrap(k) - Wrap(k - 1)).Cross(Wrap(k + 1) - Wrap(k)).Unit();

    // Turning angles signed against the candidate: their sum tells the winding.
    double dSum = 0;
    for (INT_PTR j = 0; j < n; ++j) {
        CVector a = Wrap(j) - Wrap(j - 1);
        CVector b = Wrap(j + 1) - Wrap(j);
        double dAng = a.GetAngleCosSin(b).GetAngleRadian();
        if (a.Cross(b).Dot(vN) < 0)
            dAng = -dAng;
        dSum += dAng;
    }
    // A square seen from its counter-clockwise side sums four turns of 90 degrees to +360 and
    // keeps the candidate. Starting from a reflex corner, the candidate is reversed, the sum comes
    // to -360 and the normal is flipped.
    if (dSum < 0)
        vN *= -1;
    vNormal = vN;
}

CVector CVectorArrayBase::NormalOr(const CVector& vNormal) const
{
    if (!vNormal.IsZero())
        return vNormal;
    CVector vN;
    GetPolygonVertexNormal(vN, 0);
    return vN;
}

void CVectorArrayBase::RemoveCollinearVertices()
{
    INT_PTR i = 0;
    while (GetSize() >= 3 && i < GetSize()) {
        CVector a = Pt(i) - Wrap(i - 1);
        CVector b = Wrap(i + 1) - Pt(i);
        // A repeated point gives a zero-length edge and therefore a zero cross product, so
        // duplicates are removed as well. Wrap(i - 1) is read afresh each time, so a corner is
        // judged against the neighbours still present.
        if (a.Cross(b).IsZero())
            RemoveAt(static_cast<int>(i), 1);  // the vertex moved into slot i is tested next
        else
            ++i;
    }
}

int CVectorArrayBase::IsConvex() const
{
    INT_PTR n = GetSize();
    if (n < 3)
        return 0;
    std::vector<CVector> turn(static_cast<size_t>(n));
    for (INT_PTR i = 0; i < n; ++i)
        turn[static_cast<size_t>(i)] = (Wrap(i - 1) - Pt(i)).Unit().Cross((Wrap(i + 1) - Pt(i)).Unit());
    // Each turn is compared with the last one before it that is not
    // collinear, so that a reflex corner cannot hide behind collinear ones.
    const CVector* pLast = nullptr;
    // Searching from the end gives the first corner a predecessor, so the comparison runs right
    // round the polygon. If all corners are collinear, pLast stays null, but the loop below then
    // skips every turn before using it, and the result is 1.
    for (INT_PTR i = n - 1; i >= 0 && !pLast; --i)
        if (!turn[static_cast<size_t>(i)].IsZero())
            pLast = &turn[static_cast<size_t>(i)];
    for (const CVector& t : turn) {
        if (t.IsZero())
            continue;
        if (t.Dot(*pLast) < 0)
            return 0;
        pLast = &t;
    }
    return 1;
}

double CVectorArrayBase::GetAreaCentroid(CVector* pCentroid, BOOL bPolygon) const
{
    INT_PTR n = GetSize();
    if (n < 3)
        return 0;
    CVector vN;
    if (bPolygon)
        GetPolygonVertexNormal(vN, 0);
    double dArea = 0;
    CVector vMoment;
    for (INT_PTR i = 0; i + 2 < n; ++i) {
        // A polygon is cut into a fan from vertex 0, a strip into its consecutive triangles.
        const CVector& a = bPolygon ? Pt(0) : Pt(i);
        const CVector& b = Pt(i + 1);
        const CVector& c = Pt(i + 2);
        CVector vCross = (b - a).Cross(c - a);
        double dTri = vCross.GetLength() / 2;
        // Fan triangles wound against the normal cancel area outside the polygon. For (4,0),
        // (1,1), (0,4), (0,0) the first triangle counts -4 and the second +8, giving the true area
        // of 4.
        if (bPolygon && vCross.Dot(vN) <= 0)
            dTri = -dTri;
        dArea += dTri;
        // The corner sum over three is the triangle's centroid, so this adds centroid times signed
        // area; dividing by the total area later gives the weighted mean.
        vMoment += (a + b + c) * (dTri / 3);
    }
    if (dArea != 0 && pCentroid)
        *pCentroid = vMoment / dArea;
    return dArea;
}

int CVectorArrayBase::IsPointInside(const CVector* pPoint, CVector* pProjected, CVector vNormal, BOOL bStrict) const
{
    INT_PTR n = GetSize();
    if (n < 3)
        return 0;
    vNormal = NormalOr(vNormal);
    // The projection lands on the plane only if vNormal has unit length. With Pt(0) at the origin
    // and normal (0,0,1), the point (2,3,5) has a dot product of -5 and moves to (2,3,0).
    CVector X = *pPoint + vNormal * (Pt(0) - *pPoint).Dot(vNormal);
    *pProjected = X;
    const double dPi = 3.141592653589793;
    double dSum = 0;
    for (INT_PTR i = 0; i < n; ++i) {
        CVector u = Wrap(i - 1) - X;
        CVector w = Pt(i) - X;
        double dAng = u.GetAngleCosSin(w).GetAngleRadian();
        // An angle near pi puts X on the edge, and one near 0 puts it on the edge's extension. The
        // latter can refuse an interior point: in the L shape (0,0), (2,0), (2,1), (1,1), (1,2),
        // (0,2), the point (0.5,1) lines up with the edge from (2,1) to (1,1).
        if (bStrict && (std::fabs(dAng) <= 0.0001 || std::fabs(dAng - dPi) <= 0.0001))
            return 0;
        if (u.Cross(w).Dot(vNormal) < 0)
            dAng = -dAng;
        dSum += dAng;
    }
    // The signed angles seen from X add up to about 2 pi inside and cancel to about 0 outside, so
    // pi separates the two cases with room for rounding.
    return dSum > dPi ? 1 : 0;
}

int CVectorArrayBase::IsCrossedBySegment(const CVector* pA, const CVector* pB, CVector vNormal, BOOL bStrict) const
{
    if (GetSize() < 3)
        return 0;
    vNormal = NormalOr(vNormal);
    double dA = (*pA - Pt(0)).Dot(vNormal);
    double dB = (*pB - Pt(0)).Dot(vNormal);
    // A segment that merely touches the plane with one end, or lies in it, does not count as
    // crossing.
    if (!((dA > 0 && dB < 0) || (dA < 0 && dB > 0)))
        return 0;
    CVector X;
    if (!GetXyzMatchLineAndPlane(Pt(0), vNormal, *pA, (*pB - *pA).Unit(), &X))
        return 0;
    CVector vProjected;
    return IsPointInside(&X, &vProjected, vNormal, bStrict);
}

double CVectorArrayBase::GetDistanceToSegment(const CVector* pA, const CVector* pB, CVector vNormal) const
{
    INT_PTR n = GetSize();
    if (n < 3)
        return 0;
    vNormal = NormalOr(vNormal);
    // Piercing must be ruled out first, since the distances to the edges would be positive for a
    // segment through the middle of the polygon.
    if (IsCrossedBySegment(pA, pB, vNormal, FALSE))
        return -1e-8;
    double dA = (*pA - Pt(0)).Dot(vNormal);
    double dB = (*pB - Pt(0)).Dot(vNormal);
    if (dA * dB >= 0) {
        // With both ends on one side, no point of the segment is nearer the plane than its nearer
        // end. At equal heights pB is taken; if only pA lies over the polygon, the segment passes
        // over an edge and the edge loop finds the same height.
        const CVector* pNear = std::fabs(dB) > std::fabs(dA) ? pA : pB;
        CVector X;
        if (IsPointInside(pNear, &X, vNormal, FALSE))
            return (*pNear - X).GetLength();
    }
    // The closing edge from the last vertex to the first seeds the minimum, and the loop covers
    // the others.
    double dMin = GetDisSegmentToSegment3D(*pA, *pB, Pt(n - 1), Pt(0));
    for (INT_PTR i = 0; i + 1 < n; ++i)
        dMin = std::min(dMin, GetDisSegmentToSegment3D(*pA, *pB, Pt(i), Pt(i + 1)));
    return dMin;
}

double CVectorArrayBase::GetDistanceToPoint(const CVector* pPoint, CVector vNormal) const
{
    INT_PTR n = GetSize();
    if (n < 3)
        return 0;
    CVector X;
    if (IsPointInside(pPoint, &X, vNormal, FALSE))
        return (*pPoint - X).GetLength();
    double dMin = GetDisPointToSegment3D(*pPoint, Pt(n - 1), Pt(0));
    for (INT_PTR i = 0; i + 1 < n; ++i)
        dMin = std::min(dMin, GetDisPointToSegment3D(*pPoint, Pt(i), Pt(i + 1)));
    return dMin;
}

double CVectorArrayBase::GetDistanceToEdges(const CVectorArrayBase* pOther, BOOL bOtherPolygon) const
{
    INT_PTR nOther = pOther->GetSize();
    if (nOther == 0)
        return -1;
    CVector vN;
    // Computed once and handed to each segment test, which would otherwise derive it again from a
    // zero normal.
    GetPolygonVertexNormal(vN, 0);
    double dMin = 0;
    for (INT_PTR q = 0; q < nOther; ++q) {
        // Each index has one successor, so visiting every q covers the closed outline whatever the
        // visiting order. A lone point is its own successor and is measured as a segment of zero
        // length.
        INT_PTR r = bOtherPolygon ? (q + 1) % nOther : pOther->GetNextOutlineIndex(static_cast<int>(q), FALSE);
        double d = GetDistanceToSegment(&pOther->Pt(q), &pOther->Pt(r), vN);
        if (d <= 0)
            return d;
        if (q == 0 || d < dMin)
            dMin = d;
    }
    return dMin;
}

// --- CVectorArrayBase as a triangle strip -------------------------------------------

double CVectorArrayBase::GetDistanceStripToPoint(const CVector* pPoint) const
{
    INT_PTR n = GetSize();
    if (n < 3)
        return 0;
    const CVector& P = *pPoint;
    // The loop measures edges from i to i + 1 and i + 2, which leaves out only the last one,
    // between n - 2 and n - 1. Edges shared by neighbouring triangles are thus measured once.
    double dMin = GetDisPointToSegment3D(P, Pt(n - 2), Pt(n - 1));
    for (INT_PTR i = 0; i + 2 < n; ++i) {
        CVector X;
        if (GetXyzMatchTriangle(P, Pt(i), Pt(i + 1), Pt(i + 2), &X))
            dMin = std::min(dMin, (P - X).GetLength());
        dMin = std::min(dMin, GetDisPointToSegment3D(P, Pt(i), Pt(i + 1)));
        dMin = std::min(dMin, GetDisPointToSegment3D(P, Pt(i), Pt(i + 2)));
    }
    return dMin;
}

double CVectorArrayBase::GetDistanceStripToEdges(const CVectorArrayBase* pOther, BOOL bOtherPolygon) const
{
    if (pOther->GetSize() == 0)
        return -1;
    INT_PTR n = GetSize();
    if (n < 3)
        return 0;
    double dMin = 0;
    // A strip need not be flat, so each triangle is measured with its own normal. The array is
    // refilled on every pass, and RemoveAll deletes the previous three copies.
    CVectorArray tri;
    for (INT_PTR i = 0; i + 2 < n; ++i) {
        tri.RemoveAll();
        tri.Add(Pt(i));
        tri.Add(Pt(i + 1));
        tri.Add(Pt(i + 2));
        double d = tri.GetDistanceToEdges(pOther, bOtherPolygon);
        if (d <= 0)
            return d;
        if (i == 0 || d < dMin)
            dMin = d;
    }
    return dMin;
}

int CVectorArrayBase::GetNextOutlineIndex(int i, BOOL bBackward) const
{
    // Even indices run forward along one side, odd ones back along the
    // other; the outline turns at 0 and 1 and at the two highest indices,
    // whichever of them is even for an odd number of points.
    int n = static_cast<int>(GetSize());
    if (n < 2)
        return 0;
    // With five points the last even index is 4 and the last odd one 3. Forward the walk goes 0,
    // 2, 4, 3, 1 and back to 0; backward it goes 0, 1, 3, 4, 2 and back to 0.
    int nLastEven = (n - 1) % 2 == 0 ? n - 1 : n - 2;
    int nLastOdd = (n - 1) % 2 == 1 ? n - 1 : n - 2;
    int bEven = i % 2 == 0;
    if (!bBackward) {
        if (bEven)
            return i + 2 <= nLastEven ? i + 2 : nLastOdd;
        return i - 2 >= 1 ? i - 2 : 0;
    }
    if (bEven)
        return i - 2 >= 0 ? i - 2 : 1;
    return i + 2 <= nLastOdd ? i + 2 : nLastEven;
}

void CVectorArrayBase::StripToOutline()
{
    // Every odd element but the turning one moves to the end, from the back.
    INT_PTR n = GetSize();
    for (INT_PTR k = (n % 2 == 0) ? n - 3 : n - 2; k > 0; k -= 2) {
        void* p = m_data[static_cast<size_t>(k)];
        // The inherited RemoveAt and Add move the pointer itself; this class's own versions would
        // delete the vector and then copy from it. Removal at k shifts only higher slots, so the
        // smaller odd indices still to come remain valid.
        CPtrArray::RemoveAt(k, 1);
        CPtrArray::Add(p);
    }
}

double CVectorArrayBase::GetDistanceToArray(const CVectorArrayBase* pOther, BOOL bPolygon, BOOL bOtherPolygon) const
{
    if (GetSize() < 3 || pOther->GetSize() < 3)
        return 0;
    // Both directions are needed: an edge of one set may pierce the other's interior while the
    // reverse test sees only positive distances. The smaller value also lets the negative piercing
    // result win.
    double d1 = bPolygon ? GetDistanceToEdges(pOther, bOtherPolygon) : GetDistanceStripToEdges(pOther, bOtherPolygon);
    double d2 = bOtherPolygon ? pOther->GetDistanceToEdges(this, bPolygon) : pOther->GetDistanceStripToEdges(this, bPolygon);
    return std::min(d1, d2);
}

// --- CVectorArrayBase element-wise operations -----------------------------------------

int CVectorArrayBase::Reverse()
{
    INT_PTR n = GetSize();
    // Only pointers change places, so vectors keep their addresses. With an odd count the middle
    // one stays: five elements take two swaps.
    for (INT_PTR i = 0; i < n / 2; ++i)
        std::swap(m_data[static_cast<size_t>(i)], m_data[static_cast<size_t>(n - 1 - i)]);
    return static_cast<int>(n / 2);
}

CVectorArrayBase& CVectorArrayBase::RotateAroundAxis(const CVector& vAxisPoint, const CVector& vAxisDir,
                                                     const CDPoint& angle)
{
    for (void* p : m_data) {
        CVector* v = static_cast<CVector*>(p);
        *v = v->RotateAroundAxis(vAxisPoint, vAxisDir, angle);
    }
    return *this;
}

CVectorArrayBase& CVectorArrayBase::Move(const CVector& v)
{
    for (void* p : m_data)
        *static_cast<CVector*>(p) += v;
    return *this;
}

CVectorArrayBase& CVectorArrayBase::Append(const CVectorArrayBase& other)
{
    INT_PTR n = other.GetSize();  // fixed first: other may be this array
    // When other is this array, the reference from Pt survives growth, because enlarging the array
    // moves the pointers and not the vectors they point to.
    for (INT_PTR i = 0; i < n; ++i)
        Add(other.Pt(i));
    return *this;
}

// Owning arrays of heap values: plan points, numbers and 3-D vectors.
//
// Every slot holds a pointer to one element that the array created and
// deletes. Removing a slot through the inherited CPtrArray members does not
// delete its element.
#pragma once

#include "platform/afx/afx.h"
#include "util/Point.h"

class CDPointArrayBase : public CPtrArray {
public:
    CDPointArrayBase();
    CDPointArrayBase(const CDPointArrayBase& src);
    CDPointArrayBase(CDPointArrayBase&& src) noexcept;
    ~CDPointArrayBase() override;
    CDPointArrayBase& operator=(const CDPointArrayBase& src);
    CDPointArrayBase& operator=(CDPointArrayBase&& src) noexcept;

    void Serialize(CArchive& ar) override;

    // Returns the index of the new point (the size before the call).
    int Add(const CDPoint& pt);
    // Appends (0, 0) points or deletes from the end; existing elements keep
    // their objects.
    void SetSize(int n, int growBy = -1);
    void RemoveAll();
    CDPoint* GetAt(int i) const { return static_cast<CDPoint*>(CPtrArray::GetAt(i)); }
};

class CDPointArray : public CDPointArrayBase {
public:
    CDPointArray() = default;
    CDPointArray(const CDPointArray& src) = default;
    CDPointArray(CDPointArray&& src) noexcept = default;
    ~CDPointArray() override = default;
    CDPointArray& operator=(const CDPointArray& src) = default;
    CDPointArray& operator=(CDPointArray&& src) noexcept = default;
};

class CDoubleArrayBase : public CPtrArray {
public:
    CDoubleArrayBase();
    CDoubleArrayBase(const CDoubleArrayBase& src);
    ~CDoubleArrayBase() override;
    CDoubleArrayBase& operator=(const CDoubleArrayBase& src);

    void Serialize(CArchive& ar) override;

    int Add(const double& d);
    void RemoveAll();
};

class CDoubleArray : public CDoubleArrayBase {
public:
    CDoubleArray() = default;
    CDoubleArray(const CDoubleArray& src) = default;
    ~CDoubleArray() override = default;
    CDoubleArray& operator=(const CDoubleArray& src) = default;
};

// Besides a list of points, a CVectorArray serves as a polygon in space (at
// least three vertices, closed from the last back to the first) or as a
// triangle strip p0, p1, p2, ... whose triangles are (pi, pi+1, pi+2), even
// indices along one side and odd ones along the other. A polygon normal of
// (0, 0, 0) passed to IsPointInside, IsCrossedBySegment,
// GetDistanceToSegment or GetDistanceToPoint means the vertex normal at
// vertex 0; any other normal is used as given. Measuring members give 0 for
// fewer than three points.
class CVectorArrayBase : public CPtrArray {
public:
    CVectorArrayBase();
    CVectorArrayBase(const CVectorArrayBase& src);
    ~CVectorArrayBase() override;
    CVectorArrayBase& operator=(const CVectorArrayBase& src);

    void Serialize(CArchive& ar) override;

    int Add(const CVector& v);
    // Deletes the elements index .. index + count - 1, then removes the slots.
    void RemoveAt(int index, int count = 1);
    // Deletes every element.
    void RemoveAll();
    CVector GetAt(int i) const { return *static_cast<CVector*>(CPtrArray::GetAt(i)); }
    CVector* GetPtrAt(int i) const { return static_cast<CVector*>(CPtrArray::GetAt(i)); }

    // --- as a polygon ---
    // Unit normal at vertex i, turned to the side from which the polygon
    // runs counter-clockwise; a collinear corner takes the first corner from
    // 1 on that is not; (0, 0, 0) for fewer than three vertices.
    void GetPolygonVertexNormal(CVector& vNormal, int i = 0) const;
    // Deletes, in one pass, every vertex whose edges in and out have an
    // exactly zero cross product, while three or more remain.
    void RemoveCollinearVertices();
    // 1 when every corner turns the same way; collinear corners do not count.
    int IsConvex() const;
    // Area (signed per fan triangle against the normal for a polygon,
    // unsigned per triangle for a strip) and its centroid; the centroid is
    // written only when the area is not 0.
    double GetAreaCentroid(CVector* pCentroid, BOOL bPolygon) const;
    // Projects pPoint along vNormal onto the polygon's plane into *pProjected
    // and tells whether the projection lies inside (edges included unless
    // bStrict; the strict form refuses points on or in line with an edge).
    int IsPointInside(const CVector* pPoint, CVector* pProjected, CVector vNormal, BOOL bStrict) const;
    // 1 when the segment has its ends strictly on both sides of the plane and
    // meets it inside the polygon.
    int IsCrossedBySegment(const CVector* pA, const CVector* pB, CVector vNormal, BOOL bStrict) const;
    // Distance from the segment to the polygon; -1e-8 when it pierces it.
    double GetDistanceToSegment(const CVector* pA, const CVector* pB, CVector vNormal) const;
    double GetDistanceToPoint(const CVector* pPoint, CVector vNormal) const;
    // Smallest distance from the polygon to the edges of pOther (a polygon
    // or a strip, walked along its outline); the first value not above 0 is
    // returned at once; -1 when pOther is empty.
    double GetDistanceToEdges(const CVectorArrayBase* pOther, BOOL bOtherPolygon) const;

    // --- as a triangle strip ---
    double GetDistanceStripToPoint(const CVector* pPoint) const;
    // GetDistanceToEdges with each triangle of this strip as a polygon.
    double GetDistanceStripToEdges(const CVectorArrayBase* pOther, BOOL bOtherPolygon) const;
    // The next index along the outline of the strip (even indices forward,
    // odd ones back), or the one before it when bBackward is set.
    int GetNextOutlineIndex(int i, BOOL bBackward) const;
    // Reorders the strip into its outline: a0 b0 a1 b1 a2 b2 becomes
    // a0 a1 a2 b2 b1 b0 (a0 b0 a1 b1 a2 becomes a0 a1 a2 b1 b0).
    void StripToOutline();

    // 0 when either set has fewer than three points; otherwise the smaller of
    // the two one-way distances, each set taken as a polygon or a strip.
    double GetDistanceToArray(const CVectorArrayBase* pOther, BOOL bPolygon, BOOL bOtherPolygon) const;

    // Reverses the order; returns the number of swaps.
    int Reverse();
    CVectorArrayBase& RotateAroundAxis(const CVector& vAxisPoint, const CVector& vAxisDir, const CDPoint& angle);
    CVectorArrayBase& Move(const CVector& v);
    // Appends a copy of every element of other.
    CVectorArrayBase& Append(const CVectorArrayBase& other);

private:
    const CVector& Pt(INT_PTR i) const { return *static_cast<const CVector*>(m_data[static_cast<size_t>(i)]); }
    // Index i taken round the polygon.
    const CVector& Wrap(INT_PTR i) const
    {
        INT_PTR n = GetSize();
        return Pt(((i % n) + n) % n);
    }
    // vNormal, or the vertex normal at 0 when it is the zero vector.
    CVector NormalOr(const CVector& vNormal) const;
};

class CVectorArray : public CVectorArrayBase {
public:
    CVectorArray() = default;
    CVectorArray(const CVectorArray& src) = default;
    ~CVectorArray() override = default;
    CVectorArray& operator=(const CVectorArray& src) = default;
};

// Named line segments and arcs of outlines and bar lines, and an array that
// owns them.
//
// A straight item has z = 0 at both ends. An arc item carries z = -1 at its
// start and its radius as the z of its end; the plan measures below are those
// of its chord.
#pragma once

#include <vector>

#include "platform/afx/afx.h"
#include "util/Point.h"

class CTwinVector {
public:
    CTwinVector() = default;
    CTwinVector(const CVector& v1, const CVector& v2) : m_v1(v1), m_v2(v2) {}
    CTwinVector(const CTwinVector&) = default;
    CTwinVector& operator=(const CTwinVector&) = default;
    virtual ~CTwinVector() = default;

    // Midpoint of the two ends in plan.
    CDPoint GetXyMid() const;
    // Unit direction from the start to the end (from the end to the start when
    // bReverse is set); (0, 0) for an item of zero length.
    CDPoint GetXyDir(BOOL bReverse = FALSE) const;
    // Distance between the two ends in plan (x, y).
    double GetLength() const;
    // Height difference of the two ends, never negative.
    double GetVerLength() const;

    CVector m_v1;        // start
    CVector m_v2;        // end
    CString m_sInfoHor;  // free texts of the item
    CString m_sInfoVer;
    CString m_sInfo;     // the item's name
};

class CTwinVectorArray {
public:
    CTwinVectorArray() = default;
    CTwinVectorArray(const CTwinVectorArray& src);
    CTwinVectorArray& operator=(const CTwinVectorArray& src);
    virtual ~CTwinVectorArray();

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    // An index outside the array raises CInvalidArgException.
    CTwinVector& GetAt(INT_PTR i);
    const CTwinVector& GetAt(INT_PTR i) const;
    CTwinVector& operator[](INT_PTR i) { return GetAt(i); }
    const CTwinVector& operator[](INT_PTR i) const { return GetAt(i); }

    // Appends a copy; returns its index.
    INT_PTR Add(const CTwinVector& tv);
    // Deletes the items index .. index + count - 1 and closes the gap; a
    // range outside the array raises CInvalidArgException.
    void RemoveAt(INT_PTR index, INT_PTR count = 1);
    // Deletes every item and empties the array.
    void RemoveAll();

private:
    std::vector<CTwinVector*> m_data;
};

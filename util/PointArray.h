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
    CVector GetAt(int i) const { return *static_cast<CVector*>(CPtrArray::GetAt(i)); }
};

class CVectorArray : public CVectorArrayBase {
public:
    CVectorArray() = default;
    CVectorArray(const CVectorArray& src) = default;
    ~CVectorArray() override = default;
    CVectorArray& operator=(const CVectorArray& src) = default;
};

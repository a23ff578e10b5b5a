// Owned-object lists of the model records: a CObArray of pointers to heap
// objects of one class that the list's holder owns.
//
//   MakeObjArray<T>(n, list)      resize to n (create at the end / delete from the end)
//   CopyObjArray<T>(target, src)  give target src's length and assign element-wise
//   SerializeObjArray<T>(ar, list) int32 count, then each element's own block
//
// T needs a default constructor, operator=, a virtual Serialize and a virtual
// destructor. A record class may declare `static constexpr ULONGLONG
// nMinArchiveBytes` (the fewest bytes its block can take); a stored count
// whose elements cannot fit in the bytes left is refused before any element
// is created.
#pragma once

#include "platform/afx/afx.h"

template <class T>
constexpr ULONGLONG ObjArchiveMinBytes()
{
    if constexpr (requires { T::nMinArchiveBytes; })
        return T::nMinArchiveBytes;
    else
        return 4;  // every record block starts with its int32 version
}

template <class T>
long MakeObjArray(long n, CObArray& arr)
{
    if (n < 0)
        return 0;
    const long d = n - static_cast<long>(arr.GetSize());
    if (d > 0) {
        for (long i = 0; i < d; ++i)
            arr.Add(new T);
    } else {
        for (long i = 0; i < -d; ++i) {
            INT_PTR last = arr.GetSize() - 1;
            delete static_cast<T*>(arr.GetAt(last));
            arr.RemoveAt(last);
        }
    }
    return d;
}

template <class T>
long CopyObjArray(CObArray& target, const CObArray& source)
{
    if (&target == &source)
        return static_cast<long>(source.GetSize());
    const long k = static_cast<long>(source.GetSize());
    const long d = k - static_cast<long>(target.GetSize());
    if (d > 0) {
        for (long i = 0; i < d; ++i)
            target.Add(new T);
    } else {
        // Surplus elements go in ascending order.
        for (long i = 0; i < -d; ++i) {
            delete static_cast<T*>(target.GetAt(k));
            target.RemoveAt(k);
        }
    }
    for (long i = 0; i < k; ++i) {
        T* dst = static_cast<T*>(target.GetAt(i));
        const T* src = static_cast<const T*>(source.GetAt(i));
        if (dst && src)
            *dst = *src;
    }
    return k;
}

template <class T>
void SerializeObjArray(CArchive& ar, CObArray& arr)
{
    if (ar.IsStoring()) {
        ar << static_cast<int>(arr.GetSize());
        for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
            if (T* p = static_cast<T*>(arr.GetAt(i))) {
                p->Serialize(ar);
            } else {
                T empty;  // a slot a host left empty stores a default record
                empty.Serialize(ar);
            }
        }
        return;
    }
    int k;
    ar >> k;
    if (k < 0)
        return;  // a negative count leaves the list as it was
    ar.CheckCount(static_cast<ULONGLONG>(k), ObjArchiveMinBytes<T>());
    MakeObjArray<T>(k, arr);
    for (int i = 0; i < k; ++i)
        if (T* p = static_cast<T*>(arr.GetAt(i)))
            p->Serialize(ar);
}

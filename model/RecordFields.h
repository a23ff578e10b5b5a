// Helpers shared by the model records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "platform/afx/afx.h"
#include "util/Point.h"

// Exchanges fields with the archive in the order given: stores them when the
// archive is storing and loads them otherwise, so a block's order is written
// once.
template <class... T>
void ArchiveFields(CArchive& ar, T&... fields)
{
    if (ar.IsStoring())
        (ar << ... << fields);
    else
        (ar >> ... >> fields);
}

// A stored or host-set count as a loop bound over an array of nMax entries.
inline long ClampCount(long n, long nMax) { return std::clamp(n, 0L, nMax); }

// Element-wise copy of fixed arrays of any rank.
template <class T, size_t N>
void CopyArray(T (&dst)[N], const T (&src)[N])
{
    for (size_t i = 0; i < N; ++i) {
        if constexpr (std::is_array_v<T>)
            CopyArray(dst[i], src[i]);
        else
            dst[i] = src[i];
    }
}

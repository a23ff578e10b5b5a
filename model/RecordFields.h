// Helpers shared by the model records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "platform/afx/afx.h"
#include "util/Point.h"

namespace record_fields {
// The fixed-size parts of a field: itself, or a point's x and y.
template <class T>
constexpr bool kFixed = ArchiveScalar<T> || std::is_same_v<T, CDPoint>;

template <class T>
auto FixedParts(T& v)
{
    if constexpr (std::is_same_v<T, CDPoint>)
        return std::tie(v.x, v.y);
    else
        return std::tie(v);
}
}  // namespace record_fields

// Exchanges fields with the archive in the order given: stores them when the
// archive is storing and loads them otherwise, so a block's order is written
// once. Numbers and points go in one group.
template <class... T>
void ArchiveFields(CArchive& ar, T&... fields)
{
    if constexpr ((record_fields::kFixed<T> && ...)) {
        std::apply(
            [&ar](auto&... parts) {
                if (ar.IsStoring())
                    ar.StoreFixed(parts...);
                else
                    ar.LoadFixed(parts...);
            },
            std::tuple_cat(record_fields::FixedParts(fields)...));
    } else if (ar.IsStoring()) {
        (ar << ... << fields);
    } else {
        (ar >> ... >> fields);
    }
}

// Exchanges a table of n doubles with the archive in one block.
inline void ArchiveDoubles(CArchive& ar, double* p, size_t n)
{
    if (ar.IsStoring())
        ar.WriteDoubles(p, n);
    else
        ar.ReadDoubles(p, n);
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

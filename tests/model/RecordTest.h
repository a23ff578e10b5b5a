// Checks shared by the record tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "support/Bytes.h"

// src stores exactly the expected block, also through a small buffer; a new
// record loads all of it, from memory and from a file read in odd pieces
// through a small buffer, and stores it again unchanged.
template <class T>
void ExpectBlockRoundTrip(T& src, const Bytes& expected)
{
    EXPECT_EQ(StoreObject(src), expected);
    EXPECT_EQ(StoreWithBuffer(128, [&](CArchive& ar) { src.Serialize(ar); }), expected);
    T loaded;
    EXPECT_EQ(LoadObject(loaded, expected), 0u);
    EXPECT_EQ(StoreObject(loaded), expected);
    T pieces;
    EXPECT_EQ(LoadInPieces(expected, 7, 128, [&](CArchive& ar) { pieces.Serialize(ar); }), 0u);
    EXPECT_EQ(StoreObject(pieces), expected);
}

// Every cut of a block (every step-th length, and the last byte missing)
// raises CArchiveException in a new record.
template <class T>
void ExpectCutsRaise(const Bytes& full, size_t step)
{
    std::vector<size_t> cuts;
    for (size_t n = 0; n < full.size(); n += step)
        cuts.push_back(n);
    cuts.push_back(full.size() - 1);
    for (size_t n : cuts) {
        const Bytes part(full.begin(), full.begin() + static_cast<long>(n));
        T record;
        EXPECT_THROW(LoadObject(record, part), CArchiveException) << n << " of " << full.size() << " bytes";
        T pieces;
        EXPECT_THROW(LoadInPieces(part, 7, 128, [&](CArchive& ar) { pieces.Serialize(ar); }), CArchiveException)
            << n << " of " << full.size() << " bytes, in pieces";
    }
}

// Expected bar pieces and bar points of the bar generator tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/concrete/TwinVector.h"
#include "util/Point.h"
#include "util/PointArray.h"

namespace rebar_expect {

struct Piece {
    CDPoint a, b;
};

// The pieces from index nFrom on are exactly want: end points within tol,
// z 0 and no texts.
inline void ExpectPieces(const CTwinVectorArray& arr, const std::vector<Piece>& want, INT_PTR nFrom = 0,
                         double tol = 1e-9)
{
    ASSERT_EQ(arr.GetSize(), nFrom + static_cast<INT_PTR>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        const CTwinVector& tv = arr[nFrom + static_cast<INT_PTR>(i)];
        EXPECT_NEAR(tv.m_v1.x, want[i].a.x, tol);
        EXPECT_NEAR(tv.m_v1.y, want[i].a.y, tol);
        EXPECT_NEAR(tv.m_v2.x, want[i].b.x, tol);
        EXPECT_NEAR(tv.m_v2.y, want[i].b.y, tol);
        EXPECT_EQ(tv.m_v1.z, 0);
        EXPECT_EQ(tv.m_v2.z, 0);
        EXPECT_TRUE(tv.m_sInfo.IsEmpty());
    }
}

inline void ExpectDots(const CDPointArray& arr, const std::vector<CDPoint>& want, int nFrom = 0, double tol = 1e-9)
{
    ASSERT_EQ(arr.GetSize(), static_cast<INT_PTR>(nFrom) + static_cast<INT_PTR>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("dot " + std::to_string(i));
        const CDPoint got = *arr.GetAt(nFrom + static_cast<int>(i));
        EXPECT_NEAR(got.x, want[i].x, tol);
        EXPECT_NEAR(got.y, want[i].y, tol);
    }
}

}  // namespace rebar_expect

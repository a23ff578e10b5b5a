// Expected bar pieces and bar points of the bar generator tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GuardWall.h"
#include "platform/concrete/TwinVector.h"
#include "util/Point.h"
#include "util/PointArray.h"

namespace rebar_expect {

// An element of type nType with its default profile (pavement 80), covers of
// 50, anchorage 190 and hooks of 200.
inline void DefaultElement(CGuardWall& g, long nType, BOOL bLeft)
{
    g.m_nType = nType;
    g.m_bLeftGuardFence = bLeft;
    g.SetDataDefaultGuardWall(80);
    g.m_dCoverTop = g.m_dCoverLeft = g.m_dCoverRight = 50;
    g.m_dLenAnchor = 190;
    g.m_dLenHook = 200;
}

// A guard-fence profile at the left edge: face 9 falls from (260, 1350) to
// (330, 380).
inline void FenceProfile(CGuardWall& g)
{
    g.m_bLeftGuardFence = TRUE;
    g.m_dD = 30;
    g.m_dW3 = 230;
    g.m_dW4 = 70;
    g.m_dW5 = 120;
    g.m_dH1 = 205;
    g.m_dH2 = 175;
    g.m_dH3 = 970;
}

// The first nQty items of an outline.
inline CTwinVectorArray FirstItems(const CTwinVectorArray& outline, INT_PTR nQty)
{
    CTwinVectorArray arr;
    for (INT_PTR i = 0; i < nQty; ++i)
        arr.Add(outline[i]);
    return arr;
}

// The outline at the origin.
inline CTwinVectorArray OutlineAtOrigin(const CGuardWall& g)
{
    CTwinVectorArray outline;
    g.GetTvGuardWallBase(outline, 1, 0);
    return outline;
}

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

// Test helpers for plan points and point arrays: build an array from a list,
// and compare points and arrays within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "util/Point.h"
#include "util/PointArray.h"

inline CDPointArray Poly(std::initializer_list<CDPoint> pts)
{
    CDPointArray a;
    for (const CDPoint& p : pts)
        a.Add(p);
    return a;
}

inline void ExpectXy(const CDPoint& got, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
}

inline void ExpectXy(const CDPoint& got, const CDPoint& want, double tol, const char* what = "")
{
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
}

inline void ExpectPoly(const CDPointArray& got, std::initializer_list<CDPoint> want, double tol = 1e-9)
{
    ASSERT_EQ(got.GetSize(), static_cast<INT_PTR>(want.size()));
    int i = 0;
    for (const CDPoint& p : want) {
        EXPECT_NEAR(got.GetAt(i)->x, p.x, tol) << "vertex " << i;
        EXPECT_NEAR(got.GetAt(i)->y, p.y, tol) << "vertex " << i;
        ++i;
    }
}

// Test helpers for 3-D points: build a vector array from a list, and compare
// a vector with expected coordinates.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "util/Point.h"
#include "util/PointArray.h"

inline CVectorArray MakeVectorArray(std::initializer_list<CVector> pts)
{
    CVectorArray a;
    for (const CVector& p : pts)
        a.Add(p);
    return a;
}

inline void ExpectXyz(const CVector& got, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
    EXPECT_NEAR(got.z, z, tol);
}

inline void ExpectXyz(const CVector& got, const CVector& want, double tol = 1e-9)
{
    ExpectXyz(got, want.x, want.y, want.z, tol);
}

// Test helpers: compare a point or vector with expected coordinates.
#pragma once

#include <gtest/gtest.h>

#include "util/Point.h"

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

inline void ExpectPt(const CDPoint& got, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
}

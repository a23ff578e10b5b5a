/*
 * Checks the 2D point, the 3D vector and the free helpers Compare and ToRadian on small literal
 * inputs, mostly with exact equality. The weight is on edge cases: zero divisors, zero vectors,
 * underflowing squares and angles at the turn's ends. The tests share no state, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "support/Bytes.h"
#include "util/Point.h"

TEST(CDPoint, ArithmeticAndZeroBranches)
{
    // A zero divisor of either sign yields 0 here, whereas the CVector test expects infinity.
    EXPECT_EQ((CDPoint(3, 4) / 0).x, 0);
    EXPECT_EQ((CDPoint(3, 4) / -0.0).y, 0);
    EXPECT_EQ((CDPoint(3, 4) / 2).x, 1.5);
    EXPECT_EQ((CDPoint(3, 4) / 2).y, 2);
    CDPoint u = CDPoint(3, 4).Unit();
    EXPECT_DOUBLE_EQ(u.x, 0.6);
    EXPECT_DOUBLE_EQ(u.y, 0.8);
    EXPECT_EQ(CDPoint(0, 0).Unit().x, 0);
    // A tiny vector whose squares underflow to 0 stays unchanged.
    CDPoint tiny(1e-200, -1e-200);
    EXPECT_EQ(tiny.Unit().x, 1e-200);
    EXPECT_EQ(tiny.Unit().y, -1e-200);
    EXPECT_EQ((2.0 * CDPoint(1, 2)).y, 4);
    EXPECT_EQ((CDPoint(1, 2) * 3).x, 3);
    EXPECT_EQ(CDPoint(3, 4).GetLength(), 5);
}

TEST(CDPoint, DirectionsAndAngles)
{
    CDPoint r = CDPoint(1, 0).Rotate(CDPoint(0, 1));
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 1);
    EXPECT_EQ(CDPoint(1, 0).Rotate90().y, 1);
    // The argument is measured from the receiver's direction: seen from +y, the +x axis lies a
    // quarter turn clockwise, hence (0, -1).
    CDPoint rel = CDPoint(0, 1).GetRelativeDirection(CDPoint(1, 0));
    EXPECT_EQ(rel.x, 0);
    EXPECT_EQ(rel.y, -1);

    // Angles count up from 0 through one turn, so straight down is 3π/2 rather than -π/2, and a
    // negative zero y must not give 2π.
    struct { CDPoint p; double rad; } cases[] = {
        {{0, 0}, 0}, {{1, 0}, 0}, {{-1, 0}, M_PI}, {{0, -1}, 3 * M_PI / 2}, {{1, -0.0}, 0}, {{0, 1}, M_PI / 2},
    };
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(c.p.GetAngleRadian(), c.rad) << c.p.x << "," << c.p.y;
    EXPECT_DOUBLE_EQ(CDPoint(0, -1).GetAngleDegree(), 270);
    EXPECT_LT(CDPoint(1, -1e-300).GetAngleDegree(), 360.0001);
    // Subnormal components: the quotient is clamped into acos's domain.
    double a = CDPoint(DBL_TRUE_MIN, 0).GetAngleRadian();
    EXPECT_FALSE(std::isnan(a));
    double b = CDPoint(-4.9e-324, 4.9e-324).GetAngleRadian();
    EXPECT_FALSE(std::isnan(b));
}

TEST(CDPoint, ArchiveForm)
{
    CDPoint p(1.25, -3);
    Bytes got = StoreWith([&](CArchive& ar) { ar << p; });
    // Comparing bytes pins x before y; a round trip alone would pass if both operators swapped
    // them.
    EXPECT_EQ(got, ByteBuilder().f64(1.25).f64(-3).bytes());
    CDPoint q;
    LoadWith(got, [&](CArchive& ar) { ar >> q; });
    EXPECT_EQ(q.x, 1.25);
    EXPECT_EQ(q.y, -3);
}

TEST(CVector, MembersAndZeroBranches)
{
    CVector v(1, 2, 3);
    CVector w = CDPoint(4, 5);
    EXPECT_EQ(w.z, 0);
    EXPECT_EQ(v.Dot(w), 14);
    CVector c = CVector(1, 0, 0).Cross(CVector(0, 1, 0));
    EXPECT_EQ(c.z, 1);
    EXPECT_EQ((-v).y, -2);
    EXPECT_EQ(CVector().Unit().IsZero(), 1);
    EXPECT_TRUE(std::isinf((v / 0).x));
    // The turn is clockwise, yet the sine is +1: x holds the cosine, y an unsigned sine.
    CDPoint cs = CVector(1, 0, 0).GetAngleCosSin(CVector(0, -1, 0));
    EXPECT_EQ(cs.x, 0);
    EXPECT_EQ(cs.y, 1);
    CDPoint z = CVector().GetAngleCosSin(v);
    EXPECT_EQ(z.x, 0);
    EXPECT_EQ(z.y, 0);
    // 1e-300 squared underflows to 0, so a test on squared length would wrongly report zero.
    EXPECT_EQ(CVector(0, 0, 1e-300).IsZero(), 0);
}

TEST(Compare, OperatorTextsAndTolerance)
{
    // One matching character in the operator text is enough: "=<>" accepts 1 and 2 through "<",
    // while empty or unknown text gives 0.
    struct { double a, b; const char* op; int want; } cases[] = {
        {1, 1 + 5e-6, "=", 1}, {1, 1 + 2e-5, "=", 0}, {1, 1, "=", 1}, {2, 1, "<", 0}, {1, 2, "<", 1},
        {1, 2, "<=", 1},       {1, 1, "<=", 1},       {2, 1, "<=", 0}, {2, 1, ">", 1}, {1, 1, ">=", 1},
        {1, 1, "", 0},         {1, 2, "=<>", 1},      {1, 1, "==", 1}, {1, 1, "x", 0},
        // 1.00001 - 1 is slightly above 1e-5 in doubles.
        {1.00001, 1, "=", 0},  {1.00001, 1, ">", 1},
    };
    for (auto& c : cases)
        EXPECT_EQ(Compare(c.a, c.b, c.op, 1e-5), c.want) << c.a << " " << c.op << " " << c.b;
    EXPECT_DOUBLE_EQ(ToRadian(180), M_PI);
}

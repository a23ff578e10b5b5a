/*
 * Checks decimal rounding, the number texts built on it or on the runtime's formatting, and an
 * in-place sort. Round adds half a unit of the last kept place and then takes the floor, while
 * RoundUp and RoundDown scale and take the ceiling or floor directly. Exact comparisons are used
 * for the rounding because the order of the floating-point steps decides results near a tie. The
 * text tests show which functions round ties upward and which leave them to the runtime.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "util/Rounding.h"

TEST(Round, HalfUpInDoubleSteps)
{
    // Ties go towards plus infinity, not away from zero: -2.5 + 0.5 is -2, and its floor stays -2.
    // Negative counts round left of the decimal point: at -2 the half unit is 50, so 1250 becomes
    // 1300 and -1250 becomes -1200.
    struct { double x; int n; double want; } cases[] = {
        {2.5, 0, 3},        {-2.5, 0, -2},     {-2.6, 0, -3},       {-1.25, 1, -1.2},
        // x + 0.05 lands just below the next tenth: scaling first would give 0.4 and 2.1.
        {0.35, 1, 0.3},     {2.05, 1, 2.0},    {5e-06, 5, 0},
        {1250, -2, 1300},   {-1250, -2, -1200}, {1234.5, -2, 1200},
        {1.23449, 3, 1.234}, {1.2346, 3, 1.235}, {0, 3, 0},          {-0.0004, 3, 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(Round(c.x, c.n), c.want) << c.x << " at " << c.n;
}

TEST(Round, SameDoublesAsTheStepsForEveryCount)
{
    // Counts far outside everyday use (a table covers the common ones).
    for (int n = -30; n <= 30; ++n) {
        for (double x : {0.35, -2.5, 1234.5678, -98765.4321, 5e-06, 1e-25, 3.3e+22}) {
            double m = std::pow(10.0, n);
            // The half unit is added before scaling; for n = 1 it is 5 * 10^-2 = 0.05. Changing
            // this order can change the last bits and so the result.
            double want = std::floor((x + 5 * std::pow(10.0, -(n + 1))) * m) / m;
            double got = Round(x, n);
            // NaN is unequal even to itself, so a pair of NaNs needs its own test.
            EXPECT_TRUE(got == want || (std::isnan(got) && std::isnan(want))) << x << " at " << n;
            EXPECT_EQ(RoundUp(x, n), std::ceil(x * m) / m) << x << " at " << n;
            EXPECT_EQ(RoundDown(x, n), std::floor(x * m) / m) << x << " at " << n;
        }
    }
}

TEST(Round, UpAndDownHaveNoHalfOffset)
{
    EXPECT_EQ(RoundUp(-2.5, 0), -2);
    EXPECT_EQ(RoundDown(-2.5, 0), -3);
    EXPECT_EQ(RoundUp(0.049, 1), 0.1);
    EXPECT_EQ(RoundDown(0.05, 1), 0);
    EXPECT_EQ(RoundUp(2.0, 0), 2);
    // 1299 scales to 12.99, whose floor 12 gives 1200.
    EXPECT_EQ(RoundDown(1299, -2), 1200);
    EXPECT_EQ(RoundUp(1201, -2), 1300);
}

TEST(Round, PointAndVectorRoundEachCoordinate)
{
    CDPoint p = RoundPoint(CDPoint(0.35, -2.5), 0);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, -2);
    CVector v = RoundVector(CVector(1.2345, -1.25, 0.35), 1);
    EXPECT_EQ(v.x, 1.2);
    EXPECT_EQ(v.y, -1.2);
    EXPECT_EQ(v.z, 0.3);
}

TEST(NumberTexts, PlainFormats)
{
    EXPECT_EQ(GetStringDouble(0, 3), "0.000");
    EXPECT_EQ(GetStringDouble(-1.25, 1), "-1.2");  // the runtime's rounding, not Round
    EXPECT_EQ(GetStringInteger(5, 2), "5.00");
    EXPECT_EQ(GetStringInteger(-7, 0), "-7");
}

TEST(NumberTexts, ShortAndDecimalRoundWithRoundFirst)
{
    struct { double x; const char* want; } shortCases[] = {
        {0, ""},   {12.96, "13"}, {12.34, "12.3"}, {12.5, "12.5"}, {-12.96, "-13"},
        {0.04, "0"}, {-0.04, "-0"}, {0.35, "0.3"},  {12.25, "12.3"}, {-0.0, ""},
    };
    // Only an input of zero, of either sign, gives an empty text; 0.04 merely rounds to zero and
    // prints "0". A whole result loses its decimal: 12.96 rounds to 13.0 and prints "13".
    for (auto& c : shortCases)
        EXPECT_EQ(GetStringNumShort(c.x), c.want) << c.x;

    EXPECT_EQ(GetStringNumDecimal(0, 3), "");
    EXPECT_EQ(GetStringNumDecimal(12.96, -1), "13");
    EXPECT_EQ(GetStringNumDecimal(12.34, -1), "12.3");
    // "%.1f" alone gives 0.2 for the exact binary tie 0.25; Round gives 0.3.
    EXPECT_EQ(GetStringNumDecimal(0.25, -1), "0.3");
    EXPECT_EQ(GetStringNumDecimal(-1.5, 2), "-1.50");
    // At count 0 the tie 2.5 becomes 2, where Round would give 3.
    EXPECT_EQ(GetStringNumDecimal(2.5, 0), "2");  // other counts: the runtime rounds
    EXPECT_EQ(GetStringNumDecimal(3.14159, -3), "3");
}

TEST(NumberTexts, ThousandsGrouping)
{
    struct { long i; const char* want; } cases[] = {
        {0, ""}, {1234567, "1.234.567"}, {1000, "1.000"}, {999, "999"}, {-1234, "-1.234"},
        {-999, "-999"}, {100000, "100.000"}, {7, "7"},
    };
    // The sign does not count as a digit, so -999 gets no dot.
    for (auto& c : cases)
        EXPECT_EQ(GetStringNumThousands(c.i), c.want) << c.i;
    // The most negative value has no positive counterpart in a long.
    EXPECT_EQ(GetStringNumThousands(LONG_MIN), "-9.223.372.036.854.775.808");
    // Both limit texts presume a 64-bit long.
    EXPECT_EQ(GetStringNumThousands(LONG_MAX), "9.223.372.036.854.775.807");
}

TEST(NumberTexts, PadStringSpace)
{
    CString s("ab");
    // The number is how many spaces to add, not a final width; TRUE puts them in front.
    PadStringSpace(s, 3, TRUE);
    EXPECT_EQ(s, "   ab");
    CString t("ab");
    PadStringSpace(t, 3, FALSE);
    EXPECT_EQ(t, "ab   ");
    CString u("ab");
    PadStringSpace(u, 0, TRUE);
    PadStringSpace(u, -2, FALSE);
    EXPECT_EQ(u, "ab");
}

TEST(NumberTexts, RoundUpText)
{
    EXPECT_EQ(GetStringRoundUp(1.231, 2), "1.24");
    EXPECT_EQ(GetStringRoundUp(-2.5, 0), "-2");
    // A negative count still prints a plain whole number, with no decimals.
    EXPECT_EQ(GetStringRoundUp(1201, -2), "1300");
}

TEST(SortDouble, StableAscendingInsertion)
{
    double v[] = {3, 1, 2, 1};
    SortDouble(v, 4);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2], 2);
    EXPECT_EQ(v[3], 3);

    // Only the first count values move; -0.0 and 0.0 compare equal and keep
    // their order.
    double w[] = {0.0, -0.0, -1, 5, -9};
    // Equal ordinary numbers look alike, so stability is checked with signed zeros, which only
    // signbit can tell apart. The count 4 leaves the final -9 in place although it is the
    // smallest.
    SortDouble(w, 4);
    EXPECT_EQ(w[0], -1);
    EXPECT_FALSE(std::signbit(w[1]));
    EXPECT_TRUE(std::signbit(w[2]));
    EXPECT_EQ(w[3], 5);
    EXPECT_EQ(w[4], -9);

    double one[] = {4};
    SortDouble(one, 1);
    SortDouble(one, 0);
    // With a count of 0 a null pointer is accepted.
    SortDouble(nullptr, 0);
    EXPECT_EQ(one[0], 4);
}

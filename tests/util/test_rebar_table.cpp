/*
 * Checks the rebar lookups against fixed values: diameters by index and back, bar marks, areas,
 * area sums, centroids and the stepped beta factor. Unknown input gives a marker result instead of
 * an exception: -1 from the index and diameter lookups, 0 from the areas.
 */
#include <gtest/gtest.h>

#include "util/RebarTable.h"

TEST(RebarTable, DiameterListsAndIndexes)
{
    // Serves both lists: the second starts at 13, so its index i is entry i + 1 here.
    const double from10[] = {10, 13, 16, 19, 22, 25, 29, 32, 35};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(GetRebarDiaByIndex(i), from10[i]);
        EXPECT_EQ(GetRebarIndexByDia(from10[i]), i);
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(GetRebarDiaByIndex13(i), from10[i + 1]);
        EXPECT_EQ(GetRebarIndexByDia13(from10[i + 1]), i);
    }
    EXPECT_EQ(GetRebarIndexByDia(13), 1);
    EXPECT_EQ(GetRebarIndexByDia13(13), 0);
    EXPECT_EQ(GetRebarIndexByDia13(10), -1);
    // Diameters must match exactly; there is no rounding to the nearest bar.
    EXPECT_EQ(GetRebarIndexByDia(12.9), -1);
    for (int bad : {-1, 9, 100})
        EXPECT_EQ(GetRebarDiaByIndex(bad), -1);
    for (int bad : {-1, 8})
        EXPECT_EQ(GetRebarDiaByIndex13(bad), -1);
}

TEST(RebarTable, BarMarks)
{
    struct {
        int index;
        double fy;
        const char* text;
    } cases[] = {
        {0, 4000, "H13"}, {0, 3999.9, "D13"}, {4, 3000, "D25"}, {7, 5000, "H35"}, {8, 3000, "D 0"}, {-1, 4000, "H 0"},
    };
    // Marks count from 13, so index 8 is already out of range and prints a space-padded 0. The
    // letter turns from D to H at exactly 4000.
    for (auto& c : cases)
        EXPECT_STREQ(GetStringRebarMark(c.index, c.fy), c.text) << c.index << " " << c.fy;
}

TEST(RebarTable, AreasSumsAndCentroid)
{
    EXPECT_EQ(GetRebarArea(6), 0.3167);
    EXPECT_EQ(GetRebarArea(13), 1.267);
    EXPECT_EQ(GetRebarArea(41), 13.4);
    EXPECT_EQ(GetRebarArea(51), 20.27);
    EXPECT_EQ(GetRebarArea(28), 0);
    EXPECT_EQ(GetRebarArea(-13), 0);
    EXPECT_DOUBLE_EQ(GetRebarAreaTimes(25, 4), 4 * 5.067);

    double dia[10] = {13, 16, 25, 28, 0, 0, 0, 0, 0, 0};
    double zero[10] = {};
    double pos[10] = {100, 200, 300, 400, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(GetRebarAreaSum(dia, zero), 0);
    EXPECT_EQ(GetRebarCentroid(pos, dia, zero), 0);

    double count[10] = {2, 1, 1, 5, 0, 0, 0, 0, 0, 0};  // the 28 mm entry has no area
    double a = 2 * 1.267 + 1.986 + 5.067;
    EXPECT_DOUBLE_EQ(GetRebarAreaSum(dia, count), a);
    // Each position is weighted by count times bar area, then divided by the total area.
    EXPECT_DOUBLE_EQ(GetRebarCentroid(pos, dia, count), (2 * 1.267 * 100 + 1.986 * 200 + 5.067 * 300) / a);

    // Counts that cancel leave no area: no division by zero.
    double same[10] = {13, 13, 0, 0, 0, 0, 0, 0, 0, 0};
    double cancel[10] = {1, -1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(GetRebarCentroid(pos, same, cancel), 0);
}

TEST(RebarTable, Beta1TakesWholeStepsOfTen)
{
    struct {
        double fck;
        double beta;
    } cases[] = {
        {0, 0.85},     {240, 0.85},   {280, 0.85},   {289.9, 0.85},  {290, 0.843},
        {350, 0.801},  {560, 0.654},  {569.9, 0.654}, {570, 0.65},  {1e6, 0.65},
    };
    // Each whole 10 above 280 takes off 0.007: 350 is 7 steps, 0.85 - 0.049 = 0.801. At 570, 29
    // steps would give 0.647, so the lower limit 0.65 holds.
    for (auto& c : cases)
        EXPECT_NEAR(GetBeta1(c.fck), c.beta, 1e-12) << c.fck;
}

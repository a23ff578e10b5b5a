/*
 * Checks unit conversion, scaling to display units, SI unit names, the concrete modulus and a
 * table lookup against fixed expected values. Unit names are plain strings used as keys, so the
 * literals here have to compile to the CP949 bytes the first test pins down. An unknown name is no
 * error: the numeric functions hand the value back unchanged, and the SI name comes back empty.
 * Where cases sit in a local table, a loop prints the failing input, so a new case is one new row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "util/Units.h"

TEST(Units, NamesAreCp949Bytes)
{
    // The superscripts and the degree word are single code-page characters.
    EXPECT_EQ(std::string("cm²"), "cm\xA9\xF7");
    EXPECT_EQ(std::string("cm³"), "cm\xA9\xF8");
    EXPECT_EQ(std::string("cm⁴"), "cm\xA9\xF9");
    EXPECT_EQ(std::string("도"), "\xB5\xB5");
    EXPECT_STREQ(GetUnitNameSI("kgf/cm\xA9\xF7", TRUE, 1), "N/mm\xA9\xF7");
    EXPECT_STREQ(GetUnitNameSI("\xB5\xB5", TRUE, 0), "rad");
}

// A pair that is not listed returns x as it came: 5 kgf to kN stays 5, not 0.05. Case counts as
// well, so KGF is not kgf.
TEST(Units, ConvertUnitByTheTableOfPairs)
{
    struct {
        double x;
        const char* from;
        const char* to;
        // Newtons per kgf: 3 kgf at 9.81 is 29.43 N, and 240 kgf/cm² at 10 is 240 * 10 / 100 = 24
        // MPa.
        double b;
        double want;
    } cases[] = {
        {240, "kgf/cm²", "MPa", 10, 24},
        {24, "MPa", "kgf/cm²", 10, 240},
        {5, "kgf", "tonf", 10, 0.005},
        {0.005, "tonf", "kgf", 10, 5},
        {3, "kgf", "N", 9.81, 3 * 9.81},
        {1, "kgf/cm²", "kN/m²", 10, 100},
        {1, "kgf/cm³", "kN/m³", 10, 1e4},
        {100, "kgf/m³", "kN/m³", 10, 1},
        {2, "cm⁴", "mm⁴", 10, 2e4},
        {180, "도", "rad", 10, M_PI},
        {M_PI, "rad", "도", 10, 180},
        {1500, "mm", "m", 10, 1.5},
        {25, "mm", "cm", 10, 2.5},  // the first row of the pair, read backwards
        {2.5, "cm", "mm", 10, 25},
        {1, "kgf/mm²", "kgf/cm²", 10, 100},
        {7, "N/mm", "kN/m", 10, 7},
        // Blanks anywhere in a name are ignored.
        {240, " k g f / c m² ", "M P a", 10, 24},
        // Not in the table, no chaining through kgf -> N -> kN, equal names.
        {5, "kgf", "kN", 10, 5},
        {5, "kgf/cm2", "MPa", 10, 5},
        {5, "tonf", "tonf", 10, 5},
        {5, "KGF", "N", 10, 5},
    };
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(ConvertUnit(c.x, c.from, c.to, c.b), c.want) << c.from << " -> " << c.to;
}

// The value comes in kgf and mm, and the name gives the unit to show. 2500 kgf is 2.5 tonf, and
// system 1 multiplies by 10 more for 25 kN.
TEST(Units, ValuesInDisplayUnits)
{
    struct {
        double x;
        const char* unit;
        int system;
        double want;
    } cases[] = {
        {1, "kgf/cm²", 0, 100},
        {1, "kgf/cm²", 1, 1000},
        {180, "도", 1, M_PI},
        {180, "도", 0, 180},
        {2500, "tonf", 0, 2.5},
        {2500, "tonf", 1, 25},
        {3e6, "tonf.m", 1, 30},
        {2, "kgf/m³", 0, 2e9},
        {12345, "cm³", 1, 12.345},
        {5, "MPa", 1, 50},
        {5, "kgf / mm²", 1, 50},
        {5, "N", 1, 5},
        {5, "kgf", 2, 5},
    };
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(GetValueUnit(c.x, c.unit, c.system), c.want) << c.unit << " " << c.system;

    // In the SI system the two factors are multiplied first: 10 * 100 * x,
    // so 0.09 gives exactly 90 for kgf/cm² (10 * 0.09 * 100 would give 89.99...).
    struct {
        const char* unit;
        double factor;
    } scaled[] = {{"kgf/cm²", 100}, {"kgf/m²", 1e6}, {"kgf/m³", 1e9}, {"tonf/m²", 1000}, {"tonf/m³", 1e6}};
    for (auto& c : scaled) {
        // Compared exactly, since the tolerance of EXPECT_DOUBLE_EQ would hide a changed order of
        // multiplication.
        EXPECT_EQ(GetValueUnit(0.09, c.unit, 0), c.factor * 0.09) << c.unit;
        // C++ groups this as (10 * factor) * 0.09, the order being tested; keep it free of other
        // parentheses.
        EXPECT_EQ(GetValueUnit(0.09, c.unit, 1), 10 * c.factor * 0.09) << c.unit;
    }
}

TEST(Units, SiNames)
{
    struct {
        const char* unit;
        int si;
        // Picks among several SI names for kgf/cm²: 0 to 2 are valid, others give an empty string.
        // With si 0 it is ignored.
        int kind;
        const char* want;
    } cases[] = {
        {"kgf", 1, 0, "N"},           {"tonf.m", 1, 0, "kN.m"},    {"kgf/cm²", 1, 0, "MPa"},
        {"kgf/cm²", 1, 1, "N/mm²"},   {"kgf/cm²", 1, 2, "kN/m²"},  {"kgf/cm²", 1, 3, ""},
        {"kgf/cm²", 1, -1, ""},       {"cm⁴", 1, 0, "mm⁴"},        {"kgf.cm", 1, 0, "N.m"},
        {"도", 1, 0, "rad"},          {"mm", 1, 0, ""},            {" kgf", 1, 0, ""},  // not stripped
        {" kgf ", 0, 0, " kgf "},     {"anything", 0, 7, "anything"},
    };
    for (auto& c : cases)
        EXPECT_STREQ(GetUnitNameSI(c.unit, c.si, c.kind), c.want) << c.unit << " " << c.kind;
}

TEST(Units, ConcreteModulus)
{
    EXPECT_DOUBLE_EQ(GetValueEc(240, 2.3, FALSE, FALSE), 15000 * std::sqrt(240.0));
    EXPECT_DOUBLE_EQ(GetValueEc(240, 2.35, FALSE, TRUE), 4270 * std::pow(2.35, 1.5) * std::sqrt(240.0));
    EXPECT_DOUBLE_EQ(GetValueEc(400, 2.3, FALSE, FALSE), 280000);
    // 20 is sqrt(400). At 400 a constant is added to the root term; 300 below still uses the
    // formula without it.
    EXPECT_DOUBLE_EQ(GetValueEc(400, 2.35, FALSE, FALSE), 3000 * std::pow(2.35, 1.5) * 20 + 70000);
    EXPECT_DOUBLE_EQ(GetValueEc(300, 2.3, FALSE, FALSE), 15000 * std::sqrt(300.0));
    // The 2.3 formulas hold within 1e-5 of the unit weight.
    EXPECT_DOUBLE_EQ(GetValueEc(240, 2.3 + 0.9e-5, FALSE, FALSE), 15000 * std::sqrt(240.0));
    EXPECT_DOUBLE_EQ(GetValueEc(240, 2.3 + 2e-5, FALSE, FALSE),
                     4270 * std::pow(2.3 + 2e-5, 1.5) * std::sqrt(240.0));

    // In SI mode the strength is divided by 10 to MPa, 240 to 24, and the modulus multiplied by 10
    // on the way back.
    EXPECT_DOUBLE_EQ(GetValueEc(240, 2.3, TRUE, FALSE), 10 * 4700 * std::sqrt(24.0));
    // The last flag selects the cube root formula, which adds 8 to the strength: 24 + 8 = 32.
    EXPECT_DOUBLE_EQ(GetValueEc(240, 2.3, TRUE, TRUE), 10 * 8500 * std::pow(32.0, 0.3333333333333333));
    EXPECT_DOUBLE_EQ(GetValueEc(400, 2.3, TRUE, FALSE), 10 * (3300 * std::sqrt(40.0) + 7700));
    EXPECT_DOUBLE_EQ(GetValueEc(300, 2.3, TRUE, FALSE), 10 * 4700 * std::sqrt(30.0));
    double mc = 2350;
    EXPECT_DOUBLE_EQ(GetValueEc(400, 2.35, TRUE, FALSE), 10 * (0.03 * std::pow(mc, 1.5) * std::sqrt(40.0) + 7700));
    EXPECT_DOUBLE_EQ(GetValueEc(240, 2.35, TRUE, FALSE), 10 * 0.043 * std::pow(mc, 1.5) * std::sqrt(24.0));
    EXPECT_DOUBLE_EQ(GetValueEc(240, 2.35, TRUE, TRUE),
                     10 * 0.077 * std::pow(mc, 1.5) * std::pow(32.0, 0.3333333333333333));
    // The SI test compares 1000 wc with 2300: 2.3 + 9e-6 is 2300.009 there.
    EXPECT_DOUBLE_EQ(GetValueEc(240, 2.3 + 9e-6, TRUE, FALSE),
                     10 * 0.043 * std::pow(2300.009, 1.5) * std::sqrt(24.0));
}

// Keys round to the nearest row from 0 to 50, halves upward: -0.5 reads row 0, while 50.5 becomes
// 51 and gives 0. Huge keys and NaN must also give 0, so they cannot simply be cast to an integer
// index.
TEST(Units, Table50)
{
    struct {
        double key;
        double want;
    } cases[] = {
        {0, 10.8},   {-0.5, 10.8}, {-0.6, 0},    {5, 12.2},     {16, 19.88}, {26, 38.4},
        {41, 172.4}, {2.6, 11.64}, {50, 800},    {50.4, 800},   {50.5, 0},   {49, 699.6},
        {-100, 0},   {1e300, 0},   {NAN, 0},
    };
    for (auto& c : cases)
        EXPECT_NEAR(GetValueTable50(c.key), c.want, 1e-12) << c.key;
}

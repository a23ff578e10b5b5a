/*
 * Compares the texts built for stations, elevations, angles and circled numbers with literal
 * strings, down to padding, sign and code-page bytes. The tests share no state; the tables and
 * single checks pin the rounding and truncation rules by values just beside a boundary. Stations
 * are mostly given in millimetres and written in kilometres and metres, but some functions take
 * metres directly. The literals with Korean-set signs hold only when the compiler encodes narrow
 * strings in code page 949.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "util/CivilText.h"
#include "util/Point.h"

namespace {

// A unit vector at deg degrees, counterclockwise from +x. Its rounding errors matter: they put
// Dir(30) just under 30 degrees.
CDPoint Dir(double deg) { return CDPoint(std::cos(deg * M_PI / 180), std::sin(deg * M_PI / 180)); }

}  // namespace

TEST(CivilText, Stations)
{
    // A dec of -1 picks the default number of decimals: one, or four when the scale flag is set.
    // 1234567.8 mm is 1 km and 234.5678 m, hence 234.6.
    struct {
        double sta;
        int dec;
        int prefix;
        int scale;
        const char* text;
    } cases[] = {
        {1234567.8, -1, 1, 0, "STA. 1K+234.6"},
        {-1234567.8, -1, 1, 0, "STA.-1K+234.6"},
        {1005000, -1, 1, 0, "STA. 1K+005.0"},
        {1005000, 0, 1, 0, "STA. 1K+5"},  // no "." to pad against
        {0, -1, 1, 0, "STA. 0K+000.0"},
        {1234567.8, 2, 1, 0, "STA. 1K+234.57"},
        // The metres carry into a fourth digit instead of the kilometres.
        {1999960, -1, 1, 0, "STA. 1K+1000.0"},
        // The scale flag divides by 1000 before the kilometre split.
        {1234567800, -1, 1, 1, "STA. 1K+234.5678"},
        {1234567.8, -1, 1, 1, "STA. 0K+001.2346"},
        {1234567.8, -1, 0, 0, "1234.6"},
        {5000, -1, 0, 0, "0005.0"},
        {12345678, 3, 0, 0, "12345.678"},
        // A negative rest: the pad counts the minus sign as a place.
        {-5000, -1, 0, 0, "000-5.0"},
        {-1234567.8, -1, 0, 0, "-1-234.6"},
    };
    for (auto& c : cases)
        EXPECT_STREQ(GetStringStation(c.sta, c.dec, c.prefix, c.scale), c.text) << c.sta << " " << c.dec;
}

TEST(CivilText, StationPlusAndMeter)
{
    // The kilometres fill three places and the sign of the rest stands where the plus would: -5000
    // mm gives "  0-005.0". The first flag switches to the STA. form.
    EXPECT_STREQ(GetStringStationPlus(1234567.8, -1, FALSE, FALSE), "  1+234.6");
    EXPECT_STREQ(GetStringStationPlus(-1234567.8, -1, FALSE, FALSE), " -1-234.6");
    EXPECT_STREQ(GetStringStationPlus(-5000, -1, FALSE, FALSE), "  0-005.0");
    EXPECT_STREQ(GetStringStationPlus(12345678, 0, FALSE, FALSE), " 12+346");
    EXPECT_STREQ(GetStringStationPlus(1234567.8, -1, TRUE, FALSE), "STA. 1K+234.6");

    // This one takes metres. With the prefix the sign survives even when the kilometre count is 0;
    // without it, a station of 0 gives an empty text.
    EXPECT_STREQ(GetStringStationMeter(1234.56789, TRUE), "STA. 1K+234.5679");
    EXPECT_STREQ(GetStringStationMeter(-12.5, TRUE), "STA.-0K+012.5000");
    EXPECT_STREQ(GetStringStationMeter(-12.5, FALSE), "-12.5000");
    EXPECT_STREQ(GetStringStationMeter(0, FALSE), "");
}

TEST(CivilText, StationNumbers)
{
    int n = -1;
    double rest = -1;
    // The inputs are millimetres but the rest comes back in metres: 125000 / 20000 is 6 whole
    // units, and 125000 - 120000 leaves 5000 mm, so 5.
    SplitStation(n, rest, 125000, 20000);
    EXPECT_EQ(n, 6);
    EXPECT_DOUBLE_EQ(rest, 5);
    SplitStation(n, rest, -125000, 20000);  // towards zero
    EXPECT_EQ(n, -6);
    EXPECT_DOUBLE_EQ(rest, -5);
    // A unit length of 0: no division, a count of 0.
    SplitStation(n, rest, 125000, 0);
    EXPECT_EQ(n, 0);
    EXPECT_DOUBLE_EQ(rest, 125);

    EXPECT_STREQ(GetStringStationNo(125000, 20000, 3, FALSE, TRUE), "STA NO.6+5.000");
    EXPECT_STREQ(GetStringStationNo(125000, 20000, -1, FALSE, FALSE), "6+5.0");
    EXPECT_STREQ(GetStringStationNo(125000, 20000, -1, TRUE, FALSE), "6+5.0000");
    EXPECT_STREQ(GetStringStationNo(125000, 0, 1, FALSE, TRUE), "STA NO.0+125.0");
}

TEST(CivilText, ElevationsAndNumbers)
{
    // The last flag divides by 1000 before rounding: 12345.678 becomes 12.345678 and then 12.35.
    EXPECT_STREQ(GetStringMeter(12345.678, 2, TRUE), "12.35");
    EXPECT_STREQ(GetStringMeter(12.5, -1, FALSE), "12.5");
    EXPECT_STREQ(GetStringMeter(12345.678, -1, TRUE), "12.3457");
    EXPECT_STREQ(GetStringElevation(12345.678, 3, TRUE, TRUE), "EL. 12.346");
    EXPECT_STREQ(GetStringElevation(-1.5, 1, FALSE, FALSE), "-1.5");
    // An elevation of 0 writes no number, only the prefix.
    EXPECT_STREQ(GetStringElevationNum(0, TRUE), "EL. ");
    EXPECT_STREQ(GetStringElevationNum(12.3, TRUE), "EL. 12.3000");
    EXPECT_STREQ(GetStringElevationNum(-0.25, FALSE), "-0.2500");
    // The value is a fraction, multiplied by 100 before it is written.
    EXPECT_STREQ(GetStringPercent(0.025, 1), "2.5");
    EXPECT_STREQ(GetStringPercent(-0.02, 2), "-2.00");
    EXPECT_STREQ(GetStringNumber(3.14159, 3), "3.142");
    EXPECT_STREQ(GetStringNumber(0, 2), "0.00");
}

TEST(CivilText, AngleTexts)
{
    // The direction is 53.13010 degrees, or 53 degrees 7 minutes 48.368 seconds; the seconds are
    // cut to 48.3, not rounded to 48.4. TRUE writes the degree sign as %%d.
    EXPECT_STREQ(CDPoint(0.6, 0.8).GetStringAngle(1, TRUE), " 53%%d07'48.3\"");
    // The code-page signs: U+02DA, U+00B4 and U+02DD.
    EXPECT_EQ(std::string(Dir(30).GetStringAngle(1, FALSE)), " 30\xA2\xAA" "00\xA2\xA5" "00.0\xA2\xA9");
    // Shows that the compiler turns the source's signs into the code-page bytes expected above.
    EXPECT_EQ(std::string("˚´˝"), "\xA2\xAA\xA2\xA5\xA2\xA9");
    // Unrounded, the same direction is a hair below 30 degrees.
    EXPECT_STREQ(Dir(30).GetStringAngleDash(1), " 29-59-59-9");
    // Just below +x: rounds to 360, written as 0.
    EXPECT_STREQ(CDPoint(1, -1e-12).GetStringAngle(1, TRUE), "  0%%d00'00.0\"");
    EXPECT_STREQ(CDPoint(0, 0).GetStringAngle(1, TRUE), "  0%%d00'00.0\"");
    EXPECT_STREQ(CDPoint(-1, 0).GetStringAngleDash(1), "180-00-00-0");
    EXPECT_STREQ(CDPoint(0, -2).GetStringAngle(1, TRUE), "270%%d00'00.0\"");
    // A fraction scale of 10 gives two digits of the tenths field.
    EXPECT_STREQ(CDPoint(0.6, 0.8).GetStringAngle(10, TRUE), " 53%%d07'48.36\"");
    // The fields are truncated after the rounding to 7 decimals.
    EXPECT_STREQ(Dir(12.4999999999).GetStringAngle(1, TRUE), " 12%%d30'00.0\"");
    // The dash form skips the rounding, so the same direction stays below 12.5 degrees and its
    // last field is 9.
    EXPECT_STREQ(Dir(12.4999999999).GetStringAngleDash(1), " 12-29-59-9");
    EXPECT_STREQ(Dir(12.49999).GetStringAngle(1, TRUE), " 12%%d29'59.9\"");
}

TEST(CivilText, CircleNumbers)
{
    // Kinds 0 to 5 each start at their own code: kind 0 runs from A8 E7 for 1 to A8 F5 for 15. A
    // number past the range of its kind, or an unknown kind, gives plain decimal digits.
    struct {
        int number;
        unsigned kind;
        const char* text;
    } cases[] = {
        {1, 0, "\xA8\xE7"},  {15, 0, "\xA8\xF5"}, {16, 0, "16"},       {0, 0, "0"},
        {1, 1, "\xA8\xCD"},  {26, 1, "\xA8\xE6"}, {27, 1, "27"},
        {1, 2, "\xA9\xCD"},  {26, 2, "\xA9\xE6"},
        {1, 3, "\xA8\xBF"},  {14, 3, "\xA8\xCC"}, {15, 3, "15"},
        {1, 4, "\xA8\xB1"},  {14, 4, "\xA8\xBE"},
        {1, 5, "\xA9\xB1"},  {14, 5, "\xA9\xBE"}, {-3, 5, "-3"},
        {3, 6, "3"},         {3, 0xFFFFFFFFu, "3"},
    };
    for (auto& c : cases)
        EXPECT_EQ(std::string(GetStringCircleNumber(c.number, c.kind)), c.text) << c.number << " " << c.kind;
    EXPECT_EQ(std::string(GetStringCircleNumber(26, 1)), "ⓩ");
    // Consecutive within each kind.
    EXPECT_EQ(std::string(GetStringCircleNumber(7, 2)), "\xA9\xD3");
}

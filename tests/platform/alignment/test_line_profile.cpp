/*
 * Checks the values an alignment carries along its stations besides the plan: profile elevation,
 * crossfall, cant slope and the gauge of a set. The fixture supplies a straight plan; a test adds
 * records, runs Calc, and only then reads values, and it runs Calc again after each change. When
 * Calc refuses the data, msg holds the reason and the value queries that follow give 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/AlignmentSample.h"

namespace {

// A straight plan with the records the test adds.
class Straight : public ::testing::Test {
protected:
    // Only defines the plan; nothing is computed until Calc runs, after the test has added its
    // records.
    void SetUp() override { DefineStraight(line, CDPoint(0, 0), CDPoint(500000, 0)); }
    BOOL Calc()
    {
        // msg is shared by all runs in a test, so it is cleared to keep an earlier refusal from
        // being read as this one.
        msg = "";
        return line.SetDataIp(msg);
    }
    CLineInfo line;
    CString msg;
};

}  // namespace

TEST_F(Straight, ProfileGradesAndParabolicCurves)
{
    // A curve is centred on its VIP: 40000 at 100000 covers 80000 to 120000, and 60000 at 250000
    // covers 220000 to 280000. The crest lowers its VIP by 0.03 * 40000 / 8 = 150, to 11850.
    line.AddVip(0, 10000);
    line.AddVip(100000, 12000, 40000);   // crest: +2 % to -1 %
    line.AddVip(250000, 10500, 60000);   // sag: -1 % to +1/3 %
    line.AddVip(400000, 11000, 99999);   // the length at the last VIP is not used
    ASSERT_TRUE(Calc()) << msg.GetString();
    struct Case {
        double sta, el;
    } cases[] = {
        {-10000, 9800},                        // first grade continued back
        {50000, 11000},                        // on the first grade
        {80000, 11600},                        // start of the crest curve
        {100000, 12000 - 0.03 * 40000 / 8},    // middle ordinate (g2 - g1) L / 8
        {120000, 11800},                       // end of the crest curve
        {175000, 11250},                       // between the curves
        {250000, 10500 + (0.5 / 150 + 0.01) * 60000 / 8},
        {400000, 11000},
        {430000, 11000 + 30000.0 / 300},       // last grade continued
    };
    for (const Case& c : cases)
        EXPECT_NEAR(line.GetElevationPlanEl(c.sta), c.el, 1e-9) << c.sta;
    // Inside the crest the elevation is the parabola through both grades.
    const double x = 15000;
    EXPECT_NEAR(line.GetElevationPlanEl(80000 + x), 11600 + 0.02 * x - 0.03 * x * x / (2 * 40000), 1e-9);
    // The grade runs on smoothly through both ends of each curve.
    for (double s : {80000.0, 120000.0, 220000.0, 280000.0}) {
        const double h = 1;
        const double before = (line.GetElevationPlanEl(s) - line.GetElevationPlanEl(s - h)) / h;
        const double after = (line.GetElevationPlanEl(s + h) - line.GetElevationPlanEl(s)) / h;
        // The crest bends by 0.03 / 40000 per unit, so the two slopes over h = 1 differ by about
        // 4e-7 where grade and curve join, well inside the tolerance.
        EXPECT_NEAR(before, after, 2e-6) << s;
    }
    EXPECT_EQ(line.GetStationVipFirst(), 0);
    EXPECT_EQ(line.GetStationVipLast(), 400000);
}

TEST_F(Straight, ShortProfiles)
{
    ASSERT_TRUE(Calc());
    EXPECT_EQ(line.GetElevationPlanEl(1000), 0);
    EXPECT_EQ(line.GetStationVipFirst(), 0);
    EXPECT_EQ(line.GetStationVipLast(), 0);
    line.AddVip(20000, 3500, 1000);
    ASSERT_TRUE(Calc());
    // A single VIP gives a level profile at its elevation, and its curve length has no effect.
    EXPECT_EQ(line.GetElevationPlanEl(-1e6), 3500);
    EXPECT_EQ(line.GetElevationPlanEl(1e6), 3500);
    line.AddVip(120000, 4500);
    ASSERT_TRUE(Calc());
    EXPECT_NEAR(line.GetElevationPlanEl(70000), 4000, 1e-9);
}

TEST_F(Straight, InvalidProfilesAreRefused)
{
    // The numbers fill VIPs 2 and 3, while VIP 1 stays at station 0. A 250000 curve needs 125000
    // on each side but has only 100000. denorm_min is still greater than 0, so the station order
    // holds, yet the grade 100 / denorm_min overflows to infinity.
    struct Case {
        double s2, l2, s3;
        const char* text;
    } cases[] = {
        {100000, 10000, 100000, "종단 VIP 3: 측점이 앞 VIP보다 크지 않습니다."},
        {100000, -10, 200000, "종단 VIP 2: 종단곡선 길이가 음수입니다."},
        {100000, 250000, 200000, "종단 VIP 1, VIP 2: 종단곡선이 두 VIP 사이에 들어가지 않습니다."},
        {100000, std::nan(""), 200000, "종단 VIP 2: 올바른 수가 아닌 값이 있습니다."},
        {std::numeric_limits<double>::denorm_min(), 0, 200000, "종단 VIP 1, VIP 2: 종단경사가 올바른 수가 아닙니다."},
    };
    for (const Case& c : cases) {
        line.RemoveAllVip();
        line.AddVip(0, 0);
        line.AddVip(c.s2, 100, c.l2);
        line.AddVip(c.s3, 0);
        EXPECT_FALSE(Calc()) << c.text;
        EXPECT_STREQ(msg.GetString(), c.text);
        EXPECT_FALSE(line.IsCalculated());
        EXPECT_EQ(line.GetElevationPlanEl(50000), 0);
    }
}

TEST_F(Straight, CrossfallBySideInterpolatedBetweenRecords)
{
    line.AddPyungubae(100000, -0.02, -0.02);
    line.AddPyungubae(150000, 0.02, -0.06);
    // Equal stations are accepted here, unlike for VIPs, and the later record holds from the
    // station itself onwards.
    line.AddPyungubae(150000, 0.06, -0.06);  // a step at 150000
    line.AddPyungubae(300000, -0.02, -0.02);
    ASSERT_TRUE(Calc()) << msg.GetString();
    struct Case {
        double sta, left, right;
    } cases[] = {
        {0, -0.02, -0.02},          // held before the first record
        {125000, 0, -0.04},
        {149999.999, 0.02, -0.06},
        {150000, 0.06, -0.06},
        {225000, 0.02, -0.04},
        {900000, -0.02, -0.02},     // held after the last
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(line.GetPyungubaeRight(c.sta, FALSE), c.left, 1e-9) << c.sta;
        EXPECT_NEAR(line.GetPyungubaeRight(c.sta, TRUE), c.right, 1e-9) << c.sta;
        // Here the offset picks the side: negative is left, and the centre line itself counts as
        // right.
        EXPECT_NEAR(line.GetPyungubae(c.sta, -0.001), c.left, 1e-9) << c.sta;
        EXPECT_NEAR(line.GetPyungubae(c.sta, 0), c.right, 1e-9) << c.sta;
        EXPECT_NEAR(line.GetPyungubae(c.sta, 7000), c.right, 1e-9) << c.sta;
    }
    EXPECT_EQ(line.GetQtyPyungubae(), 4);
    EXPECT_EQ(line.GetPyungubaeData(1).m_dRight, -0.06);

    line.AddPyungubae(200000, 0, 0);  // out of order
    EXPECT_FALSE(Calc());
    EXPECT_STREQ(msg.GetString(), "편경사 자료 5: 측점이 앞 자료보다 작습니다.");
    EXPECT_EQ(line.GetPyungubae(125000, 1), 0);
}

TEST_F(Straight, CantSlopeOverTheRailBase)
{
    line.AddCant(0, 0, 0);
    line.AddCant(100000, -60, 120);  // left track, right track
    ASSERT_TRUE(Calc()) << msg.GetString();
    const double b = 1500;
    // The cant c is the rise over a sloping base b, so the slope is c / sqrt(b^2 - c^2). Halfway
    // to the record at 100000 the right track has 60 and the left -30.
    EXPECT_NEAR(line.GetGiulCant(50000, 1000), 60 / std::sqrt(b * b - 60 * 60), 1e-15);
    EXPECT_NEAR(line.GetGiulCant(50000, -1000), -30 / std::sqrt(b * b - 30 * 30), 1e-15);
    EXPECT_NEAR(line.GetGiulCant(200000, 0), 120 / std::sqrt(b * b - 120 * 120), 1e-15);
    EXPECT_EQ(line.GetGiulCant(-5, 0), 0);
    // The slope's angle has the cant as its rise over the base.
    EXPECT_NEAR(b * std::sin(std::atan(line.GetGiulCant(200000, 0))), 120, 1e-12);

    line.SetLenCantBase(1520);
    ASSERT_TRUE(Calc());
    EXPECT_NEAR(line.GetGiulCant(200000, 0), 120 / std::sqrt(1520.0 * 1520 - 120 * 120), 1e-15);
    EXPECT_EQ(line.GetLenCantBase(), 1520);

    // A cant equal to the base would make that root 0.
    line.AddCant(200000, 1520, 0);
    EXPECT_FALSE(Calc());
    EXPECT_STREQ(msg.GetString(), "캔트 자료 3: 캔트가 레일 중심 간격 이상입니다.");
    // The oversized cant is still recorded, so this message also shows that the base is checked
    // before the records.
    line.SetLenCantBase(0);
    EXPECT_FALSE(Calc());
    EXPECT_STREQ(msg.GetString(), "캔트 기준 폭이 0 이하입니다.");
}

TEST(LineSet, GaugeOfTheSet)
{
    CLineInfoApp set;
    EXPECT_EQ(set.GetGauge(), 1435);
    set.SetGauge(1067);
    EXPECT_EQ(set.GetGauge(), 1067);
}

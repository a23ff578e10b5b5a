#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/AlignmentSample.h"

namespace {

const double kPi = 3.14159265358979323846;

using namespace sample;

double Heading(CDPoint t) { return std::atan2(t.y, t.x); }

// Both sides of joint n of a computed chain: the end of element n (a) and
// the start of element n + 1 (b).
struct Joint {
    CDPoint pa, ta, pb, tb;
    double ka = 0, kb = 0;
};

Joint JointAt(const CLineInfo& line, long n)
{
    Joint j;
    const CLineElement* a = line.GetElement(n);
    a->Eval(a->dLen, j.pa, j.ta, j.ka);
    line.GetElement(n + 1)->Eval(0, j.pb, j.tb, j.kb);
    return j;
}

}  // namespace

TEST_F(SampleRoad, ElementChainFollowsTheIps)
{
    const int expected[] = {0, 2, 1, 3, 0, 1, 0, 2, 1, 3, 0};
    ASSERT_EQ(line.GetQtyElement(), 11);
    double sta = 1000000;
    for (long n = 0; n < 11; ++n) {
        const CLineElement* e = line.GetElement(n);
        EXPECT_EQ(e->nType, expected[n]) << n;
        EXPECT_DOUBLE_EQ(e->dSta, sta) << n;
        sta += e->dLen;
    }
    EXPECT_EQ(line.GetElement(11), nullptr);
    EXPECT_EQ(line.GetStationBpLine(), 1000000);
    EXPECT_DOUBLE_EQ(line.GetStationEpLine(), sta);
    // Clothoid lengths A^2 / R and the ones given by length.
    EXPECT_DOUBLE_EQ(line.GetElement(1)->dLen, 100000);
    EXPECT_DOUBLE_EQ(line.GetElement(3)->dLen, 100000);
    EXPECT_DOUBLE_EQ(line.GetElement(7)->dLen, 60000);
    EXPECT_DOUBLE_EQ(line.GetElement(9)->dLen, 90000);
    // The chain starts at BP and ends at EP.
    EXPECT_LT(Dist(line.GetXyLine(1000000), CDPoint(0, 0)), 1e-9);
    EXPECT_LT(Dist(line.GetXyLine(line.GetStationEpLine()), CDPoint(1300000, 350000)), 1e-6);
}

TEST_F(SampleRoad, PositionTangentAndCurvatureContinuousAtEveryJoint)
{
    // Evaluating on both sides of each joint: a wrong tangent length at an
    // IP shows as a gap where the arc meets the leaving clothoid.
    for (long n = 0; n + 1 < line.GetQtyElement(); ++n) {
        const CLineElement* a = line.GetElement(n);
        const CLineElement* b = line.GetElement(n + 1);
        const auto [pa, ta, pb, tb, ka, kb] = JointAt(line, n);
        EXPECT_LT(Dist(pa, pb), 1e-6) << n;
        EXPECT_LT(Dist(ta, tb), 1e-12) << n;
        // Curvature jumps only between a tangent and a plain arc.
        const bool jump = (a->nType == 0 && b->nType == 1) || (a->nType == 1 && b->nType == 0);
        if (!jump) {
            EXPECT_NEAR(ka, kb, 1e-15) << n;
        }
    }
    // Tangents run along their legs.
    EXPECT_NEAR(Heading(line.GetAngleAzimuth(At(4, 0.5))), std::atan2(200000.0, 300000.0), 1e-13);
    EXPECT_NEAR(Heading(line.GetAngleAzimuth(At(6, 0.5))), std::atan2(-50000.0, 400000.0), 1e-13);
    EXPECT_LT(std::fabs(Cross(line.GetXyLine(At(6, 0.3)) - CDPoint(600000, 200000), CDPoint(400000, -50000).Unit())), 1e-6);
}

TEST_F(SampleRoad, DerivativesMatchTangentAndCurvatureOnEveryElementType)
{
    const double h = 1.0;
    for (long n = 0; n < line.GetQtyElement(); ++n) {
        for (double f : {0.1, 0.5, 0.9}) {
            const double s = At(n, f);
            const CDPoint d = (line.GetXyLine(s + h) - line.GetXyLine(s - h)) / (2 * h);
            EXPECT_LT(Dist(d.Unit(), line.GetAngleAzimuth(s)), 1e-9) << n;
            EXPECT_NEAR(d.GetLength(), 1.0, 1e-9) << n;
            const CLineElement* e = line.GetElement(n);
            const double turned = Heading(line.GetAngleAzimuth(s + 100)) - Heading(line.GetAngleAzimuth(s - 100));
            EXPECT_NEAR(turned / 200, e->Curvature(s - e->dSta), 1e-12) << n;
        }
    }
    // The arcs keep their radius about their centre.
    for (long n : {2L, 5L, 8L}) {
        const CLineElement* e = line.GetElement(n);
        for (double f : {0.0, 0.37, 1.0})
            EXPECT_NEAR(Dist(line.GetXyLine(At(n, f)), e->xyC), e->dR, 1e-6) << n;
    }
}

TEST_F(SampleRoad, OffsetsArePositiveToTheRight)
{
    for (long n : {0L, 1L, 2L, 5L, 9L}) {
        const double s = At(n, 0.4);
        const CDPoint t = line.GetAngleAzimuth(s);
        const CDPoint p = line.GetXyLine(s);
        const CDPoint q = line.GetXyLineDis(s, 3500);
        EXPECT_NEAR(Dist(p, q), 3500, 1e-9);
        EXPECT_LT(Cross(t, q - p), 0);  // right of the direction of travel
        EXPECT_NEAR(Dot(t, q - p), 0, 1e-9);
    }
    // On the first leg (heading +x) the right is -y.
    const CDPoint q = line.GetXyLineDis(1050000, 2000);
    EXPECT_NEAR(q.x, 50000, 1e-9);
    EXPECT_NEAR(q.y, -2000, 1e-9);
}

TEST_F(SampleRoad, TurningSenseAndSmallestRadius)
{
    struct Case {
        long n;
        int rotate;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {5, -1}, {6, 0}, {7, 1}, {8, 1}, {9, 1}, {10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(line.GetDirectionRotate(At(c.n, 0.5)), c.rotate) << c.n;
    EXPECT_EQ(line.GetDirectionRotate(line.GetStationBpLine() - 5000), 0);
    EXPECT_EQ(line.GetDirectionRotate(line.GetStationEpLine() + 5000), 0);

    // A range on tangents only meets no curve.
    EXPECT_EQ(line.GetRadiusMin(At(0, 0.1), At(0, 0.9)), 0);
    EXPECT_EQ(line.GetRadiusMin(900000, 1000000), 0);
    // Halfway into the first clothoid the radius is A^2 / (L / 2) = 2 R.
    EXPECT_NEAR(line.GetRadiusMin(At(0, 0.5), At(1, 0.5)), 800000, 1e-6);
    EXPECT_NEAR(line.GetRadiusMin(At(1, 0.5), At(0, 0.5)), 800000, 1e-6);
    EXPECT_DOUBLE_EQ(line.GetRadiusMin(At(0, 0), At(4, 1)), 400000);  // touches the next arc only at its start
    EXPECT_DOUBLE_EQ(line.GetRadiusMin(At(5, 0.5), At(5, 0.5)), 250000);
    EXPECT_DOUBLE_EQ(line.GetRadiusMin(line.GetStationBpLine(), line.GetStationEpLine()), 250000);
    EXPECT_NEAR(line.GetRadiusMin(At(9, 0.5), At(10, 0.5)), 600000.0 * 90000 / 45000, 1e-6);
}

TEST_F(SampleRoad, EndTangentsContinueBeyondTheEnds)
{
    const CDPoint p = line.GetXyLine(1000000 - 25000);
    EXPECT_NEAR(p.x, -25000, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
    const double ep = line.GetStationEpLine();
    const CDPoint dir = CDPoint(300000, 200000).Unit();
    const CDPoint q = line.GetXyLine(ep + 10000);
    EXPECT_LT(Dist(q, CDPoint(1300000, 350000) + dir * 10000), 1e-6);
    EXPECT_LT(Dist(line.GetAngleAzimuth(ep + 10000), dir), 1e-12);
}

TEST_F(SampleRoad, ArcAndTransitionsTurnByTheDeflection)
{
    // Heading change over each curve equals its deflection at the IP.
    const double d1 = std::atan2(200000.0, 300000.0);
    const double d2 = std::atan2(-50000.0, 400000.0) - d1;
    EXPECT_NEAR(Heading(line.GetAngleAzimuth(At(3, 1))) - Heading(line.GetAngleAzimuth(At(1, 0))), d1, 1e-12);
    EXPECT_NEAR(Heading(line.GetAngleAzimuth(At(5, 1))) - Heading(line.GetAngleAzimuth(At(5, 0))), d2, 1e-12);
    // Clothoid turning L / (2 R).
    EXPECT_NEAR(Heading(line.GetAngleAzimuth(At(1, 1))) - Heading(line.GetAngleAzimuth(At(1, 0))), 0.125, 1e-12);
    EXPECT_NEAR(Heading(line.GetAngleAzimuth(At(9, 1))) - Heading(line.GetAngleAzimuth(At(9, 0))),
                90000.0 / 1200000.0, 1e-12);
    EXPECT_LT(d2, -kPi / 8);
}

TEST(LinePlan, StraightLineAndTouchingReverseCurves)
{
    CLineInfo line;
    DefineStraight(line, CDPoint(100, 200), CDPoint(3100, 4200), 500);
    CString msg;
    ASSERT_TRUE(line.SetDataIp(msg));
    EXPECT_TRUE(msg.IsEmpty());
    EXPECT_EQ(line.GetQtyElement(), 1);
    EXPECT_DOUBLE_EQ(line.GetStationEpLine(), 5500);
    EXPECT_LT(Dist(line.GetXyLine(3000), CDPoint(100 + 1500, 200 + 2000)), 1e-9);

    // Two curves whose tangents exactly use up the leg between them: no
    // tangent is left between, and the chain stays continuous.
    const double R = 100000, delta = kPi / 3;
    const double T = R * std::tan(delta / 2);
    CLineInfo rev;
    rev.AddIp(SampleIp(0, 0));
    rev.AddIp(SampleIp(T + 1000, 0, R));
    const CDPoint ip2 = CDPoint(T + 1000, 0) + CDPoint(std::cos(delta), std::sin(delta)) * (2 * T);
    rev.AddIp(SampleIp(ip2.x, ip2.y, R));
    rev.AddIp(SampleIp(ip2.x + T + 1000, ip2.y));
    ASSERT_TRUE(rev.SetDataIp(msg)) << msg.GetString();
    ASSERT_EQ(rev.GetQtyElement(), 4);
    EXPECT_EQ(rev.GetElement(1)->nType, CLineElement::arc);
    EXPECT_EQ(rev.GetElement(2)->nType, CLineElement::arc);
    EXPECT_EQ(rev.GetDirectionRotate(rev.GetElement(1)->dSta + 10), 1);
    EXPECT_EQ(rev.GetDirectionRotate(rev.GetElement(2)->dSta + 10), -1);
    EXPECT_NEAR(rev.GetStationEpLine(), 2000 + 2 * R * delta, 1e-6);
}

TEST(LinePlan, IpsWhereTheAlignmentRunsStraightOn)
{
    const double R = 200000, A = 100000;
    const struct {
        const char* name;
        std::vector<CLineIpData> ips;
    } cases[] = {
        {"collinear", {SampleIp(0, 0), SampleIp(50000, 0), SampleIp(100000, 0)}},
        {"before a curve",
         {SampleIp(0, 0), SampleIp(200000, 0, 0, 50, 50), SampleIp(600000, 0, R, A, A), SampleIp(900000, 300000)}},
        {"after a curve",
         {SampleIp(0, 0), SampleIp(400000, 0, R, A, A), SampleIp(600000, 200000, 0, 0, 0),
          SampleIp(900000, 500000)}},
        {"between two curves",
         {SampleIp(0, 0), SampleIp(400000, 0, R, A, A), SampleIp(700000, 300000),
          SampleIp(1000000, 600000, R, A, A), SampleIp(1300000, 600000)}},
        // A deflection below the curve threshold counts as straight on.
        {"nearly straight", {SampleIp(0, 0), SampleIp(500000, 0, R), SampleIp(1000000, 1e-8)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLineInfo line;
        line.SetStationBp(1000);
        for (const CLineIpData& ip : c.ips)
            line.AddIp(ip);
        CString msg;
        ASSERT_TRUE(line.SetDataIp(msg)) << msg.GetString();
        // Every element starts where the one before ends, at the station it ends.
        for (long k = 0; k + 1 < line.GetQtyElement(); ++k) {
            const CLineElement* a = line.GetElement(k);
            const Joint j = JointAt(line, k);
            EXPECT_LT(Dist(j.pa, j.pb), 1e-6) << "joint " << k;
            EXPECT_DOUBLE_EQ(a->dSta + a->dLen, line.GetElement(k + 1)->dSta) << "joint " << k;
        }
        EXPECT_LT(Dist(line.GetXyLine(line.GetStationEpLine()), c.ips.back().m_xy), 1e-6);
        // Tangents lie on their legs, and points beside them project back.
        for (long k = 0; k < line.GetQtyElement(); ++k) {
            const CLineElement* e = line.GetElement(k);
            if (e->nType != CLineElement::tangent)
                continue;
            const double sta = e->dSta + 0.4 * e->dLen;
            const CDPoint xy = line.GetXyLine(sta);
            double dLeg = 1e300;
            for (size_t i = 0; i + 1 < c.ips.size(); ++i) {
                const CDPoint a = c.ips[i].m_xy, b = c.ips[i + 1].m_xy;
                const CDPoint u = (b - a).Unit();
                const double t = Dot(xy - a, u);
                if (t >= -1e-6 && t <= (b - a).GetLength() + 1e-6)
                    dLeg = std::min(dLeg, std::fabs(Cross(u, xy - a)));
            }
            EXPECT_LT(dLeg, 1e-6) << "tangent " << k;
            const CDPoint beside = xy + e->t0.Rotate90() * 300;
            double found = -1;
            ASSERT_TRUE(line.GetStationMatchVerticalByXy(beside, found)) << "tangent " << k;
            EXPECT_NEAR(found, sta, 1e-6) << "tangent " << k;
            EXPECT_NEAR(line.GetDisMatchVerticalByXy(beside), -300, 1e-6) << "tangent " << k;
        }
    }
    // The worked case: station 75000 lies at (74000, 0) from station 1000.
    CLineInfo line;
    line.SetStationBp(1000);
    for (const CLineIpData& ip : cases[0].ips)
        line.AddIp(ip);
    CString msg;
    ASSERT_TRUE(line.SetDataIp(msg));
    EXPECT_LT(Dist(line.GetXyLine(75000), CDPoint(74000, 0)), 1e-9);
    double sta = 0;
    ASSERT_TRUE(line.GetStationMatchVerticalByXy(CDPoint(80000, 300), sta));
    EXPECT_NEAR(sta, 81000, 1e-9);
}

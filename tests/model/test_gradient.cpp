#include <gtest/gtest.h>

#include <cmath>

#include "SlabFixture.h"
#include "model/BeamArrange.h"
#include "model/BeamData.h"

using namespace slab;

TEST(Gradient, BetweenPlanPoints)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double x1 = b.Sta(1) + 700, x2 = b.Sta(2) - 300;
    const CDPoint a = Point(x1, 1000), c = Point(x2, -2000);
    const double dist = (c - a).GetLength();
    struct Case {
        int bProfile, bPave;
        double want;
    } cases[] = {{0, 0, 0},
                 {1, 0, kGrade * (x2 - x1) / dist},
                 {0, 1, (PaveHeight(-2000) - PaveHeight(1000)) / dist},
                 {1, 1, (kGrade * (x2 - x1) + PaveHeight(-2000) - PaveHeight(1000)) / dist}};
    for (const Case& t : cases) {
        EXPECT_NEAR(p.GetGiulJongByXy(a, c, t.bProfile, t.bPave), t.want, 1e-12) << t.bProfile << t.bPave;
        EXPECT_NEAR(p.GetRateJongByXy(a, c, t.bProfile, t.bPave), std::sqrt(1 + t.want * t.want), 1e-12);
    }
    EXPECT_EQ(p.GetGiulJongByXy(a, a, 1, 1), 0);
    // A level line: along one offset without the profile.
    EXPECT_DOUBLE_EQ(p.GetRateJongByXy(Point(x1, 1000), Point(x2, 1000), 0, 1), 1);

    // Between the shoes of girder 2 across span 1.
    p.GetJijum(1)->m_xyShoe[1][2] = a;
    p.GetJijum(2)->m_xyShoe[0][2] = c;
    EXPECT_NEAR(p.GetGiulJongByXyShoeCoord(1, 2), cases[3].want, 1e-12);
    EXPECT_NEAR(p.GetRateJongByXyShoeCoord(1, 2), std::sqrt(1 + cases[3].want * cases[3].want), 1e-12);
    EXPECT_NEAR(p.GetGiulJongPscByShoeXy(1, 2, TRUE, FALSE), cases[1].want, 1e-12);
    // The last support takes the span that ends there.
    p.GetJijum(2)->m_xyShoe[1][2] = c;
    p.GetJijum(3)->m_xyShoe[0][2] = Point(b.Sta(3) - 500, -2000);
    EXPECT_NEAR(p.GetGiulJongPscByShoeXy(3, 2, TRUE, FALSE), kGrade, 1e-12);
    EXPECT_THROW(p.GetGiulJongByXyShoeCoord(1, 40), CInvalidArgException);
}

TEST(Gradient, PscGirderLaidAlongACurve)
{
    SlabBridge b(kOnCurve);
    CKorvaneApp& p = b.p;
    constexpr double o = 2000;
    p.GetJijum(1)->m_dDisGirderFrLine[1][1] = o;
    p.GetJijum(1)->m_nNumLine[1][1] = 0;
    CSpanData* pSpan = p.GetSegData(0)->GetSpan(1);
    EXPECT_EQ(p.GetGiulJongPscBySta(1, 1, TRUE, b.Sta(1) + 500), 0);  // no girder record yet
    pSpan->MakeBeam(3, 0);
    CBeamData* pBeam = pSpan->GetBeamData(1);
    pBeam->m_dLenBeam = 29000;
    pBeam->m_dLenGirderToShoeStt = 400;
    pBeam->m_dLenGirderToShoeEnd = 500;
    const double Ln = 28100;
    p.GetBeamArrange()->m_bApplyJongPscLen = TRUE;

    // A chord c on the parallel of radius R + o spans a base station length
    // R * 2 asin(c / (2 (R + o))); the profile rises kGrade per base station.
    const double rho = kR + o;
    auto dSta = [&](double chord) { return kR * 2 * std::asin(chord / (2 * rho)); };
    const double g1 = kGrade * dSta(Ln) / Ln;
    const double r = std::sqrt(1 + g1 * g1);
    const double g = kGrade * dSta(Ln / r) / (Ln / r);
    const double sb = b.Sta(1) + 500;
    for (BOOL bPave : {FALSE, TRUE}) {
        p.GetBeamArrange()->m_bApplyPyungubaePscLen = bPave;
        EXPECT_NEAR(p.GetGiulJongPscBySta(1, 1, TRUE, sb), g, 1e-9) << bPave;
        EXPECT_NEAR(p.GetGiulJongPscBySta(1, 1, FALSE, sb + 28000), -g, 1e-9) << bPave;
        EXPECT_NEAR(p.GetRateJongPscBySta(1, 1, TRUE, sb), std::sqrt(1 + g * g), 1e-9) << bPave;
    }
    // Neither term: level.
    p.GetBeamArrange()->m_bApplyJongPscLen = FALSE;
    p.GetBeamArrange()->m_bApplyPyungubaePscLen = FALSE;
    EXPECT_EQ(p.GetGiulJongPscBySta(1, 1, TRUE, sb), 0);
    EXPECT_EQ(p.GetRateJongPscBySta(1, 1, TRUE, sb), 1);
    // No span starts at the last support; a girder on a missing alignment.
    EXPECT_EQ(p.GetGiulJongPscBySta(3, 1, TRUE, sb), 0);
    p.GetBeamArrange()->m_bApplyJongPscLen = TRUE;
    p.GetJijum(1)->m_nNumLine[1][1] = 9;
    EXPECT_EQ(p.GetGiulJongPscBySta(1, 1, TRUE, sb), 0);
}

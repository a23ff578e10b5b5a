#include <gtest/gtest.h>

#include "support/PlanePoints.h"

#include <cmath>

#include "SlabFixture.h"

using namespace slab;

namespace {

BOOL IsZero(const CDPoint& P) { return P.x == 0 && P.y == 0; }

// Gap 100, slab end to girder end 300 and girder end to shoe 400 on both
// sides of every support; the shoe lines run in the support's direction.
constexpr double kToShoe = 800;

// Supports of type nType with 3 girders on the base alignment, 2 bearings
// each (300 either side of the girder) and girder sides on both sides.
void Prepare(SlabBridge& b, long nType)
{
    for (long j = 0; j < b.p.GetQtyJijum(); ++j) {
        CJijumData* pJ = b.p.GetJijum(j);
        pJ->m_nTypeJijum = nType;
        for (long s = 0; s < 2; ++s) {
            pJ->m_dLenUgan[s] = 100;
            pJ->m_dLenSlabToGirder[s] = 300;
            pJ->m_dLenGirderToShoe[s] = 400;
            pJ->m_bOffsetGirderShoeLine[s] = 0;
            pJ->m_nTypeBeam[s] = 0;
            pJ->m_nQtyGirder[s] = 3;
            pJ->MakeBearing(s, 6);
            for (long k = 0; k < 3; ++k) {
                pJ->m_nNumLine[s][k] = 0;
                pJ->m_dDisGirderFrLine[s][k] = -3000 + 3000.0 * k;
                pJ->m_xyShoe[s][k] = CDPoint(0, 0);
                pJ->m_nQtyBearing[s][k] = 2;
                pJ->m_dDisBearing[s][k][0] = -300;
                pJ->m_dDisBearing[s][k][1] = 300;
            }
        }
    }
}

double ShoeSta(SlabBridge& b, long j, long s) { return b.Sta(j) + (s == 0 ? -kToShoe : kToShoe); }

}  // namespace

// --- shoe points by girder lines ------------------------------------------------------------

TEST(ShoeByLine, SquareSupportsOnTangentAndCurve)
{
    for (double sta0 : {kOnTangent, kOnCurve}) {
        SlabBridge b(sta0);
        Prepare(b, 0);
        EXPECT_EQ(b.p.IsCalculatedShoeCoordinateByLine(), 0);
        b.p.CalculateShoeCoordinateByLine(0, 0);
        for (long j = 0; j < b.p.GetQtyJijum(); ++j) {
            const CJijumData* pJ = b.p.GetJijum(j);
            for (long s = 0; s < 2; ++s) {
                // Support 0 has no previous support and is left out on both
                // sides; the last support has no side 1.
                const bool bLeftOut = j == 0 || (j == 3 && s == 1);
                for (long k = 0; k < 3; ++k) {
                    if (bLeftOut)
                        EXPECT_TRUE(IsZero(pJ->m_xyShoe[s][k])) << j << " " << s;
                    else
                        ExpectXy(pJ->m_xyShoe[s][k], Point(ShoeSta(b, j, s), pJ->m_dDisGirderFrLine[s][k]), 1e-3);
                }
            }
        }
        EXPECT_EQ(b.p.IsCalculatedShoeCoordinateByLine(), 1);
    }
}

TEST(ShoeByLine, StartAbutmentAndOtherAlignment)
{
    SlabBridge b(kOnTangent);
    Prepare(b, 0);
    b.AddParallelLine(1000);
    CJijumData* pJ0 = b.p.GetJijum(0);
    pJ0->m_nTypeJijum = 2;
    // Girder 2 of support 0 runs 500 right of alignment 1 (1000 right of the
    // base); support 1 is continuous (type 1) and gets no side 1.
    pJ0->m_nNumLine[1][2] = 1;
    pJ0->m_dDisGirderFrLine[1][2] = 500;
    b.p.GetJijum(1)->m_nTypeJijum = 1;
    b.p.CalculateShoeCoordinateByLine(0, 0);

    EXPECT_TRUE(IsZero(pJ0->m_xyShoe[0][0]));
    ExpectXy(pJ0->m_xyShoe[1][0], CDPoint(ShoeSta(b, 0, 1), 3000), 1e-6);
    ExpectXy(pJ0->m_xyShoe[1][2], CDPoint(ShoeSta(b, 0, 1), -1500), 1e-6);
    EXPECT_FALSE(IsZero(b.p.GetJijum(1)->m_xyShoe[0][0]));
    EXPECT_TRUE(IsZero(b.p.GetJijum(1)->m_xyShoe[1][0]));
}

TEST(ShoeByLine, OnlyUnsetAndGirderJoints)
{
    SlabBridge b(kOnTangent);
    Prepare(b, 0);
    CJijumData* pJ1 = b.p.GetJijum(1);
    pJ1->m_xyShoe[0][1] = CDPoint(1e-9, 0);
    b.p.CalculateShoeCoordinateByLine(1, 0);
    EXPECT_EQ(pJ1->m_xyShoe[0][1].x, 1e-9);
    ExpectXy(pJ1->m_xyShoe[0][0], Point(ShoeSta(b, 1, 0), -3000), 1e-6);

    // Every side meets girders across its support except side 1 of support
    // 2, whose neighbour's side 0 holds no girder type.
    SlabBridge c(kOnTangent);
    Prepare(c, 0);
    c.p.GetJijum(3)->m_nTypeBeam[0] = 3;
    c.p.CalculateShoeCoordinateByLine(0, 1);
    for (long j = 1; j < 3; ++j)
        for (long s = 0; s < 2; ++s)
            EXPECT_EQ(IsZero(c.p.GetJijum(j)->m_xyShoe[s][0]), !(j == 2 && s == 1)) << j << " " << s;
    EXPECT_FALSE(IsZero(c.p.GetJijum(3)->m_xyShoe[0][0]));
}

TEST(ShoeByLine, CountsBeyondTheTablesAreClamped)
{
    SlabBridge b(kOnTangent);
    Prepare(b, 0);
    for (long j = 0; j < b.p.GetQtyJijum(); ++j)
        for (long s = 0; s < 2; ++s) {
            b.p.GetJijum(j)->m_nQtyGirder[s] = 1000;
            b.p.GetJijum(j)->m_nQtyBearing[s][0] = 1000;
        }
    b.p.GetSegData(0)->m_nTypeGirder = 3;
    b.p.CalculateShoeCoordinateByLine(0, 0);
    b.p.SetShoeCoordinatesTotalBridge();
    EXPECT_EQ(b.p.GetJijum(1)->m_nQtyGirder[0], 1000);
    ExpectXy(b.p.GetJijum(1)->m_xyBearing[0][0][29], Point(ShoeSta(b, 1, 0), -3000), 1e-3);
}

// --- nearest shoe -------------------------------------------------------------------------------

TEST(ShoeNearest, SmallestOffsetFirstOnTie)
{
    SlabBridge b(kOnTangent);
    Prepare(b, 0);
    CJijumData* pJ = b.p.GetJijum(1);
    const double sta = ShoeSta(b, 1, 1);
    struct Case {
        double o0, o1, o2;
        long nWant;
    } cases[] = {{-3000, 1000, 2500, 1}, {-2000, 2000, 4000, 0}, {-5000, 4000, -4000, 1}};
    for (const Case& c : cases) {
        pJ->m_xyShoe[1][0] = Point(sta, c.o0);
        pJ->m_xyShoe[1][1] = Point(sta, c.o1);
        pJ->m_xyShoe[1][2] = Point(sta, c.o2);
        pJ->MakeBearing(1, 3);
        EXPECT_EQ(b.p.GetNumberShoeNearestToToadCenter(1, 1), c.nWant) << c.o0;
    }
    pJ->MakeBearing(1, 0);
    EXPECT_EQ(b.p.GetNumberShoeNearestToToadCenter(1, 1), 0);
}

// --- bearing coordinates ---------------------------------------------------------------------------

TEST(BearingCoordinates, OnShoeLineOnTangentAndCurve)
{
    for (double sta0 : {kOnTangent, kOnCurve}) {
        SlabBridge b(sta0);
        Prepare(b, 1);
        b.p.GetSegData(0)->m_nTypeGirder = 3;
        b.p.GetJijum(0)->m_xyBearing[0][0][0] = CDPoint(7, 7);
        b.p.SetShoeCoordinatesTotalBridge();
        EXPECT_EQ(b.p.GetJijum(0)->m_xyBearing[0][0][0].x, 7);  // outside the segment
        for (long j = 0; j < 4; ++j)
            for (long s = 0; s < 2; ++s) {
                if ((j == 0 && s == 0) || (j == 3 && s == 1))
                    continue;
                const CJijumData* pJ = b.p.GetJijum(j);
                for (long k = 0; k < 3; ++k)
                    for (long n = 0; n < 2; ++n)
                        ExpectXy(pJ->m_xyBearing[s][k][n],
                                 Point(ShoeSta(b, j, s), pJ->m_dDisGirderFrLine[s][k] + pJ->m_dDisBearing[s][k][n]),
                                 1e-3);
            }
    }
}

TEST(BearingCoordinates, SkewOnTangentAndOtherAlignment)
{
    SlabBridge b(kOnTangent, 3, 60);
    Prepare(b, 1);
    b.AddParallelLine(1000);
    b.p.GetSegData(0)->m_nTypeGirder = 3;
    CJijumData* pJ = b.p.GetJijum(1);
    pJ->m_nNumLine[0][2] = 1;
    pJ->m_dDisGirderFrLine[0][2] = 500;
    for (long s = 0; s < 2; ++s)
        pJ->m_dAngShoeLine[s] = 60;
    b.p.SetShoeCoordinatesTotalBridge();
    const double cot = 1 / std::tan(ToRadian(60));
    // The shoe line crosses the base alignment kToShoe before the support and
    // runs at 60 degrees; offset d lies at y = -d.
    const double x0 = b.Sta(1) - kToShoe;
    ExpectXy(pJ->m_xyBearing[0][0][0], CDPoint(x0 + 3300 * cot, 3300), 1e-6);
    ExpectXy(pJ->m_xyBearing[0][1][1], CDPoint(x0 - 300 * cot, -300), 1e-6);
    // 1000 + 500 + 300 right of the base.
    ExpectXy(pJ->m_xyBearing[0][2][1], CDPoint(x0 - 1800 * cot, -1800), 1e-6);
}

TEST(BearingCoordinates, GirderBridgeEmptySideAndFixedPoints)
{
    SlabBridge b(kOnTangent);
    Prepare(b, 1);
    CJijumData* pJ = b.p.GetJijum(1);
    for (long k = 0; k < 3; ++k) {
        pJ->m_xyShoe[0][k] = CDPoint(10 + k, 20);
        pJ->m_xyBearing[0][k][1] = CDPoint(5, 5);
    }
    pJ->m_nQtyGirder[1] = 0;
    b.p.SetShoeCoordinatesTotalBridge();
    for (long k = 0; k < 3; ++k) {
        ExpectXy(pJ->m_xyBearing[0][k][0], CDPoint(10 + k, 20), 0);
        ExpectXy(pJ->m_xyBearing[0][k][1], CDPoint(5, 5), 0);
    }
    EXPECT_EQ(pJ->GetSizeBearing(1), 0);
    EXPECT_EQ(pJ->GetSizeBearing(0), 6);

    // Fixed bearing points of a segment without girders keep their values.
    b.p.GetSegData(0)->m_nTypeGirder = 3;
    b.p.m_bFixXyBearing = 1;
    b.p.SetShoeCoordinatesTotalBridge();
    ExpectXy(pJ->m_xyBearing[0][0][0], CDPoint(10, 20), 0);
}

// --- default spans ------------------------------------------------------------------------------------

TEST(DefaultSpan, StationsLengthsAndShoes)
{
    SlabBridge b(kOnTangent);
    Prepare(b, 1);
    b.p.SetLenBridge(100000);
    b.p.SetDataDefaultSpan(0);
    const double want[] = {kOnTangent, kOnTangent + 33333, kOnTangent + 66666, kOnTangent + 99999};
    for (long j = 0; j < 4; ++j)
        EXPECT_DOUBLE_EQ(b.Sta(j), want[j]);
    const CJijumData* p0 = b.p.GetJijum(0);
    const CJijumData* p3 = b.p.GetJijum(3);
    EXPECT_EQ(p0->m_dLenUgan[1], 100);
    EXPECT_EQ(p0->m_dLenSlabToGirder[1], 50);
    EXPECT_EQ(p0->m_dLenGirderToShoe[1], 450);
    EXPECT_EQ(p3->m_dLenGirderToShoe[0], 450);
    EXPECT_EQ(b.p.GetJijum(1)->m_dLenGirderToShoe[0], 400);  // inside the segment
    EXPECT_EQ(p0->m_dLenJiganDefault, 33333 - 600);
    EXPECT_EQ(b.p.GetJijum(1)->m_dLenJiganDefault, 33333);
    EXPECT_EQ(b.p.GetJijum(2)->m_dLenJiganDefault, 33333 - 600);
    // Shoes: side 1 of the first support, side 0 of the others.
    ExpectXy(p0->m_xyShoe[1][0], Point(want[0] + 600, -3000), 1e-6);
    ExpectXy(b.p.GetJijum(2)->m_xyShoe[0][2], Point(want[2] - 800, 3000), 1e-6);
    ExpectXy(p3->m_xyShoe[0][1], Point(want[3] - 600, 0), 1e-6);
    EXPECT_TRUE(IsZero(b.p.GetJijum(2)->m_xyShoe[1][0]));
}

TEST(DefaultSpan, KeptGirderEndsOneSpanSegmentsAndNoSpan)
{
    // Two one-span segments of a girder bridge: the running station carries
    // on, both ends reduce the span, girder sides keep their end lengths and
    // no shoe point is placed.
    SlabBridge b(kOnTangent, 2);
    Prepare(b, 0);
    b.p.MakeSegData(2);
    for (long n = 0; n < 2; ++n) {
        CSegData* pSeg = b.p.GetSegData(n);
        pSeg->m_nJijumStt = n;
        pSeg->m_nJijumEnd = n + 1;
        pSeg->m_nQtySpan = 1;
        pSeg->m_nTypeGirder = 0;
    }
    b.p.GetJijum(1)->m_nTypeBeam[1] = 3;  // no girder side: takes the defaults
    b.p.SetLenBridge(50001);
    b.p.SetDataDefaultSpan(1);
    EXPECT_DOUBLE_EQ(b.Sta(1), kOnTangent + 25001);
    EXPECT_DOUBLE_EQ(b.Sta(2), kOnTangent + 50002);
    EXPECT_EQ(b.p.GetJijum(0)->m_dLenJiganDefault, 25001 - 800 - 800);
    EXPECT_EQ(b.p.GetJijum(1)->m_dLenJiganDefault, 25001 - 600 - 800);
    EXPECT_EQ(b.p.GetJijum(1)->m_dLenSlabToGirder[0], 300);
    EXPECT_TRUE(IsZero(b.p.GetJijum(0)->m_xyShoe[1][0]));

    SlabBridge c(kOnTangent);
    c.p.SetQtyJigan(0);
    c.p.SetDataDefaultSpan(0);
    EXPECT_DOUBLE_EQ(c.Sta(1), kOnTangent + 30000);
}

#include <gtest/gtest.h>

#include "support/PlanePoints.h"

#include <cmath>

#include "SlabFixture.h"

using namespace slab;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Gap, slab end to girder end and girder end to shoe of every support:
// 100 / 300 / 400 on side 0 and 120 / 350 / 450 on side 1.
void SetShoeDistances(CKorvaneApp& p)
{
    for (long j = 0; j < p.GetQtyJijum(); ++j) {
        CJijumData* pJ = p.GetJijum(j);
        pJ->m_dLenUgan[0] = 100;
        pJ->m_dLenSlabToGirder[0] = 300;
        pJ->m_dLenGirderToShoe[0] = 400;
        pJ->m_dLenUgan[1] = 120;
        pJ->m_dLenSlabToGirder[1] = 350;
        pJ->m_dLenGirderToShoe[1] = 450;
    }
}
constexpr double kToShoe0 = 800;
constexpr double kToShoe1 = 920;

// The default 5 girders with 5 bearing records on every support side.
void DefaultGirders(CKorvaneApp& p)
{
    for (long j = 0; j < p.GetQtyJijum(); ++j)
        for (long s = 0; s < 2; ++s)
            p.GetJijum(j)->SetDataDefaultJijum(s);
}

// Square supports on the tangent: every shoe of girder k at the shoe-line
// station and the girder's offset (the default 5 girders, 2300 apart).
void PlaceShoesOnTangent(SlabBridge& b)
{
    SetShoeDistances(b.p);
    DefaultGirders(b.p);
    for (long j = 0; j < b.p.GetQtyJijum(); ++j) {
        CJijumData* pJ = b.p.GetJijum(j);
        for (long s = 0; s < 2; ++s) {
            const double sta = b.Sta(j) + (s == 0 ? -kToShoe0 : kToShoe1);
            for (long k = 0; k < pJ->m_nQtyGirder[s]; ++k)
                pJ->m_xyShoe[s][k] = Point(sta, pJ->m_dDisGirderFrLine[s][k]);
        }
    }
}

void SetFix(CKorvaneApp& p, long j, long s, long b) { p.GetJijum(j)->GetBearing(s, b)->m_nTypeFix = 0; }

}  // namespace

TEST(ShoeLine, StationsOnSupportAndShoeLines)
{
    for (double angle : {90.0, 60.0, 120.0}) {
        SlabBridge b(kOnTangent, 3, angle);
        CKorvaneApp& p = b.p;
        SetShoeDistances(p);
        DefaultGirders(p);
        const double cot = std::cos(ToRadian(angle)) / std::sin(ToRadian(angle));
        for (long j = 0; j < 3; ++j) {
            p.GetJijum(j)->m_dAngShoeLine[0] = angle;
            p.GetJijum(j)->m_dAngShoeLine[1] = angle;
        }
        // A skew line through the base point at s reaches offset d at s - d cot(a).
        EXPECT_NEAR(p.GetStationOnJijumByDist(1, 3000), b.Sta(1) - 3000 * cot, 1e-6);
        EXPECT_NEAR(p.GetStationOnJijumShoeByDist(1, 1, 3000), b.Sta(1) + kToShoe1 - 3000 * cot, 1e-6);
        // Side 0 lies before the support.
        EXPECT_NEAR(p.GetStationOnJijumShoeByDist(1, 0, -2000), b.Sta(1) - kToShoe0 + 2000 * cot, 1e-6);
        EXPECT_NEAR(p.GetStationOnJijumByOffset(1, 5000, -1500), b.Sta(1) + 5000 + 1500 * cot, 1e-6);
        EXPECT_NEAR(p.GetStationOnJijumByGirder(1, 1, 4), b.Sta(1) - 4600 * cot, 1e-6);
    }
}

TEST(ShoeLine, GirderOnItsOwnAlignmentCrossesTheSupportLine)
{
    SlabBridge b(kOnTangent, 3, 60);
    CKorvaneApp& p = b.p;
    DefaultGirders(p);
    // Alignment 1: parallel to the base, 1000 to its right.
    CLineInfo* pLine = b.AddParallelLine(1000);
    p.GetJijum(1)->m_nNumLine[1][3] = 1;
    p.GetJijum(1)->m_dDisGirderFrLine[1][3] = 500;
    const double cot = 1 / std::sqrt(3.0);
    EXPECT_NEAR(p.GetStationOnJijumByGirder(1, 1, 3), b.Sta(1) - 1500 * cot, 1e-5);
    EXPECT_EQ(p.GetLineGirder(1, 1, 3), pLine);
    EXPECT_EQ(p.GetLineGirder(1, 1, 2), p.m_pLineInfoApp);
    EXPECT_EQ(p.GetLineGirder(1, 1, 40), nullptr);
    EXPECT_FALSE(p.IsSimpleLineAtJijum(1, 1));
    EXPECT_TRUE(p.IsSimpleLineAtJijum(1, 0));
    p.GetJijum(2)->m_nNumLineSlabRight[0] = 1;
    EXPECT_FALSE(p.IsSimpleLineAtJijum(2, 0));
    // A girder number beyond the table is refused, not read past it.
    EXPECT_THROW(p.GetStationOnJijumByGirder(1, 1, 40), CInvalidArgException);
    EXPECT_THROW(p.GetStationOnJijumByGirder(1, 2, 0), CInvalidArgException);
}

TEST(ShoeLine, ShoeLineDirection)
{
    SlabBridge b(kOnCurve, 3, 70);
    CKorvaneApp& p = b.p;
    SetShoeDistances(p);
    // Without the offset flag: the support's own direction whatever its distances.
    p.GetJijum(1)->m_bOffsetGirderShoeLine[0] = 0;
    p.GetJijum(1)->m_bOffsetGirderShoeLine[1] = 0;
    ExpectXy(p.GetAngBaseLineShoeLine(1, 0), Dir(70), 1e-12);
    ExpectXy(p.GetAngBaseLineShoeLine(1, 1), Dir(70), 1e-12);
    // With it: carried parallel along the curve, the relative angle falls by
    // the tangent's turn between the support and the shoe line.
    p.GetJijum(1)->m_bOffsetGirderShoeLine[0] = 1;
    p.GetJijum(1)->m_bOffsetGirderShoeLine[1] = 1;
    const double turn0 = -kToShoe0 / kR * 180 / kPi;
    const double turn1 = kToShoe1 / kR * 180 / kPi;
    ExpectXy(p.GetAngBaseLineShoeLine(1, 0), Dir(70 - turn0), 1e-9);
    ExpectXy(p.GetAngBaseLineShoeLine(1, 1), Dir(70 - turn1), 1e-9);
}

TEST(ShoeLine, ShoePointsOfGirderAndSlabBridges)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    CJijumData* pJ = p.GetJijum(1);
    pJ->m_xyShoe[1][2] = CDPoint(1, 2);
    pJ->m_nQtyGirder[1] = 2;
    pJ->m_nQtyBearing[1][0] = 3;
    pJ->m_nQtyBearing[1][1] = 3;
    for (long g = 0; g < 2; ++g)
        for (long i = 0; i < 3; ++i)
            pJ->m_xyBearing[1][g][i] = CDPoint(10 * g + i, 7);
    // A PSC segment: shoe k is the girder's shoe point.
    ExpectXy(p.GetXyShoe(1, 1, 2), CDPoint(1, 2), 0);
    ExpectXy(p.GetXyShoe(1, 1, 40), CDPoint(0, 0), 0);
    ExpectXy(p.GetXyShoe(1, 1, -1), CDPoint(0, 0), 0);
    EXPECT_THROW(p.GetXyShoe(1, 2, 0), CInvalidArgException);
    // Any other segment: the bearings girder by girder.
    p.GetSegData(0)->m_nTypeGirder = 3;
    ExpectXy(p.GetXyShoe(1, 1, 4), CDPoint(11, 7), 0);
    ExpectXy(p.GetXyShoe(1, 1, 6), CDPoint(0, 0), 0);
    // Stored counts beyond the tables are read as the tables' sizes.
    pJ->m_nQtyGirder[1] = 1000;
    pJ->m_nQtyBearing[1][0] = 1000;
    ExpectXy(p.GetXyShoe(1, 1, CJijumData::nMaxGirder * CJijumData::nMaxBearing), CDPoint(0, 0), 0);
    EXPECT_EQ(p.GetNumberBeamByRowShoe(31, 1, 1), 1);
    // A support side that belongs to no segment has no shoes.
    p.GetSegData(0)->m_nJijumStt = 1;
    p.MakeSegData(2);
    p.GetSegData(1)->m_nJijumStt = 2;
    p.GetSegData(1)->m_nJijumEnd = 3;
    ExpectXy(p.GetXyShoe(0, 1, 0), CDPoint(0, 0), 0);
}

TEST(ShoeLine, ShoeStationsAndOffsets)
{
    SlabBridge b(kOnTangent, 3, 90);
    CKorvaneApp& p = b.p;
    PlaceShoesOnTangent(b);
    EXPECT_NEAR(p.GetStaShoeLineBase(1, 0, 3), b.Sta(1) - kToShoe0, 1e-6);
    EXPECT_NEAR(p.GetStaShoeLineBase(2, 1, 0), b.Sta(2) + kToShoe1, 1e-6);
    EXPECT_NEAR(p.GetStaGirderLineBase(2, 1, 4), b.Sta(2) + kToShoe1, 1e-6);
    EXPECT_EQ(p.GetStaGirderLineBase(2, 1, 40), 0);
    EXPECT_NEAR(p.GetDisShoeVerticalFrCenLine(1, 1, 4), 4600, 1e-6);
    // A shoe not yet computed is taken at the slab end on its girder.
    p.GetJijum(1)->m_xyShoe[1][0] = CDPoint(0, 0);
    p.GetJijum(1)->m_dDisGirderFrLine[1][0] = -3100;
    EXPECT_NEAR(p.GetDisShoeVerticalFrCenLine(1, 1, 0), -3100, 1e-6);
}

TEST(ShoeLine, SpanLengthBetweenTheGaps)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    SetShoeDistances(p);
    p.GetJijum(2)->m_dLenUgan[0] = 70;
    EXPECT_DOUBLE_EQ(p.GetLenShoeToShoeOnCenLine(0), 30000 - 120 - 100);
    EXPECT_DOUBLE_EQ(p.GetLenShoeToShoeOnCenLine(1), 30000 - 120 - 70);
    for (long n : {3L, 4L, -1L})
        EXPECT_EQ(p.GetLenShoeToShoeOnCenLine(n), 0) << n;
}

TEST(ShoeLine, GirderCounts)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    EXPECT_EQ(p.GetGirderSuMax(), 0);
    DefaultGirders(p);
    EXPECT_EQ(p.GetGirderSuMax(), 5);
    EXPECT_EQ(p.GetQtyGirder(0), 5);
    p.GetJijum(2)->m_nQtyGirder[0] = 7;
    p.GetJijum(0)->m_nQtyGirder[1] = 3;
    EXPECT_EQ(p.GetGirderSuMax(), 7);
    EXPECT_EQ(p.GetQtyGirder(0), 3);
    // A stored count beyond the girder table counts as the table's size.
    p.GetJijum(3)->m_nQtyGirder[1] = 99;
    EXPECT_EQ(p.GetGirderSuMax(), CJijumData::nMaxGirder);
    EXPECT_EQ(p.GetJijum(3)->m_nQtyGirder[1], 99);
}

TEST(ShoeLine, FixedBearings)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    PlaceShoesOnTangent(b);
    EXPECT_FALSE(p.IsExistFixedJijum());
    EXPECT_FALSE(p.IsExistFixShoeInSeg(0));
    // Side 0 of the first support lies outside the segment.
    SetFix(p, 0, 0, 1);
    EXPECT_TRUE(p.IsFixedJijum(0, TRUE));
    EXPECT_FALSE(p.IsFixedJijum(0, FALSE));
    EXPECT_TRUE(p.IsExistFixedJijum());
    EXPECT_FALSE(p.IsExistFixShoeInSeg(0));
    long jFix = -5, sFix = -5, nFix = -5;
    p.GetIndexNearestFixShoe(1, 1, 0, jFix, sFix, nFix);
    EXPECT_EQ(jFix, -5);
    EXPECT_EQ(nFix, -5);

    SetFix(p, 2, 0, 3);
    SetFix(p, 1, 1, 4);
    EXPECT_TRUE(p.IsExistFixShoeInSeg(0));
    // From girder 0 of support 1 side 1 (offset -4600): the fixed shoe on the
    // same side is 9200 away, the one across the span more than 28000.
    p.GetIndexNearestFixShoe(1, 1, 0, jFix, sFix, nFix);
    EXPECT_EQ(jFix, 1);
    EXPECT_EQ(sFix, 1);
    EXPECT_EQ(nFix, 4);
    // From support 3, side 0: the one on support 2, side 0, is nearer.
    p.GetIndexNearestFixShoe(3, 0, 3, jFix, sFix, nFix);
    EXPECT_EQ(jFix, 2);
    EXPECT_EQ(sFix, 0);
    EXPECT_EQ(nFix, 3);
}

TEST(ShoeLine, ShoeDirectionByType)
{
    SlabBridge b(kOnTangent, 3, 60);
    CKorvaneApp& p = b.p;
    PlaceShoesOnTangent(b);
    auto shoe = [&](long j, long s, long k) { return p.GetJijum(j)->m_xyShoe[s][k]; };
    auto unit = [](CDPoint d) { return d * (1 / d.GetLength()); };

    p.m_nTypeAngShoe = 0;
    ExpectXy(p.GetAngShoe(1, 1, 2), CDPoint(1, 0), 1e-12, "tangent");
    p.m_nTypeAngShoe = 1;
    ExpectXy(p.GetAngShoe(1, 1, 2), Dir(60).Rotate90(), 1e-12, "square to the shoe line");
    p.m_nTypeAngShoe = 7;
    ExpectXy(p.GetAngShoe(1, 1, 2), CDPoint(0, 0), 0, "unknown type");
    // Types 2 and 3 without any fixed bearing fall back to the tangent.
    for (int t : {2, 3}) {
        p.m_nTypeAngShoe = t;
        ExpectXy(p.GetAngShoe(1, 1, 2), CDPoint(1, 0), 1e-12, "no fixed bearing");
    }
    p.m_nTypeAngShoe = 4;
    ExpectXy(p.GetAngShoe(1, 1, 2), unit(shoe(2, 0, 2) - shoe(1, 1, 2)), 1e-12, "along the girder, side 1");
    ExpectXy(p.GetAngShoe(2, 0, 1), unit(shoe(2, 0, 1) - shoe(1, 1, 1)), 1e-12, "along the girder, side 0");
    ExpectXy(p.GetAngShoe(0, 0, 1), CDPoint(0, 0), 0, "no span before support 0");

    SetFix(p, 1, 1, 2);
    p.m_nTypeAngShoe = 2;
    ExpectXy(p.GetAngShoe(1, 1, 2), CDPoint(0, 0), 0, "the fixed shoe itself");
    ExpectXy(p.GetAngShoe(1, 1, 0), unit(shoe(1, 1, 2) - shoe(1, 1, 0)).Rotate90(), 1e-12, "same support");
    ExpectXy(p.GetAngShoe(2, 0, 4), unit(shoe(1, 1, 2) - shoe(2, 0, 4)), 1e-12, "another support");
    p.m_nTypeAngShoe = 3;
    ExpectXy(p.GetAngShoe(1, 1, 0), unit(shoe(1, 1, 2) - shoe(1, 1, 0)), 1e-12, "type 3, same support");
    ExpectXy(p.GetAngShoe(2, 0, 4), unit(shoe(1, 1, 4) - shoe(2, 0, 4)), 1e-12, "type 3, same number");
    p.GetJijum(1)->m_nQtyGirder[1] = 3;
    ExpectXy(p.GetAngShoe(2, 0, 4), unit(shoe(1, 1, 2) - shoe(2, 0, 4)), 1e-12, "type 3, last shoe");

    // The fixed support's sides take type 1 with that option.
    p.m_bTypeAngShoeFixJijum = TRUE;
    ExpectXy(p.GetAngShoe(1, 1, 2), Dir(60).Rotate90(), 1e-12, "fixed support");

    // Per-span types; a span outside the array keeps the project's type.
    p.m_bTypeAngShoeFixJijum = FALSE;
    p.m_bTypeAngShoeByJijum = TRUE;
    p.m_nTypeAngShoe = 0;
    p.m_arrTypeAngShoe.SetSize(2);
    p.m_arrTypeAngShoe.SetAt(0, 1);
    p.m_arrTypeAngShoe.SetAt(1, 7);
    ExpectXy(p.GetAngShoe(1, 0, 2), Dir(60).Rotate90(), 1e-12, "span 0");
    ExpectXy(p.GetAngShoe(1, 1, 2), CDPoint(0, 0), 0, "span 1");
    ExpectXy(p.GetAngShoe(3, 1, 2), CDPoint(1, 0), 1e-12, "span 3 outside the array");
    ExpectXy(p.GetAngShoe(0, 0, 2), CDPoint(1, 0), 1e-12, "span -1 outside the array");
}

TEST(ShoeLine, LookupsByRowAndStation)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    PlaceShoesOnTangent(b);
    // Support 0 side 0 and support 2 side 1 without bearing records.
    p.GetJijum(0)->MakeBearing(0, 0);
    p.GetJijum(2)->MakeBearing(1, 0);
    struct Row {
        long nRow, j, s;
    } rows[] = {{0, 0, 1}, {1, 1, 0}, {2, 1, 1}, {3, 2, 0}, {4, 3, 0}, {5, 3, 1}, {6, -1, -1}};
    for (const Row& r : rows) {
        long j = 9, s = 9;
        p.GetShoePosByRow(r.nRow, j, s);
        EXPECT_EQ(j, r.j) << r.nRow;
        EXPECT_EQ(s, r.s) << r.nRow;
    }

    EXPECT_EQ(p.GetShoePosByStation(b.Sta(1) - kToShoe0), 0);
    EXPECT_EQ(p.GetShoePosByStation(b.Sta(1) + kToShoe1 + 0.000005), 1);
    EXPECT_EQ(p.GetShoePosByStation(b.Sta(1) + kToShoe1 + 0.001), -1);
    EXPECT_EQ(p.GetShoePosByStation(b.Sta(2) + kToShoe1), -1);  // no bearings there

    CJijumData* pJ = p.GetJijum(1);
    pJ->m_nQtyGirder[0] = 3;
    pJ->m_nQtyBearing[0][0] = 2;
    pJ->m_nQtyBearing[0][1] = 0;
    pJ->m_nQtyBearing[0][2] = 3;
    for (auto [row, g] : {std::pair{0L, 0L}, {1L, 0L}, {2L, 2L}, {4L, 2L}, {5L, -1L}})
        EXPECT_EQ(p.GetNumberBeamByRowShoe(row, 1, 0), g) << row;
}

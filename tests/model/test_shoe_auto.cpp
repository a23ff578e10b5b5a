#include <gtest/gtest.h>

#include "SlabFixture.h"
#include "support/PlanePoints.h"
#include "model/BeamArrange.h"

using namespace slab;

namespace {

// Girders on side 1 of every support at the given offsets.
void SetOffsets(SlabBridge& b, std::initializer_list<double> offs)
{
    for (long j = 0; j < b.p.GetQtyJijum(); ++j) {
        CJijumData* pJ = b.p.GetJijum(j);
        pJ->m_nQtyGirder[1] = static_cast<long>(offs.size());
        long k = 0;
        for (double o : offs)
            pJ->m_dDisGirderFrLine[1][k++] = o;
    }
}

}  // namespace

TEST(ShoeAutoBasicGirder, RadialTakesTheShorterOuterGirder)
{
    // On the left-turning curve a girder left of the alignment (negative
    // offset) is shorter between square supports: l = 30000 (R + o) / R.
    SlabBridge curve(kOnCurve);
    SetOffsets(curve, {-3000, 0, 3000});
    EXPECT_EQ(curve.p.GetNumberBasicGirderByBangsa(1), 0);
    SetOffsets(curve, {3000, 0, -3000});
    EXPECT_EQ(curve.p.GetNumberBasicGirderByBangsa(1), 2);
    // Equal lengths on the tangent: the last girder.
    SlabBridge tangent(kOnTangent);
    SetOffsets(tangent, {-3000, 0, 3000});
    EXPECT_EQ(tangent.p.GetNumberBasicGirderByBangsa(1), 2);
    // No girders.
    SlabBridge skew(kOnTangent, 3, 70);
    SetOffsets(skew, {});
    EXPECT_EQ(skew.p.GetNumberBasicGirderByBangsa(0), 0);
    EXPECT_EQ(skew.p.GetNumberBasicGirderParallel(0), 0);
    EXPECT_THROW(skew.p.GetNumberBasicGirderByBangsa(3), CInvalidArgException);
}

TEST(ShoeAutoBasicGirder, ParallelOffsets)
{
    SlabBridge curve(kOnCurve);
    SetOffsets(curve, {-3000, -500, 2500});
    EXPECT_EQ(curve.p.GetNumberBasicGirderParallel(1), 0);
    EXPECT_EQ(curve.p.GetDisBaseGirderParallel(1, 0), 0);
    EXPECT_EQ(curve.p.GetDisBaseGirderParallel(1, 2), 5500);
    curve.p.GetBeamArrange()->m_bSameDisGirderParallel = 1;
    curve.p.GetBeamArrange()->m_dDisGirderParallel = 2000;
    EXPECT_EQ(curve.p.GetDisBaseGirderParallel(1, 0), 0);
    EXPECT_EQ(curve.p.GetDisBaseGirderParallel(1, 2), 4000);

    SlabBridge tangent(kOnTangent);
    SetOffsets(tangent, {-3000, -500, 2500});
    EXPECT_EQ(tangent.p.GetNumberBasicGirderParallel(1), 2);
    EXPECT_EQ(tangent.p.GetDisBaseGirderParallel(1, 2), 0);
    EXPECT_EQ(tangent.p.GetDisBaseGirderParallel(1, 0), -5500);
    EXPECT_THROW(tangent.p.GetDisBaseGirderParallel(1, 40), CInvalidArgException);
}

// --- placements ------------------------------------------------------------------------------

namespace {

constexpr double kDShoe = 600;  // shoes inside each support before placing
constexpr double kLs = 400, kLe = 500, kHalf = 300;

// A three-span girder bridge for the placements: the supports' gaps and
// girder-end distances put the shoe lines 600 inside each support, the
// girders' clearances to the slab ends are E at both ends.
struct ShoeBridge : SlabBridge {
    ShoeBridge(double sta0, double angle, std::vector<std::vector<double>> offs = {{-3000}, {0}, {3000}},
               double E = 300)
        : SlabBridge(sta0, 3, angle)
    {
        for (long j = 0; j < p.GetQtyJijum(); ++j) {
            CJijumData* pJ = p.GetJijum(j);
            for (int s = 0; s < 2; ++s) {
                pJ->m_dLenUgan[s] = 50;
                pJ->m_dLenSlabToGirder[s] = 50;
                pJ->m_dLenGirderToShoe[s] = 500;
                pJ->m_dAngShoeLine[s] = angle;
            }
            pJ->m_dLenJiganDefault = 30000 - 2 * kDShoe;
        }
        SetGirders(offs, kDShoe, 1800, 2 * kHalf, kLs, kLe);
        SetClearance(E);
        // Clearances square to the slab ends unless a test asks otherwise.
        p.GetBeamArrange()->m_bShoeAutoBySlabEnd = 0;
    }
    void SetClearance(double E)
    {
        for (long n = 0; n < 3; ++n)
            for (long g = 0; g < p.GetSpanAtSeg(n)->m_arrBeam.GetSize(); ++g) {
                p.GetSpanAtSeg(n)->GetBeamData(g)->m_dBeamValue1 = E;
                p.GetSpanAtSeg(n)->GetBeamData(g)->m_dBeamValue2 = E;
            }
    }
    CDPoint& Shoe(long j, long side, long g) { return p.GetJijum(j)->m_xyShoe[side][g]; }
    // Shoe-to-shoe length of the girder record.
    static double LenShoeToShoe() { return 30000 - 2 * kDShoe; }
};

// Distance of c from the slab end of a support side, positive inside the
// span (ahead of a start slab end, behind an end one).
double InsideSlabEnd(const CKorvaneApp& p, long j, long side, CDPoint c)
{
    const CDPoint L = p.GetXySlabLeftRight(j, side, TRUE), R = p.GetXySlabLeftRight(j, side, FALSE);
    const double d = DotXy(LeftNormal((L - R).Unit()), c - R);
    return side == 1 ? -d : d;
}

// The smaller of the two flange corners' distances at one girder end.
double CornerClearance(const CKorvaneApp& p, long j, long g, BOOL bStt)
{
    const long js = bStt ? j : j + 1, side = bStt ? 1 : 0;
    return std::min(InsideSlabEnd(p, js, side, p.GetXyBeamSttEndLeftRightByInputOption(j, g, bStt, 1)),
                    InsideSlabEnd(p, js, side, p.GetXyBeamSttEndLeftRightByInputOption(j, g, bStt, 0)));
}

// The smaller unsigned distance of the two corners.
double NearerCornerDistance(const CKorvaneApp& p, long j, long g, BOOL bStt)
{
    const long js = bStt ? j : j + 1, side = bStt ? 1 : 0;
    return std::min(std::fabs(InsideSlabEnd(p, js, side, p.GetXyBeamSttEndLeftRightByInputOption(j, g, bStt, 1))),
                    std::fabs(InsideSlabEnd(p, js, side, p.GetXyBeamSttEndLeftRightByInputOption(j, g, bStt, 0))));
}

// Along the girder line from the slab end to the girder end on the axis,
// positive inside the span.
double AxisClearance(const CKorvaneApp& p, long j, long g, BOOL bStt)
{
    const long js = bStt ? j : j + 1, side = bStt ? 1 : 0;
    const CLineInfo& line = *p.GetLineGirder(j, 1, g);
    const CDPoint ge = p.GetXyBeamSttEndByInputOption(j, g, bStt);
    double sg = 0, z = 0;
    EXPECT_TRUE(line.GetStationMatchVerticalByXy(ge, sg));
    const double d = line.GetDisMatchVerticalByXy(ge);
    EXPECT_TRUE(line.GetStationMatchSegment(p.GetXySlabLeftRight(js, side, TRUE), p.GetXySlabLeftRight(js, side, FALSE),
                                            z, d));
    return bStt ? line.GetLengthByDis(z, sg, d) : line.GetLengthByDis(sg, z, d);
}

// The girder lies on its offset and keeps its record's shoe-to-shoe length
// along the slope.
void ExpectOnLineWithLength(ShoeBridge& b, long j, long g, const char* what)
{
    const double o = b.p.GetJijum(j)->m_dDisGirderFrLine[1][g];
    const CDPoint ps = b.Shoe(j, 1, g), pe = b.Shoe(j + 1, 0, g);
    EXPECT_NEAR(b.p.m_pLineInfoApp->GetDisMatchVerticalByXy(ps), o, 1e-6) << what;
    EXPECT_NEAR(b.p.m_pLineInfoApp->GetDisMatchVerticalByXy(pe), o, 1e-6) << what;
    EXPECT_NEAR((pe - ps).GetLength() * b.p.GetRateJongByXy(ps, pe, 1, 1), ShoeBridge::LenShoeToShoe(), 0.01)
        << what;
}

struct Layout {
    const char* name;
    double sta0, angle;
};
const Layout kLayouts[] = {{"straight square", kOnTangent, 90}, {"straight skewed", kOnTangent, 70},
                           {"curved skewed", kOnCurve, 70}};

}  // namespace

TEST(ShoeAutoBaseSpan, ClearanceAtTheBaseEnd)
{
    // Span 1 between two piers; with the option set the clearance is taken
    // along the girder line at the girder end, else square to the slab end
    // from the nearer flange corner.
    for (const Layout& lay : kLayouts)
        for (BOOL bPier : {FALSE, TRUE})
            for (double E : {0.0, 300.0})
                for (BOOL bStt : {TRUE, FALSE}) {
                    ShoeBridge b(lay.sta0, lay.angle, {{-3000}, {0}, {3000}}, E);
                    b.p.GetBeamArrange()->m_bShoeAutoBySlabEnd = bPier;
                    const std::string what = std::string(lay.name) + (bPier ? " pier" : " corner") + " E " +
                                             std::to_string(E) + (bStt ? " from start" : " from end");
                    for (long g = 0; g < 3; ++g) {
                        b.p.SetXyShoeAutoBeamByBaseOneJigan(1, g, bStt);
                        ExpectOnLineWithLength(b, 1, g, what.c_str());
                        if (bPier)
                            EXPECT_NEAR(AxisClearance(b.p, 1, g, bStt), E, 0.002) << what << " girder " << g;
                        else if (E > 0 || lay.angle == 90)
                            EXPECT_NEAR(CornerClearance(b.p, 1, g, bStt), E, 0.002) << what << " girder " << g;
                        else
                            // Without a clearance the nearer corner touches the
                            // slab end; the other one may reach beyond it.
                            EXPECT_NEAR(NearerCornerDistance(b.p, 1, g, bStt), 0, 0.002) << what << " girder " << g;
                    }
                }
}

TEST(ShoeAutoBaseSpan, PassesAreCappedAndTheLastStationStands)
{
    // On the tangent with a support at angle a to it, each pass takes the
    // corner's distance to the slab end from m to m + (E - m) sin a, after a
    // first pass that brings both corners inside (not tested for
    // convergence): after the 100 passes E (1 - sin a)^99 is left. At 20
    // degrees the tolerance is reached first.
    const double E = 300;
    for (double a : {5.0, 20.0}) {
        ShoeBridge b(kOnTangent, a, {{0}}, E);
        b.p.SetXyShoeAutoBeamByBaseOneJigan(1, 0, TRUE);
        const double left = E * std::pow(1 - std::sin(ToRadian(a)), 99);
        if (a == 5.0) {
            EXPECT_GT(left, 0.01);
            EXPECT_NEAR(CornerClearance(b.p, 1, 0, TRUE), E - left, 1e-6);
        } else {
            EXPECT_LT(left, 1e-10);
            EXPECT_NEAR(CornerClearance(b.p, 1, 0, TRUE), E, 0.001);
        }
        // The end shoe follows the base shoe at the record's length.
        EXPECT_NEAR((b.Shoe(2, 0, 0) - b.Shoe(1, 1, 0)).GetLength() * std::sqrt(1 + kGrade * kGrade),
                    ShoeBridge::LenShoeToShoe(), 1e-6);
    }
}

TEST(ShoeAutoBaseSpan, SpanWithoutGirdersTakesTheShoeLines)
{
    // Not a girder side: the shoe line of the base end (on side 0 before its
    // support), the other end the default span length away, on every layout
    // the shoe line itself where the support is square.
    for (const Layout& lay : kLayouts) {
        ShoeBridge b(lay.sta0, lay.angle);
        b.p.GetJijum(1)->m_nTypeBeam[1] = 3;
        const double sta1 = b.Sta(1), sta2 = b.Sta(2);
        EXPECT_DOUBLE_EQ(b.p.GetStaShoeAutoBeamBase(1, 0, 1), sta1 + 600) << lay.name;
        EXPECT_DOUBLE_EQ(b.p.GetStaShoeAutoBeamBase(1, 0, 0), sta2 - 600) << lay.name;
        EXPECT_DOUBLE_EQ(b.p.GetStaShoeAutoBeamOther(1, 0, 1, 0), sta1 + 600 + 28800) << lay.name;
        EXPECT_DOUBLE_EQ(b.p.GetStaShoeAutoBeamOther(1, 0, 0, 0), sta2 - 600 - 28800) << lay.name;
        if (lay.angle != 90)
            continue;
        for (BOOL bStt : {TRUE, FALSE}) {
            b.p.SetXyShoeAutoBeamByBaseOneJigan(1, 2, bStt);
            for (long side : {0L, 1L}) {
                const long j = side ? 1 : 2;
                const double sta = b.p.GetStationOnJijumShoeByDist(j, side, 3000);
                ExpectXy(b.Shoe(j, side, 2), b.p.m_pLineInfoApp->GetXyLineDis(sta, 3000), 1e-6, lay.name);
            }
        }
    }
}

TEST(ShoeAutoBaseSpan, GirderLineShortOfTheSlabEndIsNotPlaced)
{
    // Girder 2 on an alignment that ends 50 m before the bridge: the slab
    // end meets it nowhere, its shoes stay (they went to the start of that
    // alignment before), the other girders are placed. The radial layout
    // with it as the basic girder moves no support either.
    for (BOOL bStt : {TRUE, FALSE}) {
        ShoeBridge b(kOnTangent, 90);
        CLineInfo* pLine = b.p.m_pLineInfoApp->AddLine();
        CLineIpData ip;
        ip.m_xy = CDPoint(0, -3000);
        pLine->AddIp(ip);
        ip.m_xy = CDPoint(50000, -3000);
        pLine->AddIp(ip);
        CString msg;
        ASSERT_TRUE(pLine->SetDataIp(msg));
        for (long j = 0; j < b.p.GetQtyJijum(); ++j)
            for (int side = 0; side < 2; ++side)
                b.p.GetJijum(j)->m_nNumLine[side][2] = 1;
        const CDPoint s2 = b.Shoe(1, 1, 2), e2 = b.Shoe(2, 0, 2), s0 = b.Shoe(1, 1, 0);
        b.p.SetXyShoeAutoBeamOptimizeByJijum(1, bStt);
        EXPECT_TRUE(IsSameXy(b.Shoe(1, 1, 2), s2)) << bStt;
        EXPECT_TRUE(IsSameXy(b.Shoe(2, 0, 2), e2)) << bStt;
        EXPECT_FALSE(IsSameXy(b.Shoe(1, 1, 0), s0)) << bStt;
        EXPECT_NEAR(CornerClearance(b.p, 1, 0, bStt), 300, 0.002) << bStt;

        ASSERT_EQ(b.p.GetNumberBasicGirderByBangsa(1), 2);
        const double st1 = b.Sta(1), st2 = b.Sta(2);
        b.p.SetStaByBangsa(1, bStt);
        EXPECT_EQ(b.Sta(1), st1);
        EXPECT_EQ(b.Sta(2), st2);
        EXPECT_TRUE(IsSameXy(b.Shoe(1, 1, 2), s2)) << bStt;
    }
}

TEST(ShoeAutoBaseSpan, WholeSpanByBaseOrExpansionLine)
{
    // Unevenly spaced girders; with the left slab edge on an alignment of its
    // own the inner girder is interpolated between the outer ones (half way,
    // not on its own offset), the outer girders are placed as by base span.
    for (BOOL bExt : {FALSE, TRUE}) {
        ShoeBridge b(kOnTangent, 70, {{-4000}, {-1000}, {3000}});
        ShoeBridge ref(kOnTangent, 70, {{-4000}, {-1000}, {3000}});
        if (bExt) {
            for (ShoeBridge* pb : {&b, &ref}) {
                pb->AddParallelLine(0);
                pb->p.GetJijum(1)->m_nNumLineSlabLeft[1] = 1;
            }
        }
        b.p.SetXyShoeAutoBeamOptimizeByJijum(1, FALSE);
        for (long g : {0L, 2L}) {
            ref.p.SetXyShoeAutoBeamByBaseOneJigan(1, g, FALSE);
            ExpectXy(b.Shoe(1, 1, g), ref.Shoe(1, 1, g), 1e-9, "outer start");
            ExpectXy(b.Shoe(2, 0, g), ref.Shoe(2, 0, g), 1e-9, "outer end");
        }
        const CDPoint ps = b.Shoe(1, 1, 1), pe = b.Shoe(2, 0, 1);
        EXPECT_NEAR(b.p.m_pLineInfoApp->GetDisMatchVerticalByXy(ps), bExt ? -500 : -1000, 1e-6) << bExt;
        EXPECT_NEAR((pe - ps).GetLength() * b.p.GetRateJongByXy(ps, pe, 1, 1), ShoeBridge::LenShoeToShoe(), 0.01);
        if (bExt)
            ExpectXy(ps, (b.Shoe(1, 1, 0) + b.Shoe(1, 1, 2)) * 0.5, 1e-9, "half way");
    }
}

TEST(ShoeAutoExpansionLine, InnerGirdersByIndexAndTheBaseSupport)
{
    // Four girders: girder 1 lies a third of the way from girder 0 to girder
    // 3 (nG / (n - 1) in floating point). Spans at and beyond the base
    // support are placed from their start, spans before it from their end.
    ShoeBridge b(kOnCurve, 70, {{-4500}, {-1500}, {1500}, {4500}});
    b.p.m_nNumJijumBase = 1;
    ShoeBridge ref(kOnCurve, 70, {{-4500}, {-1500}, {1500}, {4500}});
    for (long j : {0L, 1L}) {
        b.p.SetXyShoeAutoBeamByExpLine(j);
        for (long g : {0L, 3L})
            ref.p.SetXyShoeAutoBeamByBaseOneJigan(j, g, j >= 1);
        for (long g : {0L, 3L}) {
            // Placed again for every girder, from the shoes of the last time.
            ExpectXy(b.Shoe(j, 1, g), ref.Shoe(j, 1, g), 1e-5, "outer start");
            ExpectXy(b.Shoe(j + 1, 0, g), ref.Shoe(j + 1, 0, g), 1e-5, "outer end");
        }
        EXPECT_NEAR(CornerClearance(b.p, j, 0, j >= 1), 300, 0.002) << j;
        const CDPoint a0 = b.Shoe(j, 1, 0), a3 = b.Shoe(j, 1, 3);
        // (The outer girders move by the rounding when placed again.)
        ExpectXy(b.Shoe(j, 1, 1), a0 + (a3 - a0) / 3, 1e-5, "girder 1");
        ExpectXy(b.Shoe(j, 1, 2), a0 + (a3 - a0) * (2.0 / 3), 1e-5, "girder 2");
        for (long g : {1L, 2L}) {
            const CDPoint ps = b.Shoe(j, 1, g), pe = b.Shoe(j + 1, 0, g);
            const CDPoint b0 = b.Shoe(j + 1, 0, 0), b3 = b.Shoe(j + 1, 0, 3);
            const CDPoint eInterp = b0 + (b3 - b0) * (g / 3.0);
            // Towards the interpolated end, at the record's length.
            EXPECT_NEAR(CrossXy((pe - ps).Unit(), (eInterp - ps).Unit()), 0, 1e-9);
            EXPECT_NEAR((pe - ps).GetLength() * b.p.GetRateJongByXy(ps, eInterp, 1, 1), ShoeBridge::LenShoeToShoe(),
                        1e-4);
        }
    }

    // One girder: placed by the base-span rule and nothing else.
    ShoeBridge one(kOnCurve, 70, {{1000}});
    ShoeBridge oneRef(kOnCurve, 70, {{1000}});
    one.p.SetXyShoeAutoBeamByExpLine(1);
    oneRef.p.SetXyShoeAutoBeamByBaseOneJigan(1, 0, TRUE);
    ExpectXy(one.Shoe(1, 1, 0), oneRef.Shoe(1, 1, 0), 1e-9, "one girder");
    ExpectXy(one.Shoe(2, 0, 0), oneRef.Shoe(2, 0, 0), 1e-9, "one girder");
    // A girder beyond the list has nothing to lie between.
    const CDPoint before = one.Shoe(1, 1, 1);
    EXPECT_THROW(one.p.SetXyShoeAutoBeamByExpLineOneBeam(1, 1, TRUE), CInvalidArgException);
    EXPECT_TRUE(IsSameXy(one.Shoe(1, 1, 1), before));
}

// --- radial and parallel layouts -------------------------------------------------------------

TEST(ShoeAutoRadial, BasicGirderMovesTheEndSupport)
{
    // The basic girder is placed from the start; support 2 (bStt 0) moves so
    // that its slab end lies the end clearance beyond the girder end, or
    // support 1 moves by the same amount the other way (bStt 1).
    for (const Layout& lay : kLayouts)
        for (BOOL bPier : {FALSE, TRUE}) {
            const std::string what = std::string(lay.name) + (bPier ? " pier" : " corner");
            ShoeBridge b0(lay.sta0, lay.angle), b1(lay.sta0, lay.angle);
            for (ShoeBridge* pb : {&b0, &b1}) {
                pb->p.GetBeamArrange()->m_bShoeAutoBySlabEnd = bPier;
                pb->SetClearance(300);
                pb->p.GetSpanAtSeg(1)->GetBeamData(2)->m_dBeamValue2 = 200;
            }
            const double st1 = b0.Sta(1), st2 = b0.Sta(2);
            const long a = b0.p.GetNumberBasicGirderByBangsa(1);
            EXPECT_EQ(a, lay.sta0 == kOnCurve ? 0 : 2) << what;
            if (lay.sta0 != kOnCurve)
                b0.p.GetSpanAtSeg(1)->GetBeamData(a)->m_dBeamValue2 = 200;
            b0.p.SetStaByBangsa(1, 0);
            b1.p.SetStaByBangsa(1, 1);
            const double K = b0.Sta(2);

            EXPECT_EQ(b0.Sta(1), st1) << what;
            EXPECT_NEAR(b1.Sta(1), st1 + (st2 - K), 1e-9) << what;
            EXPECT_EQ(b1.Sta(2), st2) << what;
            ExpectXy(b1.Shoe(1, 1, a), b0.Shoe(1, 1, a), 1e-9, what.c_str());
            ExpectXy(b1.Shoe(2, 0, a), b0.Shoe(2, 0, a), 1e-9, what.c_str());
            ExpectOnLineWithLength(b0, 1, a, what.c_str());
            if (bPier)
                EXPECT_NEAR(AxisClearance(b0.p, 1, a, 1), 300, 0.002) << what;
            else
                EXPECT_NEAR(CornerClearance(b0.p, 1, a, 1), 300, 0.002) << what;
            // On the tangent the moved slab end is exactly the clearance
            // (square to it) beyond the nearer corner, or beyond the axis end.
            const double E2 = b0.p.GetSpanAtSeg(1)->GetBeamData(a)->m_dBeamValue2;
            // On the curve the support's direction is taken at its old station.
            const double tol = lay.sta0 == kOnCurve ? 10 : 1e-6;
            if (bPier)
                EXPECT_NEAR(InsideSlabEnd(b0.p, 2, 0, b0.p.GetXyBeamSttEndByInputOption(1, a, 0)), E2, tol) << what;
            else
                EXPECT_NEAR(CornerClearance(b0.p, 1, a, 0), E2, tol) << what;
        }
}

TEST(ShoeAutoRadial, SupportsStayWhenTheSlabEndLineIsNotFound)
{
    // Support 2 along the alignment: no line through the girder end in its
    // direction meets the alignment. The basic girder is placed, the
    // stations stay (they went to about -1.0e7 before).
    for (BOOL bPier : {FALSE, TRUE})
        for (BOOL bStt : {FALSE, TRUE}) {
            ShoeBridge b(kOnTangent, 90);
            b.p.GetBeamArrange()->m_bShoeAutoBySlabEnd = bPier;
            b.p.GetJijum(2)->m_dAngle = 0;
            const double st1 = b.Sta(1), st2 = b.Sta(2);
            const long a = b.p.GetNumberBasicGirderByBangsa(1);
            const CDPoint before = b.Shoe(1, 1, a);
            b.p.SetStaByBangsa(1, bStt);
            EXPECT_EQ(b.Sta(1), st1) << bPier << bStt;
            EXPECT_EQ(b.Sta(2), st2) << bPier << bStt;
            EXPECT_FALSE(IsSameXy(b.Shoe(1, 1, a), before));
            if (bPier)
                EXPECT_NEAR(AxisClearance(b.p, 1, a, 1), 300, 0.002);
            else
                EXPECT_NEAR(CornerClearance(b.p, 1, a, 1), 300, 0.002);
        }
}

TEST(ShoeAutoRadial, OneGirderBalancedBetweenTheSlabEnds)
{
    // Clearances 300 at the start and 100 at the end: the girder moves along
    // its line until the corners' distances beyond those clearances are
    // equal at both ends.
    for (const Layout& lay : kLayouts)
        for (long g = 0; g < 3; ++g) {
            ShoeBridge b(lay.sta0, lay.angle);
            CBeamData* pBeam = b.p.GetSpanAtSeg(1)->GetBeamData(g);
            pBeam->m_dBeamValue1 = 300;
            pBeam->m_dBeamValue2 = 100;
            b.p.SetXyShoeAutoBeamByBangsaOneBeam(1, g);
            const std::string what = std::string(lay.name) + " girder " + std::to_string(g);
            ExpectOnLineWithLength(b, 1, g, what.c_str());
            EXPECT_NEAR(CornerClearance(b.p, 1, g, 1) - 300, CornerClearance(b.p, 1, g, 0) - 100, 0.002) << what;
        }

    // With the clearance along the girder line at a pier: span 0 from the
    // abutment to pier 1 balances the start corners against the axis end at
    // the pier, along the girder from the pier's slab end moved square to
    // itself by the clearance (on the tangent E / sin a along the girder);
    // span 1 between two piers balances the corners as before.
    for (const Layout& lay : {kLayouts[0], kLayouts[1]}) {
        ShoeBridge b(lay.sta0, lay.angle);
        b.p.GetBeamArrange()->m_bShoeAutoBySlabEnd = 1;
        b.p.SetXyShoeAutoBeamByBangsaOneBeam(0, 1);
        b.p.SetXyShoeAutoBeamByBangsaOneBeam(1, 1);
        const double alongE = 300 / std::sin(ToRadian(lay.angle));
        EXPECT_NEAR(CornerClearance(b.p, 0, 1, 1) - 300, AxisClearance(b.p, 0, 1, 0) - alongE, 0.002) << lay.name;
        EXPECT_NEAR(CornerClearance(b.p, 1, 1, 1), CornerClearance(b.p, 1, 1, 0), 0.002) << lay.name;
    }
}

TEST(ShoeAutoParallel, GirdersParallelToTheBasicGirder)
{
    for (const Layout& lay : kLayouts) {
        ShoeBridge b(lay.sta0, lay.angle, {{-3500}, {-500}, {3000}});
        ShoeBridge ref(lay.sta0, lay.angle, {{-3500}, {-500}, {3000}});
        const long nb = b.p.GetNumberBasicGirderParallel(1);
        EXPECT_EQ(nb, lay.sta0 == kOnCurve ? 0 : 2);
        ref.p.SetXyShoeAutoBeamByBangsaOneBeam(1, nb);
        for (long g = 0; g < 3; ++g) {
            const std::string what = std::string(lay.name) + " girder " + std::to_string(g);
            const double Ls = b.p.GetLenBeamGirToShoeByInputOption(1, g, 1);
            const double Le = b.p.GetLenBeamGirToShoeByInputOption(1, g, 0);
            b.p.SetXyShoeAutoBeamByParallelOneBeam(1, g);
            const CDPoint sb = b.Shoe(1, 1, nb), eb = b.Shoe(2, 0, nb);
            ExpectXy(sb, ref.Shoe(1, 1, nb), 1e-9, what.c_str());
            ExpectXy(eb, ref.Shoe(2, 0, nb), 1e-9, what.c_str());
            if (g == nb)
                continue;
            const CDPoint u = (eb - sb).Unit();
            const CDPoint ps = b.Shoe(1, 1, g), pe = b.Shoe(2, 0, g);
            EXPECT_NEAR((pe - ps).GetLength(), (eb - sb).GetLength(), 1e-6) << what;
            EXPECT_NEAR(CrossXy(u, (pe - ps).Unit()), 0, 1e-12) << what;
            // Right of the basic girder for a positive offset from it.
            EXPECT_NEAR(-CrossXy(u, ps - sb), b.p.GetDisBaseGirderParallel(1, g), 1e-6) << what;
            // The girder ends (at the lengths read before) equally far along
            // the girder from the two slab base lines.
            auto toBaseLine = [&](long j, long side, CDPoint from) {
                const double sta = b.p.GetStaSlabBaseLine(j, side);
                const CDPoint dir =
                    b.p.m_pLineInfoApp->GetAngleAzimuth(sta).Rotate(b.p.GetAngSlabBaseLine(j, side));
                CDPoint x;
                EXPECT_TRUE(GetXyMatchLineAndLine(from, u, b.p.m_pLineInfoApp->GetXyLine(sta), dir, &x));
                return (x - from).GetLength();
            };
            EXPECT_NEAR(toBaseLine(1, 1, ps - u * Ls), toBaseLine(2, 0, pe + u * Le), 1e-6) << what;
        }
    }
}

TEST(ShoeAutoParallel, GirderParallelToASlabBaseLineKeepsItsShoes)
{
    // Support 2 along the alignment: its slab base line runs along the
    // girders and meets none of them (the shoes went off to the origin
    // before). Its slab-end chord stays square, so the basic girder is
    // placed as usual.
    ShoeBridge b(kOnTangent, 90);
    b.p.GetJijum(2)->m_dAngle = 0;
    const CDPoint s0 = b.Shoe(1, 1, 0), e0 = b.Shoe(2, 0, 0), sb = b.Shoe(1, 1, 2);
    b.p.SetXyShoeAutoBeamByParallelOneBeam(1, 0);
    EXPECT_TRUE(IsSameXy(b.Shoe(1, 1, 0), s0));
    EXPECT_TRUE(IsSameXy(b.Shoe(2, 0, 0), e0));
    EXPECT_FALSE(IsSameXy(b.Shoe(1, 1, 2), sb));
    ExpectOnLineWithLength(b, 1, 2, "basic girder");
}

// --- supports from the shoes -----------------------------------------------------------------

TEST(ShoeAutoSupport, SpanWithoutGirdersFromTheShoeLines)
{
    for (BOOL bStt : {TRUE, FALSE}) {
        ShoeBridge b(kOnCurve, 70);
        b.p.GetJijum(1)->m_nTypeBeam[1] = 3;
        const double st1 = b.Sta(1), st2 = b.Sta(2);
        b.p.GetJijum(bStt ? 1 : 2)->m_dStation += 700;
        b.p.GetJijum(bStt ? 1 : 2)->m_dAngle = 60;
        b.p.SetStaAngJijumByXyShoe(1, bStt);
        EXPECT_DOUBLE_EQ(b.Sta(1), st1);
        EXPECT_DOUBLE_EQ(b.Sta(2), st2);
        EXPECT_EQ(b.p.GetJijum(bStt ? 1 : 2)->m_dAngle, 60);
    }
}

TEST(ShoeAutoSupport, StationAndAngleBackFromPlacedShoes)
{
    // Shoes placed from the base end; then the base support is moved by 700
    // and turned. Its station and angle come back from the shoes: exactly on
    // the tangent, on the curve within what the direction at the moved
    // station changes.
    for (const Layout& lay : kLayouts)
        for (BOOL bPier : {FALSE, TRUE})
            for (BOOL bStt : {TRUE, FALSE})
                for (BOOL bReversed : {FALSE, TRUE}) {
                    const std::vector<std::vector<double>> offs =
                        bReversed ? std::vector<std::vector<double>>{{3000}, {0}, {-3000}}
                                  : std::vector<std::vector<double>>{{-3000}, {0}, {3000}};
                    ShoeBridge b(lay.sta0, lay.angle, offs);
                    b.p.GetBeamArrange()->m_bShoeAutoBySlabEnd = bPier;
                    b.p.SetXyShoeAutoBeamOptimizeByJijum(1, bStt);
                    const long jb = bStt ? 1 : 2;
                    const double st = b.Sta(jb), other = b.Sta(bStt ? 2 : 1);
                    b.p.GetJijum(jb)->m_dStation += 700;
                    b.p.SetStaAngJijumByXyShoe(1, bStt);
                    const std::string what = std::string(lay.name) + (bPier ? " pier" : " corner") +
                                             (bStt ? " start" : " end") + (bReversed ? " reversed" : "");
                    const bool bCurve = lay.sta0 == kOnCurve;
                    EXPECT_NEAR(b.Sta(jb), st, bCurve ? 10 : 0.002) << what;
                    EXPECT_NEAR(b.p.GetJijum(jb)->m_dAngle, lay.angle, bCurve ? 0.2 : 1e-6) << what;
                    EXPECT_EQ(b.Sta(bStt ? 2 : 1), other) << what;
                }
}

TEST(ShoeAutoSupport, OneGirderCarriesTheOldDirection)
{
    // One girder on the curve: the support moved 700 ahead comes back with
    // the same plan direction, so its angle to the tangent grows by the
    // curve's turn over the 700.
    ShoeBridge b(kOnCurve, 70, {{1000}});
    b.p.SetXyShoeAutoBeamOptimizeByJijum(1, TRUE);
    const double st = b.Sta(1);
    b.p.GetJijum(1)->m_dStation += 700;
    b.p.SetStaAngJijumByXyShoe(1, TRUE);
    const double staNew = b.Sta(1);
    EXPECT_NEAR(staNew, st, 10);
    EXPECT_NEAR(b.p.GetJijum(1)->m_dAngle, 70 + (st + 700 - staNew) / kR * 180 / 3.14159265358979323846, 1e-7);
}

TEST(ShoeAutoSupport, GirdersNotFoundAreLeftOut)
{
    // The last girder's shoes 100 m before the bridge: no line through its
    // end in the support's direction meets the alignment within the bridge's
    // reach. It is left out (before, the support went to about -1.0e7, or to
    // station 0 by the pier rule, from the start, and the angle came from
    // that girder from the end); with every girder out the support stays.
    for (BOOL bPier : {FALSE, TRUE})
        for (BOOL bStt : {TRUE, FALSE}) {
            ShoeBridge b(kOnTangent, 90);
            b.p.GetBeamArrange()->m_bShoeAutoBySlabEnd = bPier;
            b.p.SetXyShoeAutoBeamOptimizeByJijum(1, bStt);
            const long jb = bStt ? 1 : 2;
            const double st = b.Sta(jb);
            b.Shoe(1, 1, 2).x -= 100000;
            b.Shoe(2, 0, 2).x -= 100000;
            b.p.GetJijum(jb)->m_dStation += 700;
            b.p.SetStaAngJijumByXyShoe(1, bStt);
            EXPECT_NEAR(b.Sta(jb), st, 0.002) << bPier << bStt;
            EXPECT_NEAR(b.p.GetJijum(jb)->m_dAngle, 90, 1e-6) << bPier << bStt;

            for (long g : {0L, 1L}) {
                b.Shoe(1, 1, g).x -= 100000;
                b.Shoe(2, 0, g).x -= 100000;
            }
            b.p.GetJijum(jb)->m_dStation += 700;
            b.p.GetJijum(jb)->m_dAngle = 80;
            b.p.SetStaAngJijumByXyShoe(1, bStt);
            EXPECT_EQ(b.Sta(jb), st + 700) << bPier << bStt;
            EXPECT_EQ(b.p.GetJijum(jb)->m_dAngle, 80) << bPier << bStt;
        }
}

TEST(ShoeAutoSupport, FirstSupportMovesTheBridgeStart)
{
    ShoeBridge b(kOnTangent, 80);
    b.p.SetXyShoeAutoBeamOptimizeByJijum(0, TRUE);
    const double st = b.Sta(0);
    b.p.GetJijum(0)->m_dStation += 700;
    b.p.SetStaAngJijumByXyShoe(0, TRUE);
    EXPECT_NEAR(b.Sta(0), st, 0.002);
    EXPECT_EQ(b.p.GetStationBridgeStt(), b.Sta(0));
    // Another span leaves it.
    b.p.SetXyShoeAutoBeamOptimizeByJijum(1, TRUE);
    b.p.GetJijum(1)->m_dStation += 700;
    b.p.SetStaAngJijumByXyShoe(1, TRUE);
    EXPECT_EQ(b.p.GetStationBridgeStt(), b.Sta(0));
}

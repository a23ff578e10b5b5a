#include <gtest/gtest.h>

#include <cmath>

#include "SlabFixture.h"
#include "model/BeamArrange.h"

using namespace slab;

namespace {

constexpr double kShoe = 600;  // shoes inside each support
constexpr double kH = 1800, kW = 600, kLs = 400, kLe = 500;

// Three spans on the first tangent, girders parallel at the offsets given;
// on the tangent a girder rises exactly by the profile grade.
struct GirderBridge : SlabBridge {
    explicit GirderBridge(std::vector<std::vector<double>> offs = {{-1500}, {1500}}, long nSpans = 3)
        : SlabBridge(kOnTangent, nSpans)
    {
        SetGirders(offs, kShoe, kH, kW, kLs, kLe);
    }
};

const double kS = std::sqrt(1 + kGrade * kGrade);

}  // namespace

TEST(GirderPlan, AxisEndsAndLengths)
{
    GirderBridge b;
    CKorvaneApp& p = b.p;
    const CDPoint p1 = Point(b.Sta(1) + kShoe, 1500), p2 = Point(b.Sta(2) - kShoe, 1500);

    const CDPoint u = p.GetDirBeamPlan(0, 1, 1);
    EXPECT_NEAR(u.x, 1, 1e-12);
    EXPECT_NEAR(u.y, 0, 1e-12);
    const CDPoint jong = p.GetDirBeamJong(0, 1, 1);
    EXPECT_NEAR(jong.x, 1 / kS, 1e-12);
    EXPECT_NEAR(jong.y, kGrade / kS, 1e-12);

    // Shoe level: the stored lengths laid along the slope; at the top the
    // mid-span height leans forward by H g / s at both ends.
    const double lean = kH * kGrade / kS;
    EXPECT_NEAR(p.GetLenBeamGirToShoeActByUpper(1, 1, 1, 0), kLs / kS, 1e-9);
    EXPECT_NEAR(p.GetLenBeamGirToShoeActByUpper(1, 1, 0, 0), kLe / kS, 1e-9);
    EXPECT_NEAR(p.GetLenBeamGirToShoeActByUpper(1, 1, 1, 1), kLs / kS + lean, 1e-9);
    EXPECT_NEAR(p.GetLenBeamGirToShoeActByUpper(1, 1, 0, 1), kLe / kS - lean, 1e-9);

    const CDPoint e0 = p.GetXyBeamSttEnd(1, 1, 1, 0), e1 = p.GetXyBeamSttEnd(1, 1, 0, 1);
    EXPECT_NEAR(e0.x, p1.x - kLs / kS, 1e-9);
    EXPECT_NEAR(e0.y, p1.y, 1e-9);
    EXPECT_NEAR(e1.x, p2.x + kLe / kS - lean, 1e-9);
    EXPECT_NEAR(e1.y, p2.y, 1e-9);
    // The left flange edge lies left of the axis direction (+x): +y.
    for (BOOL bLeft : {TRUE, FALSE}) {
        const CDPoint e = p.GetXyBeamSttEndLeftRight(1, 1, 1, bLeft, 0);
        EXPECT_NEAR(e.x, e0.x, 1e-9);
        EXPECT_NEAR(e.y, e0.y + (bLeft ? kW / 2 : -kW / 2), 1e-9) << bLeft;
    }

    EXPECT_NEAR(p.GetLengthBeamPlan(0, 1, 1), p2.x - p1.x + (kLs + kLe) / kS, 1e-9);
    // The gap over support 2 between the girders of spans 1 and 2; none
    // after the segment's last span.
    EXPECT_NEAR(p.GetLengthBetweenBeamToBeam(0, 1, 1), 2 * kShoe - (kLs + kLe) / kS, 1e-9);
    EXPECT_EQ(p.GetLengthBetweenBeamToBeam(0, 2, 1), 0);

    GirderBridge one(std::vector<std::vector<double>>{{1500.0}}, 1);
    EXPECT_EQ(one.p.GetLengthBetweenBeamToBeam(0, 0, 0), 0);
    EXPECT_GT(one.p.GetLengthBeamPlan(0, 0, 0), 28000);
}

TEST(GirderPlan, ShoesThatCoincideLeaveTheZeroDirection)
{
    GirderBridge b;
    CKorvaneApp& p = b.p;
    p.GetJijum(2)->m_xyShoe[0][0] = p.GetJijum(1)->m_xyShoe[1][0];
    const CDPoint u = p.GetDirBeamPlan(0, 1, 0);
    EXPECT_EQ(u.x, 0);
    EXPECT_EQ(u.y, 0);
    const CDPoint jong = p.GetDirBeamJong(0, 1, 0);
    EXPECT_EQ(jong.x, 1);
    EXPECT_EQ(jong.y, 0);
}

TEST(GirderPlan, EndToShoeLengthUnderTheOptions)
{
    GirderBridge b;
    CKorvaneApp& p = b.p;
    CBeamArrange& opt = *p.GetBeamArrange();
    // Support 0 is an abutment, supports 1 and 2 piers. The girders rise
    // from start to end: the start is the lower end.
    const double D = kH * kGrade;
    struct Case {
        BOOL abutLow, abutHigh, pierLow, pierHigh;
        long nJijum;
        double wantStt, wantEnd;
    } cases[] = {
        {1, 0, 0, 0, 0, kLs / kS + D, kLe / kS},  // the defaults at an abutment start
        {1, 0, 0, 0, 1, kLs / kS, kLe / kS},      // the defaults between piers
        {0, 0, 0, 0, 0, kLs / kS, kLe / kS},
        {0, 0, 1, 1, 0, kLs / kS, kLe / kS - D},  // abutment start, pier end
        {0, 0, 1, 1, 1, kLs / kS + D, kLe / kS - D},
        {1, 1, 0, 0, 1, kLs / kS, kLe / kS},
    };
    for (const Case& t : cases) {
        opt.m_bGirToShoeDevAbutLow = t.abutLow;
        opt.m_bGirToShoeDevAbutHigh = t.abutHigh;
        opt.m_bGirToShoeDevPierLow = t.pierLow;
        opt.m_bGirToShoeDevPierHigh = t.pierHigh;
        const long j = t.nJijum;
        EXPECT_NEAR(p.GetLenBeamGirToShoeByInputOption(j, 0, 1), t.wantStt, 1e-9) << j << t.pierLow;
        EXPECT_NEAR(p.GetLenBeamGirToShoeByInputOption(j, 0, 0), t.wantEnd, 1e-9) << j << t.pierLow;
        const CDPoint e = p.GetXyBeamSttEndByInputOption(j, 0, 0);
        EXPECT_NEAR(e.x, b.Sta(j + 1) - kShoe + t.wantEnd, 1e-9);
        const CDPoint l = p.GetXyBeamSttEndLeftRightByInputOption(j, 0, 1, 1);
        EXPECT_NEAR(l.x, b.Sta(j) + kShoe - t.wantStt, 1e-9);
        EXPECT_NEAR(l.y, Point(0, -1500).y + kW / 2, 1e-9);
    }

    // A falling girder (the crossfall alone across a girder that moves
    // right): the end is the lower end.
    opt.m_bApplyJongPscLen = 0;
    p.GetJijum(2)->m_xyShoe[0][1] = Point(b.Sta(2) - kShoe, 4500);
    const CDPoint p1 = Point(b.Sta(1) + kShoe, 1500), p2 = Point(b.Sta(2) - kShoe, 4500);
    const double g = (PaveHeight(4500) - PaveHeight(1500)) / (p2 - p1).GetLength();
    const double s = std::sqrt(1 + g * g);
    opt.m_bGirToShoeDevPierLow = 1;
    opt.m_bGirToShoeDevPierHigh = 1;
    EXPECT_NEAR(p.GetLenBeamGirToShoeByInputOption(1, 1, 1), kLs / s - kH * std::fabs(g), 1e-9);
    EXPECT_NEAR(p.GetLenBeamGirToShoeByInputOption(1, 1, 0), kLe / s + kH * std::fabs(g), 1e-9);

    // Level: no deviation whatever the options say.
    opt.m_bApplyPyungubaePscLen = 0;
    opt.m_bGirToShoeDevAbutLow = opt.m_bGirToShoeDevAbutHigh = 1;
    for (BOOL bStt : {TRUE, FALSE}) {
        EXPECT_EQ(p.GetLenBeamGirToShoeByInputOption(0, 0, bStt), bStt ? kLs : kLe);
        EXPECT_EQ(p.GetLenBeamGirToShoeByInputOption(1, 1, bStt), bStt ? kLs : kLe);
    }
}

TEST(GirderPlan, GirderOffsetOnASkewLine)
{
    // Girder 0 bends at every support; its ends and shoes coincide (no
    // end lengths, no height), so the axis polyline runs through the
    // support points (Sta(j), offset j) and reaches 100000 beyond the first
    // and last shoes.
    SlabBridge b(kOnTangent, 3);
    b.SetGirders({{1000, 2000, 1500, 1500}, {-2000}}, kShoe, 0, kW, 0, 0);
    CKorvaneApp& p = b.p;
    auto lerp = [](double x, double x0, double o0, double x1, double o1) {
        return o0 + (o1 - o0) * (x - x0) / (x1 - x0);
    };
    // On the tangent (station, offset) is a mirror image of the plan: the
    // first vertex lies 100000 back from the first shoe along the first
    // girder's shoe-to-shoe line.
    const double s0 = b.Sta(0) + kShoe, s1 = b.Sta(1) - kShoe;
    const double len = std::hypot(s1 - s0, 1000.0);
    const double x0 = s0 - 100000 * (s1 - s0) / len, o0 = 1000 - 100000 * 1000 / len;
    struct Case {
        double sta, want;
    } cases[] = {
        {b.Mid(), 1750},
        {b.Sta(1) + 10000, lerp(b.Sta(1) + 10000, b.Sta(1), 2000, b.Sta(2), 1500)},
        // Before the first girder end, on its extension.
        {b.Sta(0) - 5000, lerp(b.Sta(0) - 5000, x0, o0, b.Sta(1), 2000)},
        {b.Sta(0) + 20000, lerp(b.Sta(0) + 20000, x0, o0, b.Sta(1), 2000)},
    };
    for (const Case& t : cases)
        EXPECT_NEAR(p.GetDisGirderFromCenLine(0, t.sta, CDPoint(0, 1), 0), t.want, 1e-6) << t.sta;
    // On the parallel part any skew meets the girder at its offset.
    EXPECT_NEAR(p.GetDisGirderFromCenLine(0, b.Sta(2) + 15000, Dir(60), 0), 1500, 1e-6);
    EXPECT_NEAR(p.GetDisGirderFromCenLine(0, b.Sta(2) + 15000, Dir(120), 1), -2000, 1e-6);
    // A line along the girders meets none of them.
    EXPECT_EQ(p.GetDisGirderFromCenLine(0, b.Mid(), CDPoint(1, 0), 1), 0);

    // A segment without girders takes the girder's alignment and offset at
    // its first support.
    p.GetSegData(0)->m_nTypeGirder = 3;
    b.AddParallelLine(700);
    p.GetJijum(0)->m_nNumLine[1][0] = 1;
    p.GetJijum(0)->m_dDisGirderFrLine[1][0] = 300;
    EXPECT_NEAR(p.GetDisGirderFromCenLine(0, b.Mid(), Dir(70), 0), 1000, 1e-6);
    EXPECT_NEAR(p.GetDisGirderFromCenLine(0, b.Mid(), CDPoint(0, 1), 1), -2000, 1e-6);
    EXPECT_EQ(p.GetDisGirderFromCenLine(0, b.Mid(), CDPoint(1, 0), 1), 0);
    p.GetJijum(0)->m_nNumLine[1][0] = 7;
    EXPECT_THROW(p.GetDisGirderFromCenLine(0, b.Mid(), CDPoint(0, 1), 0), CInvalidArgException);
}

TEST(GirderPlan, GirderBasePointInTheSection)
{
    GirderBridge b({{-2500.0}, {1500.0}}, 3);
    CKorvaneApp& p = b.p;
    // The widest flange of the span's first girder sets the width.
    CBeamData* pFirst = p.GetSegData(0)->GetSpan(1)->GetBeamData(0);
    pFirst->m_pSectionMid->m_dD13 = 900;
    const double sta = b.Mid(), half = 450;
    struct Case {
        long nG;
        long nType;
        BOOL bUpper;
    } cases[] = {{1, 0, 1}, {1, 0, 0}, {0, 0, 1}, {1, 2, 1}, {0, 2, 0}};
    for (const Case& t : cases) {
        p.GetSegData(0)->m_nTypeGirder = t.nType;
        const double d = t.nG == 1 ? 1500 : -2500;
        const double yl = SurfaceY(sta, d - half), yr = SurfaceY(sta, d + half);
        double want = t.nType == 2 ? (yl + yr) / 2 : std::min(yl, yr) - 250;
        if (!t.bUpper)
            want -= kH;
        const CDPoint xy = p.GetXyBeamFrontBase(sta, CDPoint(0, 1), t.nG, t.bUpper);
        EXPECT_NEAR(xy.x, d, 1e-6) << t.nG << t.nType << t.bUpper;
        EXPECT_NEAR(xy.y, want, 1e-6) << t.nG << t.nType << t.bUpper;
    }
}

TEST(GirderPlan, SupportOffsetsAndProjectTests)
{
    GirderBridge b;
    CKorvaneApp& p = b.p;
    p.GetJijum(1)->m_xyShoe[0][1] = Point(b.Sta(1) - 300, 1234);
    EXPECT_EQ(p.GetDistGirderOnJijum(1, 0, 1, 0), 1500);
    EXPECT_NEAR(p.GetDistGirderOnJijum(1, 0, 1, 1), 1234, 1e-6);
    EXPECT_THROW(p.GetDistGirderOnJijum(1, 2, 1, 0), CInvalidArgException);
    EXPECT_THROW(p.GetDistGirderOnJijum(1, 0, 40, 0), CInvalidArgException);

    struct Case {
        long nType;
        BOOL bPsc, bPf;
    } types[] = {{0, 1, 0}, {1, 1, 0}, {2, 0, 1}, {3, 0, 0}};
    for (const Case& t : types) {
        p.GetSegData(0)->m_nTypeGirder = t.nType;
        EXPECT_EQ(p.IsPSC(), t.bPsc) << t.nType;
        EXPECT_EQ(p.IsPF(), t.bPf) << t.nType;
    }
    CKorvaneApp empty;
    EXPECT_EQ(empty.IsPSC(), 0);
    EXPECT_EQ(empty.IsPF(), 0);
    EXPECT_EQ(empty.IsValidStationOfDeck(), 0);

    EXPECT_EQ(p.IsValidStationOfDeck(), 1);
    p.GetJijum(0)->m_dStation = -10;  // before the plan and the profile
    EXPECT_EQ(p.IsValidStationOfDeck(), 0);
    p.GetJijum(0)->m_dStation = b.Sta(1) - 30000;
    p.GetJijum(3)->m_dStation = 5000000;  // beyond the plan's end
    EXPECT_EQ(p.IsValidStationOfDeck(), 0);
    p.GetJijum(3)->m_dStation = b.Sta(2) + 30000;
    // A profile that starts after support 0.
    CLineInfoApp& set = *p.m_pLineInfoApp;
    set.RemoveAllVip();
    set.AddVip(b.Sta(0) + 1, kEl0);
    set.AddVip(1000000, kEl0 + kGrade * 1000000);
    CString msg;
    ASSERT_TRUE(set.SetDataIp(msg)) << msg.GetString();
    EXPECT_EQ(p.IsValidStationOfDeck(), 0);
}

TEST(GirderPlan, SegmentByTheNameOfASupport)
{
    GirderBridge b;
    CKorvaneApp& p = b.p;
    p.GetJijum(1)->m_sNameJijum = "P1";
    p.GetJijum(2)->m_sNameJijum = "P2";
    // One segment answers for any support, named or not.
    EXPECT_EQ(p.GetSegNoByJijumSz("P1", 0), 0);
    EXPECT_EQ(p.GetSegNoByJijumSz("없음", 1), 0);

    // Two segments meeting at support 1.
    p.MakeSegData(2);
    CSegData* pFirst = p.GetSegData(0);
    CSegData* pSecond = p.GetSegData(1);
    pFirst->m_nJijumEnd = 1;
    pSecond->m_nJijumStt = 1;
    pSecond->m_nJijumEnd = 3;
    struct Case {
        const char* name;
        long nSide, want;
    } cases[] = {{"P1", 0, 0}, {"P1", 1, 1}, {"P2", 0, 1}, {"P", 1, -1}, {"p1", 0, -1}};
    for (const Case& t : cases)
        EXPECT_EQ(p.GetSegNoByJijumSz(t.name, t.nSide), t.want) << t.name << t.nSide;
}

TEST(GirderPlan, NumbersThatNameNoGirderAreRefused)
{
    GirderBridge b;
    CKorvaneApp& p = b.p;
    EXPECT_THROW(p.GetDirBeamPlan(0, 3, 0), CInvalidArgException);   // span beyond the segment
    EXPECT_THROW(p.GetDirBeamPlan(0, -1, 0), CInvalidArgException);
    EXPECT_THROW(p.GetDirBeamPlan(1, 0, 0), CInvalidArgException);   // no such segment
    EXPECT_THROW(p.GetDirBeamPlan(0, 0, 40), CInvalidArgException);  // beyond the shoe table
    EXPECT_THROW(p.GetLengthBeamPlan(0, 0, 2), CInvalidArgException);  // no girder record
    EXPECT_THROW(p.GetXyBeamSttEnd(3, 0, 1, 0), CInvalidArgException);  // the last support starts no span
    EXPECT_THROW(p.GetLenBeamGirToShoeByInputOption(-1, 0, 1), CInvalidArgException);
    // A span holding more girder records than the support's table.
    p.GetSegData(0)->GetSpan(0)->MakeBeam(45, 4);
    EXPECT_THROW(p.GetLenBeamGirToShoeActByUpper(0, 42, 1, 0), CInvalidArgException);
}

#include <gtest/gtest.h>

#include <cmath>

#include "SlabFixture.h"
#include "model/BeamArrange.h"
#include "util/Rounding.h"

using namespace slab;

namespace {

// Three spans on the first tangent with a level profile: girders lie flat,
// so girder ends stand exactly their stored lengths beyond the shoes.
// Girder 0 at offset -1500 (plan y = 1500), girder 1 at +1500; both run
// along +x, their left normal is +y.
struct LevelBridge : SlabBridge {
    LevelBridge(double dShoe = 500, double ls = 500, double le = 500) : SlabBridge(kOnTangent, 3)
    {
        CLineInfoApp& set = *p.m_pLineInfoApp;
        set.RemoveAllVip();
        set.AddVip(0, kEl0);
        CString msg;
        EXPECT_TRUE(set.SetDataIp(msg)) << msg.GetString();
        SetGirders({{-1500}, {1500}}, dShoe, 1800, 600, ls, le);
    }
    CSpanData& Span(long n) { return *p.GetSegData(0)->GetSpan(n); }
    CDPointArray& List(long nSpan, long g) { return Span(nSpan).m_arrCrossBeam[g]; }
    // Moves girder g's shoes of span n along the girder.
    void ShiftShoes(long n, long g, double dx)
    {
        p.GetJijum(n)->m_xyShoe[1][g].x += dx;
        p.GetJijum(n + 1)->m_xyShoe[0][g].x += dx;
    }
};

void ExpectPoint(CDPoint got, CDPoint want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
}

double DegreeOf(double dy, double dx) { return std::atan2(dy, dx) * 180 / 3.14159265358979323846; }

}  // namespace

TEST(CrossBeam, DefaultArrangementBetweenTheShoes)
{
    LevelBridge b;
    CKorvaneApp& p = b.p;
    ASSERT_NEAR(p.GetLengthBeamPlan(0, 1, 0), 30000, 1e-9);
    // Girder 1 of span 1 lies 1000 further along: its cross beams stand
    // skewed to those of girder 0.
    b.ShiftShoes(1, 1, 1000);
    b.Span(2).m_nQtyCrossBeam = 4;
    b.p.GetJijum(2)->m_xyShoe[1][0].x -= 0.02;  // span 2, girder 0: Lp = 30000.02
    p.SetDataDefaultCrossBeamArrange(0, -1);

    const double want5[] = {500, 7250, 7250, 7250, 7250};
    const double skew = DegreeOf(3000, -1000);
    for (long g = 0; g < 2; ++g) {
        ASSERT_EQ(b.List(1, g).GetSize(), 5);
        for (long k = 0; k < 5; ++k) {
            EXPECT_NEAR(b.List(1, g).GetAt(k)->x, want5[k], 1e-9) << g << k;
            EXPECT_NEAR(b.List(1, g).GetAt(k)->y, g == 0 ? skew : 90, 1e-9) << g << k;
            EXPECT_NEAR(b.List(0, g).GetAt(k)->y, 90, 1e-9) << g << k;
        }
    }
    // Four cross beams: the rounded spacing, the remainder in the last.
    const double d = Round(29000.02 / 3, 2);
    const double want4[] = {500, d, d, 30000.02 - 1000 - 2 * d};
    ASSERT_EQ(b.List(2, 0).GetSize(), 4);
    for (long k = 0; k < 4; ++k)
        EXPECT_NEAR(b.List(2, 0).GetAt(k)->x, want4[k], 1e-9) << k;
    EXPECT_NEAR(want4[3], 9666.68, 1e-9);

    // One cross beam stands at the end shoe; none leaves the list empty; a
    // span of one girder has no angle pass.
    b.Span(0).m_nQtyCrossBeam = 1;
    b.Span(1).m_nQtyCrossBeam = 0;
    p.SetDataDefaultCrossBeamArrange(0, 0);
    p.SetDataDefaultCrossBeamArrange(0, 1);
    ASSERT_EQ(b.List(0, 0).GetSize(), 1);
    EXPECT_NEAR(b.List(0, 0).GetAt(0)->x, 29500, 1e-9);
    EXPECT_EQ(b.List(1, 0).GetSize(), 0);

    LevelBridge one;
    one.SetGirders({{0.0}}, 500, 1800, 600, 500, 500);
    one.ShiftShoes(0, 0, 300);
    one.p.SetDataDefaultCrossBeamArrange(0, 0);
    ASSERT_EQ(one.List(0, 0).GetSize(), 5);
    EXPECT_EQ(one.List(0, 0).GetAt(0)->y, 90);
    EXPECT_EQ(one.List(0, 1).GetSize(), 0);
}

TEST(CrossBeam, GirdersFollowTheStandardGirder)
{
    LevelBridge b;
    CKorvaneApp& p = b.p;
    b.ShiftShoes(1, 1, 1000);
    p.SetDataDefaultCrossBeamArrange(0, 1);
    CDPointArray& std0 = b.List(1, 0);
    // The standard girder's own spacings, square but one at 60 degrees.
    const double S[] = {500, 5000, 9000, 7000, 9999};
    for (long k = 0; k < 5; ++k)
        *std0.GetAt(k) = CDPoint(S[k], k == 2 ? 60 : 90);
    b.Span(1).m_nNumBeamStandard = 0;
    p.SetAdjustCrossBeamByStdGirder(0, 1);

    // The standard girder keeps its spacings but the last, cut to end at
    // its end shoe.
    for (long k = 0; k < 4; ++k)
        EXPECT_EQ(std0.GetAt(k)->x, S[k]) << k;
    EXPECT_NEAR(std0.GetAt(4)->x, 30000 - 21500 - 500, 1e-9);
    // Girder 1 starts 1000 further along; the 60-degree cross beam reaches
    // it 3000 / tan 60 back.
    const double back = 3000 / std::tan(ToRadian(60));
    const double run[] = {500 - 1000, 5500 - 1000, 14500 - 1000 - back, 21500 - 1000};
    const CDPointArray& list1 = b.List(1, 1);
    ASSERT_EQ(list1.GetSize(), 5);
    double prev = 0;
    for (long k = 0; k < 4; ++k) {
        EXPECT_NEAR(list1.GetAt(k)->x, std::fabs(run[k]) - prev, 1e-6) << k;
        prev = std::fabs(run[k]);
    }
    EXPECT_NEAR(list1.GetAt(4)->x, 30000 - prev - 500, 1e-6);
    // Angles from the new running sums: cross beam 2 of girder 1 now lies
    // where the 60-degree line meets it; the others stand square.
    // The first cross beam lies 500 before girder 1's start; the distance
    // counts unsigned, so girder 1 lists it 500 after its start.
    EXPECT_NEAR(std0.GetAt(0)->y, DegreeOf(3000, -1000), 1e-6);
    EXPECT_NEAR(std0.GetAt(1)->y, 90, 1e-6);
    EXPECT_NEAR(std0.GetAt(2)->y, 60, 1e-6);
    EXPECT_NEAR(std0.GetAt(4)->y, DegreeOf(3000, -1000), 1e-6);

    // A standard girder number without a girder leaves the span as it is.
    b.Span(1).m_nNumBeamStandard = 2;
    const double before = list1.GetAt(4)->x;
    p.SetAdjustCrossBeamByStdGirder(0, -1);
    EXPECT_EQ(list1.GetAt(4)->x, before);
}

TEST(CrossBeam, PscPanelsAndCrossBeamsFromTheGirderRecord)
{
    LevelBridge b(600, 400, 500);
    CKorvaneApp& p = b.p;
    CSegData& seg = *p.GetSegData(0);
    seg.m_dCrossDanbu[4][0] = 70;
    seg.m_dCrossDanbu[4][1] = 80;
    seg.m_dCrossDanbu[5][0] = 350;
    seg.m_dCrossDanbu[5][1] = 360;
    seg.m_dCrossMid[3] = 250;
    const double Ls = 1000, Ts = 500, Le = 1200, Te = 600, W = 300, H = 200, L1 = 150, wl = 600;
    for (long n = 0; n < 3; ++n) {
        for (long g = 0; g < 2; ++g) {
            CBeamData& r = *b.Span(n).GetBeamData(g);
            r.m_dLenDanbuStt = Ls;
            r.m_dLenTransitionStt = Ts;
            r.m_dLenDanbuEnd = Le;
            r.m_dLenTransitionEnd = Te;
            r.m_dWidthCrossBeam = W;
            r.m_dLenHunchCrossBeam = H;
            r.m_nQtyCrossBeam = 3;
            r.m_dDisCrossBeam[0] = 6000;
            r.m_dDisCrossBeam[1] = 8000;
            r.m_dDisCrossBeam[2] = 8000;
            r.m_pSectionMid->m_dL1 = L1;
            r.m_dLenBeam = 29700 + 100;  // plan end to end is 29700
        }
    }
    const CDPoint u(1, 0), v(0, 1);
    auto gS = [&](long n, long g) { return CDPoint(b.Sta(n) + 600 - 400, g ? -1500 : 1500); };
    auto gE = [&](long n, long g) { return CDPoint(b.Sta(n + 1) - 600 + 500, g ? -1500 : 1500); };
    const double K = Ls + Ts + Le + Te, beta = (29700 - K) / (29800 - K);
    auto lambda = [&](double Sk) { return Ls + Ts + beta * (Sk - Ls - Ts); };

    // On the axis.
    ExpectPoint(p.GetPointCrossOnBeamCenter(0, 1, 0, 0), gS(1, 0) + u * Ls, "centre 0");
    ExpectPoint(p.GetPointCrossOnBeamCenter(0, 1, 0, 2), gS(1, 0) + u * (lambda(14000) + W / 2), "centre 2");
    ExpectPoint(p.GetPointCrossOnBeamCenter(0, 1, 0, 4), gE(1, 0) - u * Le, "centre 4");
    ExpectPoint(p.GetPointCrossOnBeamCenter(0, 1, 0, 5), CDPoint(0, 0), "centre 5");

    // Web panels, both edges, with and without the haunch.
    for (BOOL bLeft : {TRUE, FALSE}) {
        const double sg = bLeft ? 1 : -1;
        const CDPoint side = v * (sg * wl / 2), step = v * (sg * L1);
        const CDPoint s0 = gS(1, 0) + u * Ls + side;
        ExpectPoint(p.GetPointCrossWebHunchPlan(0, 1, 0, 0, 1, bLeft, 0), s0, "panel 0 start");
        ExpectPoint(p.GetPointCrossWebHunchPlan(0, 1, 0, 0, 1, bLeft, 1), s0 + u * Ts - step, "panel 0 haunch");
        const CDPoint s2 = gS(1, 0) + u * (lambda(14000) + W / 2) + side;
        ExpectPoint(p.GetPointCrossWebHunchPlan(0, 1, 0, 2, 1, bLeft, 1), s2 + u * H - step, "panel 2 haunch");
        const CDPoint e1 = gS(1, 0) + u * (lambda(14000) - W / 2) + side;
        ExpectPoint(p.GetPointCrossWebHunchPlan(0, 1, 0, 1, 0, bLeft, 0), e1, "panel 1 end");
        ExpectPoint(p.GetPointCrossWebHunchPlan(0, 1, 0, 1, 0, bLeft, 1), e1 - u * H - step, "panel 1 end haunch");
        const CDPoint e3 = gE(1, 0) - u * Le + side;
        ExpectPoint(p.GetPointCrossWebHunchPlan(0, 1, 0, 3, 0, bLeft, 1), e3 - u * Te - step, "panel 3 end haunch");
        ExpectPoint(p.GetPointCrossWebHunchPlan(0, 1, 0, 4, 1, bLeft, 0), CDPoint(0, 0), "panel 4");
        // Girder ends, moved in at the segment's ends only.
        ExpectPoint(p.GetPointCrossWebSttEnd(0, 0, 0, 1, bLeft), gS(0, 0) + u * 70 + side, "segment start");
        ExpectPoint(p.GetPointCrossWebSttEnd(0, 1, 0, 1, bLeft), gS(1, 0) + side, "span start");
        ExpectPoint(p.GetPointCrossWebSttEnd(0, 2, 0, 0, bLeft), gE(2, 0) - u * 80 + side, "segment end");
    }

    // Interior cross beam 2 between the panels 1 and 2: on girder 0's right
    // edge and on girder 1's left edge.
    for (BOOL bAt : {TRUE, FALSE}) {
        const long g = bAt ? 0 : 1;
        const CDPoint side = v * ((bAt ? -1 : 1) * wl / 2);
        const CDPoint a = gS(1, g) + u * (lambda(14000) - W / 2) + side;
        const CDPoint c = gS(1, g) + u * (lambda(14000) + W / 2) + side;
        ExpectPoint(p.GetPointCrossBeamPlan(0, 1, 0, 2, -1, bAt), a, "interior -1");
        ExpectPoint(p.GetPointCrossBeamPlan(0, 1, 0, 2, 0, bAt), (a + c) * 0.5, "interior 0");
        ExpectPoint(p.GetPointCrossBeamPlan(0, 1, 0, 2, 1, bAt), c, "interior 1");
    }
    // End cross beams: the segment's own width at its ends, the mid width
    // at an interior support.
    struct End {
        long nSpan, nCross;
        double w;
        BOOL bStt;
    } ends[] = {{0, 0, 350, 1}, {1, 0, 250, 1}, {1, 4, 250, 0}, {2, 4, 360, 0}};
    for (const End& t : ends) {
        const CDPoint pe = p.GetPointCrossWebSttEnd(0, t.nSpan, 0, t.bStt, 0);
        const double s = t.bStt ? 1 : -1;
        ExpectPoint(p.GetPointCrossBeamPlan(0, t.nSpan, 0, t.nCross, 0, 1), pe + u * (s * t.w / 2), "end 0");
        ExpectPoint(p.GetPointCrossBeamPlan(0, t.nSpan, 0, t.nCross, -1, 1), t.bStt ? pe : pe - u * t.w, "end -1");
        ExpectPoint(p.GetPointCrossBeamPlan(0, t.nSpan, 0, t.nCross, 1, 1), t.bStt ? pe + u * t.w : pe, "end 1");
    }
    ExpectPoint(p.GetPointCrossBeamPlan(0, 1, 0, 5, 0, 1), CDPoint(0, 0), "no cross beam 5");

    // Faults that stay finite: no transition length, a girder without a
    // middle part, more cross beams than spacings.
    CBeamData& r = *b.Span(1).GetBeamData(0);
    r.m_dLenTransitionStt = 0;
    ExpectPoint(p.GetPointCrossWebHunchPlan(0, 1, 0, 0, 1, 1, 1), gS(1, 0) + u * Ls + v * (wl / 2 - L1),
                "zero transition");
    r.m_dLenBeam = Ls + Le + Te;
    ExpectPoint(p.GetPointCrossOnBeamCenter(0, 1, 0, 1), gS(1, 0) + u * (6000 + W / 2), "no middle part");
    r.m_nQtyCrossBeam = 9;
    ExpectPoint(p.GetPointCrossOnBeamCenter(0, 1, 0, 6), gE(1, 0) - u * Le, "spacing table end");
    ExpectPoint(p.GetPointCrossOnBeamCenter(0, 1, 0, 7), CDPoint(0, 0), "beyond the table");
}

TEST(CrossBeam, ListedCrossBeamsOfOtherGirders)
{
    LevelBridge b;
    CKorvaneApp& p = b.p;
    CSegData& seg = *p.GetSegData(0);
    seg.m_nTypeGirder = 2;  // PF
    seg.m_dCrossMid[3] = 400;
    b.Span(1).GetBeamData(0)->m_pSectionDanbu->m_dU3 = 600;
    CDPointArray& list = b.List(1, 0);
    list.RemoveAll();
    list.Add(CDPoint(2000, 90));
    list.Add(CDPoint(5000, 60));
    list.Add(CDPoint(3000, 0));

    const CDPoint gS(b.Sta(1), 1500);  // shoes 500 in, girder ends 500 beyond them
    const CDPoint d = Dir(60);
    ExpectPoint(p.GetAngleCrossBeam(0, 1, 0, 1), d, "angle");
    ExpectPoint(p.GetDirCrossBeam(0, 1, 0, 1), d, "direction");
    ExpectPoint(p.GetAngleCrossBeam(0, 1, 0, 3), CDPoint(0, 0), "beyond the list");
    ExpectPoint(p.GetAngleCrossBeam(0, 1, 0, -1), CDPoint(0, 0), "before the list");
    ExpectPoint(p.GetAngleCrossBeam(0, 1, 1, 0), CDPoint(0, 0), "empty list");

    // The line from the girder through its station meets the web faces:
    // girder 0's right face at y 1200, girder 1's left face at y -1200.
    for (long nPos : {-1L, 0L, 1L}) {
        const CDPoint P = gS + CDPoint(7000 + nPos * (400 / d.y) / 2, 0);
        ExpectPoint(p.GetPointCrossBeamPlan(0, 1, 0, 1, nPos, 1), P + d * (-300 / d.y), "at this girder");
        ExpectPoint(p.GetPointCrossBeamPlan(0, 1, 0, 1, nPos, 0), P + d * (-2700 / d.y), "at the next girder");
    }
    ExpectPoint(p.GetPointCrossBeamPlan(0, 1, 0, 2, 0, 1), CDPoint(0, 0), "along the girder");
    ExpectPoint(p.GetAngleCrossBeamReal(0, 1, 0, 1), d, "real angle");

    CDPoint atThis(-1, -1), atNext(-1, -1);
    const CDPoint base = p.GetAngleCrossBeamBase(0, 1, 0, 1, &atThis, &atNext);
    // Moved half the lower width (600) onto the girder axes.
    const CDPoint P = gS + CDPoint(7000, 0);
    ExpectPoint(atThis, P + d * (-300 / d.y) + CDPoint(0, 300), "axis point at this girder");
    ExpectPoint(atNext, P + d * (-2700 / d.y) - CDPoint(0, 300), "axis point at the next girder");
    ExpectPoint(base, (atThis - atNext).Unit(), "base angle");
    EXPECT_NEAR(atThis.y, 1500, 1e-6);
    EXPECT_NEAR(atNext.y, -1500, 1e-6);
    CDPoint keep(-1, -1);
    ExpectPoint(p.GetAngleCrossBeamBase(0, 1, 0, 5, &keep, NULL), CDPoint(0, 0), "unlisted");
    EXPECT_EQ(keep.x, -1);
    ExpectPoint(p.GetAngleCrossBeamBase(0, 1, 0, 1, NULL, NULL), base, "no pointers");
}

TEST(CrossBeam, SpansWithMoreGirdersThanLists)
{
    LevelBridge b;
    CKorvaneApp& p = b.p;
    // 45 girder records; only 40 girder positions have lists and shoes.
    b.Span(1).MakeBeam(45, 4);
    for (long g = 0; g < 45; ++g)
        b.Span(1).GetBeamData(g)->m_dLenGirderToShoeEnd = 500;
    p.SetDataDefaultCrossBeamArrange(0, 1);
    EXPECT_EQ(b.List(1, 39).GetSize(), 5);
    b.Span(1).m_nNumBeamStandard = 42;  // a girder without a list
    p.SetAdjustCrossBeamByStdGirder(0, 1);
    EXPECT_EQ(b.List(1, 39).GetSize(), 5);
    EXPECT_EQ(p.GetAngleCrossBeam(0, 1, 41, 0).x, 0);
    EXPECT_THROW(p.GetPointCrossOnBeamCenter(0, 1, 41, 0), CInvalidArgException);
    EXPECT_THROW(p.SetDataDefaultCrossBeamArrange(0, 3), CInvalidArgException);
    EXPECT_THROW(p.GetPointCrossBeamPlan(0, 1, 39, 0, 0, 0), CInvalidArgException);  // girder 40 has no shoes
}

#include <gtest/gtest.h>

#include "support/PlanePoints.h"

#include <cmath>

#include "SlabFixture.h"

using namespace slab;

namespace {

// Slab-end and blockout distances of every support: 500 and 600 to the slab
// end, 300 and 400 of blockout, heights 70 and 80 (side 0, side 1).
void SetEnds(CKorvaneApp& p)
{
    for (long j = 0; j < p.GetQtyJijum(); ++j) {
        CJijumData* pJ = p.GetJijum(j);
        pJ->m_dLenUgan[0] = 500;
        pJ->m_dLenUgan[1] = 600;
        pJ->m_dWidBlockOut[0] = 300;
        pJ->m_dWidBlockOut[1] = 400;
        pJ->m_dHeightBlockOut[0] = 70;
        pJ->m_dHeightBlockOut[1] = 80;
    }
}

// Alignment 1: a straight line from (50000, 2000) rising 2 %, stationed from
// 0 there.
CLineInfo* AddRisingLine(CKorvaneApp& p)
{
    CLineInfo* pLine = p.m_pLineInfoApp->AddLine();
    pLine->SetStationBp(0);
    CLineIpData ip;
    ip.m_xy = CDPoint(50000, 2000);
    pLine->AddIp(ip);
    ip.m_xy = CDPoint(350000, 8000);
    pLine->AddIp(ip);
    CString msg;
    EXPECT_TRUE(pLine->SetDataIp(msg)) << msg.GetString();
    return pLine;
}

}  // namespace

TEST(SlabPlan, SlabEndAndBlockoutOnTheBaseAlignment)
{
    for (double sta0 : {kOnTangent, kOnCurve}) {
        SlabBridge b(sta0, 3, 60);
        CKorvaneApp& p = b.p;
        SetEnds(p);
        EXPECT_DOUBLE_EQ(p.GetStaSlabBaseLine(1, 0), b.Sta(1) - 500);
        EXPECT_DOUBLE_EQ(p.GetStaSlabBaseLine(1, 1), b.Sta(1) + 600);
        EXPECT_DOUBLE_EQ(p.GetStaSlabBaseLineBySeg(0, TRUE), b.Sta(0) + 600);
        EXPECT_DOUBLE_EQ(p.GetStaSlabBaseLineBySeg(0, FALSE), b.Sta(3) - 500);
        // Along the base alignment itself the length is the station difference.
        EXPECT_NEAR(p.GetStaBlockoutBaseLine(1, 0), b.Sta(1) - 800, 1e-6);
        EXPECT_NEAR(p.GetStaBlockoutBaseLine(1, 1), b.Sta(1) + 1000, 1e-6);
        // The stored values, also on side 0 where the accessor negates them.
        EXPECT_EQ(p.GetWidBlockOutBySeg(0, FALSE), 300);
        EXPECT_EQ(p.GetWidBlockOutBySeg(0, TRUE), 400);
        EXPECT_EQ(p.GetHeightBlockOutBySeg(0, FALSE), 70);
        EXPECT_EQ(p.GetHeightBlockOutBySeg(0, TRUE), 80);

        // The support skew carried parallel to the slab end: on the curve the
        // tangent turns by the arc angle, so the relative angle shrinks by it.
        const double turn = sta0 == kOnCurve ? 600 / kR * 180 / 3.14159265358979323846 : 0;
        ExpectXy(p.GetAngSlabBaseLine(1, 1), Dir(60 - turn), 1e-9, "side 1");
        ExpectXy(p.GetAngSlabBaseLineBySeg(0, FALSE), Dir(60 + turn * 500 / 600), 1e-9, "end");
    }
}

TEST(SlabPlan, StationChoosesTheSupportSide)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    // Left edges: support j side s at -(6000 + 100 j + 10 s).
    for (long j = 0; j < 4; ++j)
        for (int s = 0; s < 2; ++s)
            p.GetJijum(j)->m_dDisSlabLeft[s] = -(6000 + 100.0 * j + 10 * s);
    struct {
        double sta;
        double left;
    } cases[] = {
        {b.Sta(0) - 1000, -6010}, {b.Sta(0), -6010},     {b.Sta(0) + 1, -6100},
        {b.Sta(1), -6100},        {b.Sta(1) + 1, -6200}, {b.Sta(3) + 5000, -6300},
    };
    for (auto& c : cases)
        EXPECT_EQ(p.GetDisSlabLeftAct(c.sta, CDPoint(0, 1)), c.left) << c.sta;
}

TEST(SlabPlan, SkewLineMeetsTheSlabEdges)
{
    struct {
        double sta0;
        double angle;
    } cases[] = {{kOnTangent, 90}, {kOnTangent, 60}, {kOnTangent, 115}, {kOnCurve, 90}, {kOnCurve, 70}};
    for (auto& c : cases) {
        SlabBridge b(c.sta0);
        CKorvaneApp& p = b.p;
        const double sta = b.Mid();
        const CDPoint vAng = Dir(c.angle);
        const CDPoint P = Point(sta);
        const CDPoint D = Tangent(sta).Rotate(vAng);
        CDPoint E[2];
        for (int left = 0; left < 2; ++left) {
            const double off = left ? kLeft : kRight;
            const double t = c.sta0 == kOnCurve ? MeetCurve(P, D, off) : MeetTangent(P, D, off);
            E[left] = P + D * t;
            const double staE = c.sta0 == kOnCurve ? StationOnCurve(E[left]) : E[left].x;
            EXPECT_NEAR(p.GetStaScMatchSlabEdge(sta, vAng, left), staE, 1e-6) << c.angle;
            ExpectXy(p.GetXySlabEdge(sta, vAng, left), E[left], 1e-6);
            EXPECT_NEAR(p.GetDisSlabAct(sta, vAng, left), -t, 0.0005 + 1e-9);
            EXPECT_EQ(p.GetDisSlabAct(sta, vAng, left), Round(p.GetDisSlabAct(sta, vAng, left), 3));
            EXPECT_NEAR(p.GetDisSlabVertical(sta, vAng, left), off, 1e-6);
            // The skew direction relative to the tangent at the edge point.
            const CDPoint rel = Tangent(staE).GetRelativeDirection(D);
            ExpectXy(p.GetAngScMatchSlabEdge(sta, vAng, left), rel, 1e-9);
        }
        EXPECT_EQ(p.GetDisSlabLeftAct(sta, vAng), p.GetDisSlabAct(sta, vAng, TRUE));
        EXPECT_EQ(p.GetDisSlabRightAct(sta, vAng), p.GetDisSlabAct(sta, vAng, FALSE));
        EXPECT_NEAR(p.GetWidSlabAct(sta, vAng), (E[1] - E[0]).GetLength(), 0.0005 + 1e-9);

        // dDist moves each edge inwards.
        const double tIn = c.sta0 == kOnCurve ? MeetCurve(P, D, kLeft + 1000) : MeetTangent(P, D, kLeft + 1000);
        const CDPoint in = P + D * tIn;
        EXPECT_NEAR(p.GetStaScMatchSlabEdge(sta, vAng, TRUE, 1000),
                    c.sta0 == kOnCurve ? StationOnCurve(in) : in.x, 1e-6);
        const double tInR = c.sta0 == kOnCurve ? MeetCurve(P, D, kRight - 700) : MeetTangent(P, D, kRight - 700);
        const CDPoint inR = P + D * tInR;
        EXPECT_NEAR(p.GetStaScMatchSlabEdge(sta, vAng, FALSE, 700),
                    c.sta0 == kOnCurve ? StationOnCurve(inR) : inR.x, 1e-6);
    }
}

TEST(SlabPlan, SlabCentreAlongSquareAndSupportSkew)
{
    SlabBridge b(kOnTangent, 3, 60);
    CKorvaneApp& p = b.p;
    const double sta = b.Mid() + 2000;  // nearest support 2
    EXPECT_EQ(p.GetDisSlabCenFrLineBase(sta, TRUE), -500);
    const double s = std::sin(ToRadian(60));
    EXPECT_NEAR(p.GetDisSlabCenFrLineBase(sta, FALSE), (Round(kLeft / s, 3) + Round(kRight / s, 3)) / 2, 1e-9);
}

TEST(SlabPlan, EdgesOnAnotherAlignment)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    EXPECT_FALSE(p.IsExtLine());
    EXPECT_FALSE(p.IsExtLineByJijum(2, 0));
    AddRisingLine(p);
    EXPECT_FALSE(p.IsExtLine(0));
    // A girder on alignment 1 is enough.
    p.GetJijum(0)->m_nQtyGirder[1] = 2;
    p.GetJijum(0)->m_nNumLine[1][1] = 1;
    EXPECT_TRUE(p.IsExtLine());
    EXPECT_TRUE(p.IsExtLine(0));
    EXPECT_FALSE(p.IsExtLineByJijum(0, 0));
    // Beyond the stored girder count it is not.
    p.GetJijum(0)->m_nQtyGirder[1] = 1;
    EXPECT_FALSE(p.IsExtLine());

    // The left edge of span 1 runs 4000 left of alignment 1.
    for (long j = 0; j < 4; ++j) {
        for (int s = 0; s < 2; ++s) {
            p.GetJijum(j)->m_nNumLineSlabLeft[s] = 1;
            p.GetJijum(j)->m_dDisSlabLeft[s] = -4000;
        }
    }
    EXPECT_EQ(p.GetLineSlab(2, 0, TRUE), p.m_pLineInfoApp->GetLine(1));
    EXPECT_EQ(p.GetLineSlab(2, 0, FALSE), p.m_pLineInfoApp->GetLine(0));
    EXPECT_TRUE(p.IsExtLineByJijum(2, 0));

    const double sta = b.Mid();
    const CDPoint u = CDPoint(300000, 6000).Unit();  // alignment 1's direction
    const CDPoint a0(50000, 2000);
    for (double angle : {90.0, 60.0}) {
        const CDPoint vAng = Dir(angle);
        // The skew line through (sta, 0) meets the line 4000 left of
        // alignment 1: a0 + 4000 n + s u with n its left normal.
        const CDPoint q = a0 + u.Rotate90() * 4000;
        CDPoint x;
        ASSERT_TRUE(GetXyMatchLineAndLine(CDPoint(sta, 0), vAng, q, u, &x));
        const double staOn1 = DotXy(x - q, u);
        EXPECT_NEAR(p.GetStaScMatchSlabEdge(sta, vAng, TRUE), staOn1, 1e-6) << angle;
        ExpectXy(p.GetXySlabEdge(sta, vAng, TRUE), x, 1e-6);
        EXPECT_NEAR(p.GetDisSlabLeftAct(sta, vAng), -(x - CDPoint(sta, 0)).GetLength(), 0.0005 + 1e-9);
        ExpectXy(p.GetAngScMatchSlabEdge(sta, vAng, TRUE), u.GetRelativeDirection(vAng), 1e-12);
        // The right edge still follows the base alignment, as a base station.
        const double tR = MeetTangent(CDPoint(sta, 0), vAng, kRight);
        EXPECT_NEAR(p.GetStaScMatchSlabEdge(sta, vAng, FALSE), sta + tR * vAng.x, 1e-6);
    }
    // A skew line parallel to alignment 1 never meets the edge.
    EXPECT_EQ(p.GetStaScMatchSlabEdge(sta, u, TRUE), 0);
    ExpectXy(p.GetAngScMatchSlabEdge(sta, u, TRUE), CDPoint(0, 1), 0);

    // An edge alignment that is not in the set is an error, not a crash.
    p.GetJijum(2)->m_nNumLineSlabLeft[0] = 7;
    EXPECT_EQ(p.GetLineSlab(2, 0, TRUE), nullptr);
    EXPECT_THROW(p.GetStaScMatchSlabEdge(sta, CDPoint(0, 1), TRUE), CInvalidArgException);
    p.m_nNumLineBase = 9;
    EXPECT_THROW(p.GetDisSlabRightAct(sta, CDPoint(0, 1)), CInvalidArgException);
}

TEST(SlabPlan, TargetLinesAtASkewSupport)
{
    SlabBridge b(kOnTangent, 3, 60);
    CKorvaneApp& p = b.p;
    SetEnds(p);
    const double cot = 1 / std::tan(ToRadian(60));
    // On the tangent a line at 60 degrees through station s reaches offset
    // off at s - off cot 60.
    auto at = [&](double s, double off) { return s - off * cot; };
    const double s1 = b.Sta(1);
    struct {
        long side, target;
        double sta;  // base station of the line
    } cases[] = {
        {1, TARGET_STT_JIJUM, s1},          {1, TARGET_STT_BLOCKOUT, s1 + 1000}, {1, TARGET_STT_SLABEND, s1 + 600},
        {0, TARGET_END_JIJUM, s1},          {0, TARGET_END_BLOCKOUT, s1 - 800},  {0, TARGET_END_SLABEND, s1 - 500},
        {1, TARGET_END_SLABEND, s1 + 600},  {0, TARGET_STT_BLOCKOUT, s1 - 800},
    };
    for (auto& c : cases) {
        for (BOOL bLeft : {TRUE, FALSE}) {
            const double off = bLeft ? kLeft : kRight;
            EXPECT_NEAR(p.GetStaScMatchSlabEdgeByTarget(1, c.side, c.target, bLeft), at(c.sta, off), 1e-6)
                << c.side << " " << c.target;
            ExpectXy(p.GetAngScMatchSlabEdgeByTarget(1, c.side, c.target, bLeft), Dir(60), 1e-12);
        }
        CDPoint four[4];
        p.GetXyPlanTarget(1, c.side, c.target, four);
        ExpectXy(four[0], CDPoint(at(c.sta, kLeft), -kLeft), 1e-6);
        ExpectXy(four[3], CDPoint(at(c.sta, kRight), -kRight), 1e-6);
        EXPECT_TRUE(IsSameXy(four[0], four[1]));
        EXPECT_TRUE(IsSameXy(four[2], four[3]));
    }
    for (long target : {3L, 7L, -1L}) {
        EXPECT_EQ(p.GetStaScMatchSlabEdgeByTarget(1, 1, target, TRUE), 0) << target;
        ExpectXy(p.GetAngScMatchSlabEdgeByTarget(1, 1, target, FALSE), CDPoint(0, 1), 0);
        CDPoint four[4];
        p.GetXyPlanTarget(1, 1, target, four);
        ExpectXy(four[0], CDPoint(0, -kLeft), 1e-9);
        ExpectXy(four[2], CDPoint(0, -kRight), 1e-9);
    }

    // By segment: targets 0 to 3 at the first support, side 1, the others at
    // the last support, side 0.
    CDPoint four[4], want[4];
    p.GetXyPlanTargetBySeg(0, TARGET_STT_SLABEND, four);
    p.GetXyPlanTarget(0, 1, TARGET_STT_SLABEND, want);
    ExpectXy(four[0], want[0], 0);
    p.GetXyPlanTargetBySeg(0, TARGET_END_BLOCKOUT, four);
    p.GetXyPlanTarget(3, 0, TARGET_END_BLOCKOUT, want);
    ExpectXy(four[3], want[3], 0);

    // Slab-end corners and stations.
    ExpectXy(p.GetXySlabLeftRight(3, 0, TRUE), CDPoint(at(b.Sta(3) - 500, kLeft), -kLeft), 1e-6);
    ExpectXy(p.GetXySlabLeftRight(0, 1, FALSE), CDPoint(at(b.Sta(0) + 600, kRight), -kRight), 1e-6);
    EXPECT_NEAR(p.GetStaSlabEdgeSlabLine(2, 1, TRUE), at(b.Sta(2) + 600, kLeft), 1e-6);
    EXPECT_NEAR(p.GetStaSlabEdgeSlabLineBySeg(0, FALSE, FALSE), at(b.Sta(3) - 500, kRight), 1e-6);
    EXPECT_NEAR(p.GetStaSlabEdgeSlabLineBySeg(0, TRUE, TRUE), at(b.Sta(0) + 600, kLeft), 1e-6);

    // Moves square to the slab-end chord: the chord runs at 60 degrees, so a
    // move of d goes d along (sin 60, -cos 60).
    const CDPoint L = p.GetXySlabLeftRight(1, 1, TRUE);
    const CDPoint R = p.GetXySlabLeftRight(1, 1, FALSE);
    ExpectXy(p.GetXyMoveStraightBySlabEdge(1, 1, TRUE, 100), L + CDPoint(std::sin(ToRadian(60)), -0.5) * 100, 1e-6);
    ExpectXy(p.GetXyMoveStraightBySlabEdge(1, 1, FALSE, -50), R - CDPoint(std::sin(ToRadian(60)), -0.5) * 50, 1e-6);

    // The slab end met by parallels of the base alignment and of a girder.
    EXPECT_NEAR(p.GetStaMatchSlabSttEndByBaseLine(1, 1, -2000), at(s1 + 600, -2000), 1e-6);
    EXPECT_NEAR(p.GetStaMatchSlabSttEndBySlabLine(1, 0, TRUE, 1500), at(s1 - 500, 1500), 1e-6);
    EXPECT_EQ(p.GetStaMatchSlabSttEndByBaseLine(1, 1, 9000), 0);  // beyond the chord
    p.GetJijum(1)->m_dDisGirderFrLine[1][3] = 1500;
    EXPECT_NEAR(p.GetStaMatchSlabSttEndByGirderLine(1, 1, 3, 100), at(s1 + 600, 1600), 1e-6);
    EXPECT_EQ(p.GetStaMatchSlabSttEndByGirderLine(1, 1, 40, 0), 0);
    EXPECT_EQ(p.GetStaMatchSlabSttEndByGirderLine(1, 1, -1, 0), 0);
}

TEST(SlabPlan, EqualSlabEndCorners)
{
    SlabBridge b(kOnTangent, 3, 60);
    CKorvaneApp& p = b.p;
    b.SetSlabEdges(0, 0);
    const CDPoint corner = p.GetXySlabLeftRight(1, 1, TRUE);
    ExpectXy(p.GetXyMoveStraightBySlabEdge(1, 1, TRUE, 250), corner, 0);
    EXPECT_EQ(p.GetStaMatchSlabSttEndByBaseLine(1, 1, 0), 0);
    EXPECT_EQ(p.GetStaMatchSlabSttEndBySlabLine(1, 1, FALSE, 0), 0);
    EXPECT_EQ(p.GetStaMatchSlabSttEndByGirderLine(1, 1, 0, 0), 0);
}

TEST(SlabPlan, MovedLinesCarriedParallelOnTheCurve)
{
    SlabBridge b(kOnCurve, 3, 70);
    CKorvaneApp& p = b.p;
    SetEnds(p);
    const double s1 = b.Sta(1);
    // The support line carried parallel: its absolute direction stays that
    // of the support.
    const CDPoint D = Tangent(s1).Rotate(Dir(70));
    for (double dMove : {0.0, 600.0, 2500.0}) {
        const CDPoint P = Point(s1 + dMove);
        const CDPoint E = P + D * MeetCurve(P, D, kLeft);
        EXPECT_NEAR(p.GetStaScMatchSlabEdgeByMove(1, 1, TRUE, dMove, TRUE), StationOnCurve(E), 1e-6) << dMove;
        ExpectXy(p.GetAngScMatchSlabEdgeByMove(1, 1, TRUE, dMove, TRUE),
                 Tangent(StationOnCurve(E)).GetRelativeDirection(D), 1e-9);
    }
    // Without bParallel the support's own skew is used at the moved station.
    const CDPoint Dm = Tangent(s1 + 2500).Rotate(Dir(70));
    const CDPoint Pm = Point(s1 + 2500);
    const CDPoint Em = Pm + Dm * MeetCurve(Pm, Dm, kRight);
    EXPECT_NEAR(p.GetStaScMatchSlabEdgeByMove(1, 1, FALSE, 2500, FALSE), StationOnCurve(Em), 1e-6);
}

TEST(SlabPlan, ExtensionDistanceAlongTheSupportLine)
{
    SlabBridge b(kOnTangent, 3, 60);
    CKorvaneApp& p = b.p;
    SetEnds(p);
    AddRisingLine(p);
    for (long j = 0; j < 4; ++j)
        for (int s = 0; s < 2; ++s) {
            p.GetJijum(j)->m_nNumLineSlabLeft[s] = 1;
            p.GetJijum(j)->m_dDisSlabLeft[s] = -4000;
        }
    const CDPoint u = CDPoint(300000, 6000).Unit();
    const CDPoint a0(50000, 2000);
    const double s1 = b.Sta(1);

    // Without an extension distance the base branch: the skew line through
    // the base station, carried parallel, met with the edge.
    const CDPoint q = a0 + u.Rotate90() * 4000;
    CDPoint x;
    ASSERT_TRUE(GetXyMatchLineAndLine(CDPoint(s1 + 600, 0), Dir(60), q, u, &x));
    EXPECT_NEAR(p.GetStaScMatchSlabEdgeByTarget(1, 1, TARGET_STT_SLABEND, TRUE), DotXy(x - q, u), 1e-6);

    // 1500 along the support line (to the right): its foot on alignment 1,
    // moved by the slab-end distance, then square to alignment 1.
    p.GetJijum(1)->m_dDisExtLineLeft = 1500;
    const CDPoint foot = CDPoint(s1, 0) - Dir(60) * 1500;
    const double staV = DotXy(foot - a0, u);
    EXPECT_NEAR(p.GetStaScMatchSlabEdgeByTarget(1, 1, TARGET_STT_SLABEND, TRUE), staV + 600, 1e-6);
    EXPECT_NEAR(p.GetStaScMatchSlabEdgeByTarget(1, 1, TARGET_STT_JIJUM, TRUE), staV, 1e-6);
    EXPECT_NEAR(p.GetStaScMatchSlabEdgeByMove(1, 1, TRUE, -300, FALSE), staV - 300, 1e-6);
    // Square to the straight alignment 1 either way.
    ExpectXy(p.GetAngScMatchSlabEdgeByTarget(1, 1, TARGET_STT_SLABEND, TRUE), CDPoint(0, 1), 1e-12);
    ExpectXy(p.GetAngScMatchSlabEdgeByTarget(1, 1, TARGET_STT_JIJUM, TRUE), CDPoint(0, 1), 0);
    CDPoint four[4];
    p.GetXyPlanTarget(1, 1, TARGET_STT_SLABEND, four);
    ExpectXy(four[0], a0 + u * (staV + 600) + u.Rotate90() * 4000, 1e-6);
}

// At a joint the two sides of a support may carry different slab edges: each
// side's lines meet that side's edges.
TEST(SlabPlan, JointSupportLinesMeetTheirOwnSide)
{
    SlabBridge b(kOnTangent, 3, 60);
    CKorvaneApp& p = b.p;
    CJijumData* pJ = p.GetJijum(1);
    pJ->m_nTypeJijum = 5;
    pJ->m_dDisSlabLeft[1] = -7000;
    pJ->m_dDisSlabRight[1] = 6000;
    const double s1 = b.Sta(1);
    const double cot = 1 / std::tan(ToRadian(60));
    CDPoint four[4];
    p.GetXyPlanTarget(1, 1, TARGET_STT_JIJUM, four);
    ExpectXy(four[0], CDPoint(s1 + 7000 * cot, 7000), 1e-6);
    ExpectXy(four[3], CDPoint(s1 - 6000 * cot, -6000), 1e-6);
    p.GetXyPlanTarget(1, 0, TARGET_END_JIJUM, four);
    ExpectXy(four[0], CDPoint(s1 + 6000 * cot, 6000), 1e-6);
    ExpectXy(four[3], CDPoint(s1 - 5000 * cot, -5000), 1e-6);
    // Every corner lies on the support line.
    p.GetXyPlanTarget(1, 1, TARGET_STT_JIJUM, four);
    for (const CDPoint& c : four)
        EXPECT_NEAR(CrossXy(Dir(60), c - CDPoint(s1, 0)), 0, 1e-6);
}

TEST(SlabPlan, PlanPointsAndTurns)
{
    SlabBridge b(kOnCurve, 3, 70);
    CKorvaneApp& p = b.p;
    const double sta = b.Mid() + 1000;
    const CDPoint D = Tangent(sta).Rotate(Dir(50));
    const CDPoint P = Point(sta);
    ExpectXy(p.GetXyDis(sta, -3000, Dir(50)), P + D * MeetCurve(P, D, -3000), 1e-6);
    const CDPoint Dj = Tangent(b.Sta(2)).Rotate(Dir(70));
    ExpectXy(p.GetXyDisOnJijum(2, 2500), Point(b.Sta(2)) + Dj * MeetCurve(Point(b.Sta(2)), Dj, 2500), 1e-6);
    // The nearest support's skew carried parallel: 70 degrees less the turn.
    ExpectXy(p.GetAngByOffsetWidth(sta), Dir(70 - (sta - b.Sta(2)) / kR * 180 / 3.14159265358979323846), 1e-9);

    const CDPoint chord = (Point(b.Sta(3)) - Point(b.Sta(0))).Unit();
    const CDPoint rot = p.GetXyDirRotateSkvByBridgeSttEndXy();
    ExpectXy(chord.Rotate(rot), CDPoint(1, 0), 1e-12);
    p.SetLenBridge(0);
    ExpectXy(p.GetXyDirRotateSkvByBridgeSttEndXy(), CDPoint(0, 0), 0);
}

TEST(SlabPlan, FilletBetweenTwoLines)
{
    CDPoint cen, t1, t2;
    const CDPoint c(10, 20);
    struct {
        CDPoint d1, d2;
        CDPoint cen, t1, t2;
    } cases[] = {
        {CDPoint(1, 0), CDPoint(0, 1), CDPoint(15, 25), CDPoint(15, 20), CDPoint(10, 25)},
        {CDPoint(0, 1), CDPoint(1, 0), CDPoint(15, 25), CDPoint(10, 25), CDPoint(15, 20)},
        {CDPoint(1, 0), CDPoint(0, -1), CDPoint(15, 15), CDPoint(15, 20), CDPoint(10, 15)},
        // 120 degrees between the legs: the centre 5 / sin 60 out along the
        // bisector, the touching points 5 / tan 60 from the corner.
        {CDPoint(1, 0), Dir(120), c + Dir(60) * (5 / std::sin(ToRadian(60))),
         CDPoint(10 + 5 / std::tan(ToRadian(60)), 20), c + Dir(120) * (5 / std::tan(ToRadian(60)))},
    };
    for (auto& k : cases) {
        EXPECT_EQ(CKorvaneData::GetXyTanOfArc(c, k.d1, k.d2, 5, cen, t1, t2), 1);
        ExpectXy(cen, k.cen, 1e-9, "centre");
        ExpectXy(t1, k.t1, 1e-9, "first");
        ExpectXy(t2, k.t2, 1e-9, "second");
    }
    // No radius, or legs in one direction: the corner three times.
    for (double r : {0.000005, 0.0})
        EXPECT_EQ(CKorvaneData::GetXyTanOfArc(c, CDPoint(1, 0), CDPoint(0, 1), r, cen, t1, t2), 0);
    ExpectXy(cen, c, 0);
    ExpectXy(t1, c, 0);
    ExpectXy(t2, c, 0);
    cen = t1 = t2 = CDPoint(-1, -1);
    EXPECT_EQ(CKorvaneData::GetXyTanOfArc(c, Dir(30), Dir(30), 5, cen, t1, t2), 0);
    ExpectXy(cen, c, 0);
    ExpectXy(t1, c, 0);
    ExpectXy(t2, c, 0);
}

#include <gtest/gtest.h>

#include <cmath>

#include "SlabFixture.h"

using namespace slab;

namespace {

const CDPoint kSq(0, 1);

// The barrier on the left and the median are level.
void LevelBarrierAndMedian(CKorvaneApp& p)
{
    p.SetLevelHDan(0, 0, TRUE);
    p.SetLevelHDan(0, 2, TRUE);
}

}  // namespace

TEST(SlabLevel, LevelWidthsBesideTheBaseAlignment)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    LevelBarrierAndMedian(p);
    const double sta = b.Mid();
    // Left: the barrier and the 750 of the median left of the base.
    EXPECT_NEAR(p.GetDisSlabLeftLevelAct(sta, kSq), 1200, 1e-9);
    EXPECT_NEAR(p.GetDisSlabRightLevelAct(sta, kSq), 250, 1e-9);
    // Along a 60 degree line the part of the median is measured on the line,
    // the element wholly left of it by its nominal width.
    const double s = std::sin(ToRadian(60));
    EXPECT_NEAR(p.GetDisSlabLeftLevelAct(sta, Dir(60)), 450 + 750 / s, 0.002);
    EXPECT_NEAR(p.GetDisSlabRightLevelAct(sta, Dir(60)), 250 / s, 1e-9);
    // Without level elements.
    p.SetLevelHDan(0, 0, FALSE);
    p.SetLevelHDan(0, 2, FALSE);
    EXPECT_EQ(p.GetDisSlabLeftLevelAct(sta, kSq), 0);
    EXPECT_EQ(p.GetDisSlabRightLevelAct(sta, kSq), 0);
}

TEST(SlabLevel, SlabWhollyOnOneSide)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    LevelBarrierAndMedian(p);
    const double sta = b.Mid();
    b.SetSlabEdges(1000, 12000);
    EXPECT_EQ(p.GetDisSlabLeftLevelAct(sta, kSq), 0);
    EXPECT_NEAR(p.GetDisSlabRightLevelAct(sta, kSq), 1450, 1e-9);
    EXPECT_NEAR(p.GetDisSlabRightLevelAct(sta, Dir(60)), 1450 / std::sin(ToRadian(60)), 1e-9);

    // Ending 1000 left of the base alignment: the gap is level as far as the
    // project's left level distance reaches, or wholly.
    b.SetSlabEdges(-12000, -1000);
    EXPECT_EQ(p.GetDisSlabRightLevelAct(sta, kSq), 0);
    struct {
        BOOL bToEdge;
        double dLevelLeft;
        double want;
    } cases[] = {{FALSE, 0, 1450}, {FALSE, -5, 1450}, {FALSE, 400, 1850}, {FALSE, 2000, 2450}, {TRUE, 0, 2450}};
    for (auto& c : cases) {
        p.SetLevelFrRoadCenterToEdge(0, c.bToEdge);
        p.m_dDisLevelLeft = c.dLevelLeft;
        EXPECT_NEAR(p.GetDisSlabLeftLevelAct(sta, kSq), c.want, 1e-9) << c.bToEdge << " " << c.dLevelLeft;
    }
}

TEST(SlabLevel, LevelLeftAtASupportReadsTheLevelFlags)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    // Slopes stored per element, the alignment's crossfall not used: a zero
    // slope counts as level for the section, the stored flag for the support.
    p.SetApplyLineSlope(0, FALSE);
    const double slopes[] = {0, -0.02, -0.02, -0.03, 0};
    for (long i = 0; i < 5; ++i)
        p.SetSlopeHDan(0, i, slopes[i]);
    p.SetLevelHDan(0, 2, TRUE);
    const double sta = b.Mid();
    EXPECT_NEAR(p.GetDisSlabLeftLevelAct(sta, kSq), 450, 1e-9);
    EXPECT_NEAR(p.GetDisLevelLeft(1, 0, sta), 750, 1e-9);
    EXPECT_NEAR(p.GetDisLevelLeft(1, 1, sta), 750, 1e-9);  // the side is not used

    // At a skew support the left edge is measured along the support line,
    // the widths square: the whole median lies within it.
    SlabBridge k(kOnTangent, 3, 60);
    LevelBarrierAndMedian(k.p);
    EXPECT_NEAR(k.p.GetDisLevelLeft(2, 0, k.Mid()), 1450, 1e-9);
    k.SetSlabEdges(1000, 12000);
    EXPECT_EQ(k.p.GetDisLevelLeft(2, 0, k.Mid()), 0);
}

TEST(SlabLevel, LevelWidthToAPointAtTheSlabEnd)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    LevelBarrierAndMedian(p);
    for (long j = 0; j < 4; ++j)
        p.GetJijum(j)->m_dLenUgan[1] = 600;
    // Nodes at the slab end: -6000 -5550 -750 (0) 250 4550 5000.
    struct {
        double dOff, want;
    } cases[] = {{0, 0}, {100, 100}, {-300, 300}, {3000, 250}, {-5800, 1000}, {-7000, 1200}, {9000, 250}};
    for (auto& c : cases)
        EXPECT_NEAR(p.GetDisLevelActShoe(1, 1, c.dOff), c.want, 1e-9) << c.dOff;
    p.SetLevelHDan(0, 3, TRUE);
    EXPECT_NEAR(p.GetDisLevelActShoe(1, 1, 3000), 3000, 1e-9);
    EXPECT_NEAR(p.GetDisLevelActShoe(1, 1, 4800), 4550, 1e-9);
    p.SetLevelHDan(0, 3, FALSE);

    // A slab wholly right: a point between the base and the slab is level
    // unless the deck is level from the road centre; the gap counts up to
    // the project's right level distance.
    b.SetSlabEdges(1000, 12000);
    struct {
        BOOL bToEdge;
        double dLevelRight, dOff, want;
    } right[] = {
        {FALSE, 0, 500, 500},      {TRUE, 0, 500, 0},        {FALSE, 0, 7000, 1200},
        {FALSE, 400, 7000, 1600}, {FALSE, 2000, 7000, 2200}, {TRUE, 400, 7000, 2200},
    };
    for (auto& c : right) {
        p.SetLevelFrRoadCenterToEdge(0, c.bToEdge);
        p.m_dDisLevelRight = c.dLevelRight;
        EXPECT_NEAR(p.GetDisLevelActShoe(1, 1, c.dOff), c.want, 1e-9) << c.bToEdge << " " << c.dLevelRight;
    }
    // Wholly left, the same with the left level distance.
    b.SetSlabEdges(-12000, -1000);
    struct {
        BOOL bToEdge;
        double dLevelLeft, dOff, want;
    } left[] = {
        {FALSE, 0, -500, 500},     {TRUE, 0, -500, 0},         {FALSE, 0, -6000, 250},
        {FALSE, 400, -6000, 650}, {FALSE, 2000, -6000, 1250}, {TRUE, 400, -6000, 1250},
    };
    for (auto& c : left) {
        p.SetLevelFrRoadCenterToEdge(0, c.bToEdge);
        p.m_dDisLevelLeft = c.dLevelLeft;
        EXPECT_NEAR(p.GetDisLevelActShoe(1, 1, c.dOff), c.want, 1e-9) << c.bToEdge << " " << c.dLevelLeft;
    }
}

/*
 * Checks the default deck layout of segment 0: the element widths and types chosen for a slab
 * width, the barrier record made for each element, the type texts and the rail lines. A test
 * builds its own SlabBridge, sets the slab edges and the rail flag, then calls
 * SetDataDefaultHDanSlab and reads the result back. Edges and flag must be in place before that
 * call, and SetDataDefaultHDanRail comes after it because it works on the finished elements and
 * their records.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "SlabFixture.h"
#include "model/GuardWall.h"

using namespace slab;

namespace {

std::vector<double> Widths(CKorvaneApp& p)
{
    std::vector<double> w;
    for (long i = 0; i < p.GetQtyHDan(0); ++i)
        w.push_back(p.GetLenHDan(0, i));
    return w;
}

std::vector<long> Types(CKorvaneApp& p)
{
    std::vector<long> t;
    for (long i = 0; i < p.GetQtyHDan(0); ++i)
        t.push_back(p.GetTypeHDan(0, i));
    return t;
}

// The barrier records carry their element's data and the default profile of
// its type and side.
void ExpectRecords(CKorvaneApp& p, double dThickPave)
{
    // A failed assert returns from this helper only, so the calling test carries on; inside it
    // they stop the loop before a null record is read.
    const long n = p.GetQtyHDan(0);
    ASSERT_EQ(p.GetQtyGuardWall(0), n);
    const double half = p.GetWidSlabAct(p.GetStaBridgeMid(0), CDPoint(0, 1)) / 2;
    double before = 0;
    for (long i = 0; i < n; ++i) {
        const CGuardWall* pWall = p.GetGuardWallByHDan(0, i);
        ASSERT_NE(pWall, nullptr);
        EXPECT_EQ(pWall->m_nType, p.GetTypeHDan(0, i)) << i;
        EXPECT_EQ(pWall->m_nNumberHDan, i);
        EXPECT_EQ(pWall->m_bRail, p.IsRailDesign());
        // An element is left while its own left edge lies short of the middle. With half = 3950
        // and widths 450, 3500, 3500, 450 the running sum is 0, 450, 3950, 7450, so elements 2 and
        // 3 are right: an edge exactly on the middle does not count as left.
        EXPECT_EQ(pWall->m_bLeftGuardFence, half > before ? TRUE : FALSE) << i;
        EXPECT_EQ(pWall->m_dWidthHDan, p.GetLenHDan(0, i));
        CGuardWall want;
        want.m_nType = pWall->m_nType;
        want.m_bRail = pWall->m_bRail;
        want.m_bLeftGuardFence = pWall->m_bLeftGuardFence;
        want.m_nNumberHDan = i;
        want.m_dWidthHDan = pWall->m_dWidthHDan;
        want.SetDataDefaultGuardWall(dThickPave);
        // Both arrays must list the fields in the same order, since a failure is reported by index
        // only: 5 is m_dH1 and 8 is m_dD.
        const double got[] = {pWall->m_dW1, pWall->m_dW2, pWall->m_dW3, pWall->m_dW4, pWall->m_dW5,
                              pWall->m_dH1, pWall->m_dH2, pWall->m_dH3, pWall->m_dD};
        const double exp[] = {want.m_dW1, want.m_dW2, want.m_dW3, want.m_dW4, want.m_dW5,
                              want.m_dH1, want.m_dH2, want.m_dH3, want.m_dD};
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(got[k], exp[k]) << i << " field " << k;
        before += p.GetLenHDan(0, i);
    }
}

}  // namespace

TEST(HDanDefault, TypeTextsWithTheSide)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    p.SetTypeHDan(0, 0, 1);
    p.SetTypeHDan(0, 4, 1);
    EXPECT_EQ(p.GetStringTypeHDan(0, 0, 1), "방호벽(좌)");
    EXPECT_EQ(p.GetStringTypeHDan(0, 4, 1), "방호벽(우)");
    EXPECT_EQ(p.GetStringTypeHDan(0, 4, 0), "방호벽");
    p.SetTypeHDan(0, 2, 42);
    EXPECT_EQ(p.GetStringTypeHDan(0, 2, 1), "(좌)");

    // The side mark is cut off but not compared with the element: element 2 counts as left, yet
    // the right-hand text still gives type 1.
    p.SetTypeHDanByString(0, 2, 1, "방호벽(우)");
    EXPECT_EQ(p.GetTypeHDan(0, 2), 1);
    p.SetTypeHDanByString(0, 2, 1, "중분대1/2(좌)");
    EXPECT_EQ(p.GetTypeHDan(0, 2), 3);
    p.SetTypeHDanByString(0, 2, 0, "보도");
    EXPECT_EQ(p.GetTypeHDan(0, 2), 4);
    // Without the side flag a side mark is part of the name.
    p.SetTypeHDanByString(0, 2, 0, "방호벽(좌)");
    EXPECT_EQ(p.GetTypeHDan(0, 2), -1);
    p.SetTypeHDanByString(0, 2, 1, "난간");
    EXPECT_EQ(p.GetTypeHDan(0, 2), -1);
}

// Every text that GetStringTypeHDan gives with the side reads back as its
// type, on road and railway decks.
TEST(HDanDefault, TypeTextsReadBack)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    for (BOOL bRail : {FALSE, TRUE}) {
        p.m_bRailDesign = bRail;
        for (long i : {0L, 4L}) {
            for (long t = 0; t < 10; ++t) {
                p.SetTypeHDan(0, i, t);
                const CString s = p.GetStringTypeHDan(0, i, 1);
                // A value outside 0 to 9, so the check below passes only if the text has set the
                // type again.
                p.SetTypeHDan(0, i, -5);
                p.SetTypeHDanByString(0, i, 1, s);
                EXPECT_EQ(p.GetTypeHDan(0, i), t) << bRail << " " << i << " " << t;
            }
        }
    }
}

TEST(HDanDefault, RoadLayoutsByWidth)
{
    // The rows lie on both sides of the two width limits: 7900 gives four elements and 7901 five,
    // 15259 gives five and 15260 nine. The roadways share what the fixed elements leave: (7901 - 2
    // * 450 - 610) / 2 = 3195.5.
    struct {
        double half;  // slab edges at -half and width - half
        double width;
        std::vector<double> widths;
        std::vector<long> types;
    } cases[] = {
        {3950, 7900, {450, 3500, 3500, 450}, {1, 0, 0, 1}},
        {3950, 7901, {450, 3195.5, 610, 3195.5, 450}, {1, 0, 2, 0, 1}},
        {5000, 15259, {450, (14359 - 610) / 2.0, 610, (14359 - 610) / 2.0, 450}, {1, 0, 2, 0, 1}},
        {5000, 15260, {450, 2000, 180, 4695, 610, 4695, 180, 2000, 450}, {1, 4, 5, 0, 2, 0, 5, 4, 1}},
    };
    for (auto& c : cases) {
        SlabBridge b;
        CKorvaneApp& p = b.p;
        b.SetSlabEdges(-c.half, c.width - c.half);
        // Left from an earlier layout.
        p.SetHDanVariableLen(0, 3, TRUE);
        p.SetLevelHDan(0, 1, TRUE);
        p.SetApplyLineSlope(0, FALSE);
        p.SetDataDefaultHDanSlab(0);
        EXPECT_EQ(Widths(p), c.widths) << c.width;
        EXPECT_EQ(Types(p), c.types) << c.width;
        EXPECT_EQ(b.HDan().m_dThickSlab, 250);
        EXPECT_EQ(p.GetThickPave(0), 80);
        EXPECT_TRUE(p.IsApplyLineSlope(0));
        EXPECT_EQ(p.GetQtyHDanVariableLen(0), 0) << c.width;  // slab edges on the base alignment
        double left = -c.half;
        for (long i = 0; i < p.GetQtyHDan(0); ++i) {
            EXPECT_FALSE(b.HDan().m_bLevelHDan[i]);
            // The left edge alone decides the slope. In the 7901 row element 2 runs from -304.5 to
            // 305.5 and falls left, although its middle is at 0.5.
            EXPECT_EQ(p.GetSlopeHDan(0, i), left < 0 ? kFallLeft : kFallRight) << c.width << " " << i;
            left += c.widths[i];
        }
        ExpectRecords(p, 80);
    }
}

TEST(HDanDefault, RoadVariableElementsWhereTheEdgesLeaveTheBase)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    b.SetSlabEdges(-5000, 10260);  // nine elements: roadways 3 and 5
    // A number other than 0 takes that slab edge off the base alignment, and the roadway on its
    // side becomes variable. Each later call must also drop the flags of the one before, or the
    // counts would grow.
    p.GetJijum(0)->m_nNumLineSlabLeft[1] = 1;
    p.SetDataDefaultHDanSlab(0);
    EXPECT_EQ(p.GetQtyHDanVariableLen(0), 1);
    EXPECT_TRUE(p.IsVariableLenHDan(0, 3));
    p.GetJijum(0)->m_nNumLineSlabLeft[1] = 0;
    p.GetJijum(0)->m_nNumLineSlabRight[1] = 2;
    p.SetDataDefaultHDanSlab(0);
    EXPECT_EQ(p.GetQtyHDanVariableLen(0), 1);
    EXPECT_TRUE(p.IsVariableLenHDan(0, 5));
    p.GetJijum(0)->m_nNumLineSlabLeft[1] = 1;
    b.SetSlabEdges(-3950, 3950);  // four elements: roadways 1 and 2
    p.SetDataDefaultHDanSlab(0);
    EXPECT_TRUE(p.IsVariableLenHDan(0, 1));
    EXPECT_TRUE(p.IsVariableLenHDan(0, 2));
    EXPECT_EQ(p.GetQtyHDanVariableLen(0), 2);
}

TEST(HDanDefault, RailLayoutsByWidth)
{
    // A track bed needs 3400 between the two 1000 edges. At 5000 the remaining 3000 holds no track
    // and is split into 1500 and 1500; at 5400 one track fits exactly and its plain neighbours
    // stay in the layout with width 0.
    struct {
        double width;
        std::vector<double> widths;
        std::vector<long> types;
    } cases[] = {
        {9000, {1000, 100, 3400, 3400, 100, 1000}, {7, 0, 6, 6, 0, 7}},
        {5000, {1000, 1500, 1500, 1000}, {7, 0, 0, 7}},
        {5400, {1000, 0, 3400, 0, 1000}, {7, 0, 6, 0, 7}},
    };
    for (auto& c : cases) {
        SlabBridge b;
        CKorvaneApp& p = b.p;
        p.m_bRailDesign = TRUE;
        b.SetSlabEdges(-c.width / 2, c.width / 2);
        p.SetDataDefaultHDanSlab(0);
        EXPECT_EQ(Widths(p), c.widths) << c.width;
        EXPECT_EQ(Types(p), c.types) << c.width;
        EXPECT_EQ(p.GetThickPave(0), 0);
        EXPECT_EQ(b.HDan().m_dThickSlab, 250);
        EXPECT_EQ(p.GetHeightDosangUnderTie(0), 300);
        EXPECT_EQ(p.GetSlopeDosang(0), 1.8);
        EXPECT_EQ(p.GetHeightRail(0), 145.6917);
        EXPECT_EQ(b.HDan().m_dReservedHDan8, 30);
        EXPECT_TRUE(p.IsApplyLineSlope(0));
        EXPECT_EQ(p.GetQtyHDanVariableLen(0), 0);
        ExpectRecords(p, 0);
    }
}

// A slab wide enough for more tracks than a layout holds: 30 elements, the
// two plain ones taking up the rest, and nothing written past the tables.
TEST(HDanDefault, RailLayoutOfAVeryWideSlab)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    p.m_bRailDesign = TRUE;
    b.SetSlabEdges(-60000, 60000);
    p.SetLevelHDan(0, 0, TRUE);
    p.SetDataDefaultHDanSlab(0);
    ASSERT_EQ(p.GetQtyHDan(0), 30);
    const std::vector<double> w = Widths(p);
    EXPECT_EQ(w[0], 1000);
    // Two edges and two plain elements leave 26 of the 30 places for tracks: (118000 - 26 * 3400)
    // / 2 = 14800. By width alone 34 tracks would fit.
    EXPECT_EQ(w[1], 14800);
    EXPECT_EQ(w[28], 14800);
    EXPECT_EQ(w[29], 1000);
    EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0.0), 120000);
    EXPECT_EQ(b.HDan().m_bLevelHDan[0], TRUE);
    for (long i = 1; i < 30; ++i)
        EXPECT_EQ(b.HDan().m_bLevelHDan[i], FALSE) << i;
    EXPECT_EQ(p.GetSlopeHDan(0, 0), 0);  // level
    EXPECT_EQ(p.GetQtyGuardWall(0), 30);
}

TEST(HDanDefault, RailLinesOnTheTrackBeds)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    p.m_bRailDesign = TRUE;
    b.SetSlabEdges(-4500, 4500);
    p.SetDataDefaultHDanSlab(0);
    p.SetRailLineNumber(0, 0, 5);
    p.SetQtyRailNode(0, 7);
    p.SetDataDefaultHDanRail(0);
    EXPECT_EQ(p.GetQtyRailNode(0), 2);
    EXPECT_EQ(p.GetNumRailLine(0, 0), 0);
    EXPECT_EQ(p.GetNumRailLine(0, 1), 0);
    // The beds run from -3400 to 0 and from 0 to 3400, so each line lies in the middle of its bed.
    EXPECT_NEAR(p.GetLenRailByLine(0, 0), -1700, 1e-9);
    EXPECT_NEAR(p.GetLenRailByLine(0, 1), 1700, 1e-9);

    // Only elements with a record count.
    p.MakeGuardWall(0, 3);
    // The track beds are elements 2 and 3, and with three records only element 2 still has one.
    p.SetDataDefaultHDanRail(0);
    EXPECT_EQ(p.GetQtyRailNode(0), 1);
}

TEST(HDanDefault, SegmentWithoutALayoutRecordIsLeftAlone)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    CSegData* pSeg = p.GetSegData(0);
    CHDanData* pHDan = pSeg->m_pHDanData;
    pSeg->m_pHDanData = nullptr;
    p.SetDataDefaultHDanSlab(0);
    p.SetDataDefaultHDanRail(0);
    pSeg->m_pHDanData = pHDan;
    EXPECT_EQ(p.GetQtyHDan(0), 5);
    EXPECT_EQ(p.GetQtyGuardWall(0), 0);
}

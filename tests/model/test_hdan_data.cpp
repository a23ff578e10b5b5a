/*
 * Checks the CHDanData record, which holds a list of CGuardWall records and fixed tables of 30
 * rows, through its archive block, assignment, type names and table counts. FillDistinct and Block
 * describe the format independently of the class, and the tests compare StoreObject and LoadObject
 * with them for versions 0 to 3. The nested CGuardWall blocks are taken from StoreObject, so their
 * own layout is not checked here.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/GuardWall.h"
#include "model/HDanData.h"
#include "model/ObjArray.h"
#include "support/Bytes.h"
#include "RecordTest.h"

namespace {

// Reals end in .5 and whole numbers start at 1000, so a value found in the wrong place can be
// traced to its field. Flags get such numbers too, which shows that they are archived as full
// integers and not reduced to 0 or 1.
void FillDistinct(CHDanData& h)
{
    double v = 1;
    auto d = [&]() { return v++ + 0.5; };
    long n = 1000;
    auto l = [&]() { return n++; };
    MakeObjArray<CGuardWall>(2, h.m_arrGuardWall);
    static_cast<CGuardWall*>(h.m_arrGuardWall[1])->m_nType = 6;
    h.m_dThickPave = d();
    h.m_dThickSlab = d();
    h.m_dReservedHDan1 = d();
    h.m_dWidthBesideFlange = d();
    for (double* p : {&h.m_dReservedHDan3, &h.m_dReservedHDan4, &h.m_dReservedHDan5, &h.m_dReservedHDan6,
                      &h.m_dReservedHDan7})
        *p = d();
    for (int k = 0; k < 30; ++k) {
        h.m_dLenRailByLine[k] = d();
        h.m_nNumRailLine[k] = l();
    }
    h.m_bLevelFrRoadCenterToEdge = l();
    h.m_bLevelSlabLower = l();
    h.m_nQtyRailNode = l();
    for (double* p : {&h.m_dDisBaseElevation, &h.m_dDisBaseElevationRL, &h.m_dHeightRail,
                      &h.m_dHeightDosangUnderTie, &h.m_dSlopeDosang, &h.m_dReservedHDan8})
        *p = d();
    h.m_nReservedHDan1 = l();
    h.m_nReservedHDan2 = l();
    h.m_bApplyLineSlope = l();
    for (double* p : {&h.m_dReservedHDan9, &h.m_dReservedHDan10, &h.m_dReservedHDan11, &h.m_dReservedHDan12})
        *p = d();
    h.m_nReservedHDan3 = l();
    h.m_nReservedHDan4 = l();
    for (double& x : h.m_dReservedHDan13)
        x = d();
    // By now the counter stands at 1038, far more than the 30 rows. The archive must keep such a
    // count unchanged and still write just the 30 rows.
    h.m_nQtyHDan = l();
    for (int i = 0; i < 30; ++i) {
        h.m_dLengthHDan[i] = d();
        h.m_bLevelHDan[i] = l();
        h.m_dSlopeHDan[i] = d();
        h.m_nTypeHDan[i] = l();
        h.m_bVariableLenHDan[i] = l();
    }
    h.m_nQtyHDanRoad = l();
    for (int i = 0; i < 30; ++i) {
        h.m_dLengthHDanRoad[i] = d();
        h.m_bLevelHDanRoad[i] = l();
        h.m_dSlopeHDanRoad[i] = d();
        h.m_nTypeHDanRoad[i] = l();
    }
}

Bytes Block(CHDanData& h, int version)
{
    ByteBuilder b;
    // The outer version covers only the fields of this record. Each nested record starts with a
    // version of its own, which stays the current one even when an old outer block is built.
    b.i32(version).i32(h.m_arrGuardWall.GetSize());
    for (INT_PTR i = 0; i < h.m_arrGuardWall.GetSize(); ++i)
        b.raw(StoreObject(*static_cast<CGuardWall*>(h.m_arrGuardWall[i])));
    b.f64(h.m_dThickPave).f64(h.m_dThickSlab);
    // Versions 1 and 2 each insert a field in the middle of the block, here and after
    // m_bLevelFrRoadCenterToEdge, so a wrong version check shifts what follows.
    if (version >= 1)
        b.f64(h.m_dWidthBesideFlange);
    b.f64(h.m_dReservedHDan1).f64(h.m_dReservedHDan3).f64(h.m_dReservedHDan4).f64(h.m_dReservedHDan5);
    b.f64(h.m_dReservedHDan6).f64(h.m_dReservedHDan7);
    for (int k = 0; k < 30; ++k)
        b.f64(h.m_dLenRailByLine[k]).i32(h.m_nNumRailLine[k]);
    b.i32(h.m_bLevelFrRoadCenterToEdge);
    if (version >= 2)
        b.i32(h.m_bLevelSlabLower);
    b.i32(h.m_nQtyRailNode);
    b.f64(h.m_dDisBaseElevation).f64(h.m_dDisBaseElevationRL).f64(h.m_dHeightRail);
    b.f64(h.m_dHeightDosangUnderTie).f64(h.m_dSlopeDosang);
    b.i32(h.m_nReservedHDan1).i32(h.m_nReservedHDan2).i32(h.m_bApplyLineSlope);
    b.f64(h.m_dReservedHDan9).f64(h.m_dReservedHDan10).f64(h.m_dReservedHDan11).f64(h.m_dReservedHDan12);
    b.i32(h.m_nReservedHDan3).i32(h.m_nReservedHDan4);
    for (double x : h.m_dReservedHDan13)
        b.f64(x);
    b.i32(h.m_nQtyHDan).i32(h.m_nQtyHDanRoad);
    // Both tables share one loop: row i of the first is followed directly by row i of the road
    // table. The road table has no variable-length flag, so its rows are 4 bytes shorter.
    for (int i = 0; i < 30; ++i) {
        b.f64(h.m_dLengthHDan[i]).i32(h.m_bLevelHDan[i]).f64(h.m_dSlopeHDan[i]).i32(h.m_nTypeHDan[i]);
        b.i32(h.m_bVariableLenHDan[i]).f64(h.m_dLengthHDanRoad[i]).i32(h.m_bLevelHDanRoad[i]);
        b.f64(h.m_dSlopeHDanRoad[i]).i32(h.m_nTypeHDanRoad[i]);
    }
    // Added last and therefore at the end, although FillDistinct sets it along with the rail and
    // track bed heights.
    if (version >= 3)
        b.f64(h.m_dReservedHDan8);
    return b;
}

}  // namespace

TEST(HDanData, NewRecordIsZeroButForTheLineSlope)
{
    CHDanData h;
    EXPECT_EQ(h.m_bApplyLineSlope, 1);
    EXPECT_EQ(h.m_arrGuardWall.GetSize(), 0);
    CHDanData zero;
    // Clears the one default that is not zero, so that the scan below can expect nothing but zero
    // bytes after the version.
    zero.m_bApplyLineSlope = 0;
    Bytes all = StoreObject(zero);
    // Only the version and the line-slope flag are not zero.
    EXPECT_EQ(all[0], 3);
    size_t nonZero = 0;
    // Starts behind the 4 bytes of the version, whose lowest byte comes first and was checked
    // above.
    for (size_t i = 4; i < all.size(); ++i)
        nonZero += all[i] != 0;
    EXPECT_EQ(nonZero, 0u);
    EXPECT_EQ(all.size(), Block(h, 3).size());
    // With an empty list, version 0 gives the shortest block. It is 20 bytes shorter than version
    // 3: two reals and one flag.
    EXPECT_EQ(Block(h, 0).size(), CHDanData::nMinArchiveBytes);
}

TEST(HDanData, BlockOrderGatesAndRoundTrip)
{
    CHDanData src;
    FillDistinct(src);
    ExpectBlockRoundTrip(src, Block(src, 3));

    struct {
        int version;
        bool widthRead, levelRead, reserved8Read;
    } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false}, {3, true, true, true}};
    for (const auto& c : cases) {
        CHDanData h;
        // FillDistinct gives positive values and a new record holds 0, so a negative number that
        // survives loading means the field was not touched.
        h.m_dWidthBesideFlange = -1;
        h.m_bLevelSlabLower = -2;
        h.m_dReservedHDan8 = -3;
        EXPECT_EQ(LoadObject(h, Block(src, c.version)), 0u) << c.version;
        EXPECT_EQ(h.m_dWidthBesideFlange, c.widthRead ? src.m_dWidthBesideFlange : -1) << c.version;
        EXPECT_EQ(h.m_bLevelSlabLower, c.levelRead ? src.m_bLevelSlabLower : -2) << c.version;
        EXPECT_EQ(h.m_dReservedHDan8, c.reserved8Read ? src.m_dReservedHDan8 : -3) << c.version;
        // The last road row lies behind the fields added in versions 1 and 2, so it matches only
        // if the reader skipped or read both correctly.
        EXPECT_EQ(h.m_nTypeHDanRoad[29], src.m_nTypeHDanRoad[29]) << c.version;
    }
}

TEST(HDanData, TruncatedAndHostileBlocksRaise)
{
    CHDanData src;
    FillDistinct(src);
    ExpectCutsRaise<CHDanData>(Block(src, 3), 7);
    CHDanData h;
    // Even the smallest CGuardWall block takes 528 bytes, so 100000 of them would need 52.8
    // million. The 3000 bytes present let the count be refused before a record is made.
    Bytes hostile = ByteBuilder().i32(3).i32(100000).zeros(3000);
    EXPECT_THROW(LoadObject(h, hostile), CArchiveException);
    EXPECT_EQ(h.m_arrGuardWall.GetSize(), 0);
}

TEST(HDanData, AssignmentCopiesEverythingAndResizesTheRecords)
{
    CHDanData src;
    FillDistinct(src);
    CHDanData h;
    // Five records in the target against two in the source: the surplus has to go, or the stored
    // count and bytes would differ.
    MakeObjArray<CGuardWall>(5, h.m_arrGuardWall);
    h = src;
    EXPECT_EQ(h.m_arrGuardWall.GetSize(), 2);
    EXPECT_EQ(StoreObject(h), StoreObject(src));

    CHDanData empty;
    h = empty;
    EXPECT_EQ(h.m_arrGuardWall.GetSize(), 0);
    EXPECT_EQ(StoreObject(h), StoreObject(empty));
}

TEST(HDanData, ElementTypeNames)
{
    const char* road[] = {"차도",     "방호벽",       "중분대",     "중분대1/2", "보도",
                          "보차도 경계석", "방음벽 기초", "흙막이벽", "난간기초",  "다이크"};
    const char* rail[] = {"없음",     "연석",     "자갈막이(철근)", "자갈막이(무근)", "교측보도", "직결식도상",
                          "자갈도상", "연석+보도", "통신구",         "통신구+보도",    "다이크"};
    // The ten codes 0 to 9 convert both ways for road. The rail list has an eleventh name that can
    // be read by code but not found by name.
    for (long t = 0; t < 10; ++t) {
        EXPECT_EQ(CHDanData::GetNameTypeHDan(t, FALSE), road[t]);
        EXPECT_EQ(CHDanData::GetTypeHDanByName(road[t], FALSE), t);
    }
    for (long t = 0; t < 11; ++t)
        EXPECT_EQ(CHDanData::GetNameTypeHDan(t, TRUE), rail[t]);
    EXPECT_EQ(CHDanData::GetNameTypeHDan(10, FALSE), "");
    EXPECT_EQ(CHDanData::GetNameTypeHDan(11, TRUE), "");
    EXPECT_EQ(CHDanData::GetNameTypeHDan(-1, FALSE), "");

    EXPECT_EQ(CHDanData::GetTypeHDanByName("다이크", TRUE), -1);  // code 10 is not searched
    EXPECT_EQ(CHDanData::GetTypeHDanByName("통신구+보도", TRUE), 9);
    EXPECT_EQ(CHDanData::GetTypeHDanByName("교측보도", TRUE), 4);
    // The search stays within the list chosen by the flag, so a rail name is unknown on the road
    // side and gives -1.
    EXPECT_EQ(CHDanData::GetTypeHDanByName("교측보도", FALSE), -1);
    EXPECT_EQ(CHDanData::GetTypeHDanByName("", FALSE), -1);

    // The barrier record names the rail footway differently.
    CGuardWall g;
    g.m_nType = 4;
    g.m_bRail = TRUE;
    EXPECT_EQ(g.GetStringNameGuardWall(), "보도");
}

TEST(HDanData, CountsAsLoopBoundsStayInsideTheArrays)
{
    CHDanData h;
    // The three counts share the limit of 30. Values above it are cut to 30 and negative ones
    // become 0, so a loop over the tables cannot leave them.
    struct {
        long stored, used;
    } cases[] = {{0, 0}, {12, 12}, {30, 30}, {31, 30}, {INT_MAX, 30}, {-4, 0}};
    for (const auto& c : cases) {
        h.m_nQtyHDan = h.m_nQtyHDanRoad = h.m_nQtyRailNode = c.stored;
        EXPECT_EQ(h.GetQtyHDanInTable(), c.used);
        EXPECT_EQ(h.GetQtyHDanRoadInTable(), c.used);
        EXPECT_EQ(h.GetQtyRailNodeInTable(), c.used);
        CHDanData loaded;
        LoadObject(loaded, StoreObject(h));
        EXPECT_EQ(loaded.m_nQtyHDan, c.stored);  // the stored value is kept
    }
}

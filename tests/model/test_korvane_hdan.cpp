/*
 * Exercises the application object's access to a segment's deck cross-section: the table of
 * elements with width, slope and type, the rail and road tables beside it, and the list of guard
 * wall records. The fixture builds one segment, its helpers fill the element table or the record
 * list, and the tests then change the layout through the setters and compare what the getters or
 * the raw fields give back. The element count and the record list are sized separately, which
 * several cases rely on. The closing test stands apart from the fixture: it puts the same
 * questions to a bridge whose record is deleted and to one with a default record, and expects
 * equal answers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SlabFixture.h"
#include "model/GuardWall.h"
#include "model/HDanData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "support/Bytes.h"

namespace {

struct Deck : ::testing::Test {
    // Segment 0 is the one segment here, so segment index 1 is a missing one in these tests. The
    // framework builds a new fixture for each test, so no layout carries over.
    void SetUp() override { p.MakeSegData(1); }

    void SetWidths(std::vector<double> widths)
    {
        // Slope and type follow from the position, so an element can be recognised after it moves:
        // the third one gets slope -0.03 and type 3.
        p.SetQtyHDan(0, static_cast<long>(widths.size()));
        for (size_t i = 0; i < widths.size(); ++i) {
            p.SetLengthHDan(0, static_cast<long>(i), widths[i]);
            p.SetSlopeHDan(0, static_cast<long>(i), -0.01 * static_cast<double>(i + 1));
            p.SetTypeHDan(0, static_cast<long>(i), static_cast<long>(i + 1));
        }
    }
    std::vector<double> Widths()
    {
        // Reads as far as the stored count, so comparing the result checks the count and the
        // widths together.
        std::vector<double> w;
        for (long i = 0; i < p.GetQtyHDan(0); ++i)
            w.push_back(p.GetLenHDan(0, i));
        return w;
    }
    // Records of the given type codes, road or rail.
    void SetRecords(std::vector<long> types, BOOL bRail)
    {
        // Sizes the record list but not the element count; a test that needs a count sets it with
        // SetQtyHDan. The rail flag is the same for the whole list, and it decides how a type code
        // is read.
        p.MakeGuardWall(0, static_cast<long>(types.size()));
        for (size_t i = 0; i < types.size(); ++i) {
            CGuardWall* pGW = p.GetGuardWallByHDan(0, static_cast<long>(i));
            pGW->m_nType = types[i];
            pGW->m_bRail = bRail;
        }
    }
    // Direct access to the stored record, past the setters and their limits. It dereferences the
    // pointer, so the segment must still have its record.
    CHDanData& HDan() { return *p.GetSegData(0)->m_pHDanData; }

    CKorvaneApp p;
};

}  // namespace

TEST_F(Deck, PlainAccessorsReachTheLayoutRecord)
{
    // The two base elevations get different values, so a setter writing into the other one's field
    // would show.
    p.SetDisBaseElevation(0, 1.5);
    p.SetDisBaseElevationRL(0, 2.5);
    p.SetLengthRailByLine(0, 3, -750);
    p.SetHeightRail(0, 172);
    p.SetQtyRailNode(0, 4);
    p.SetRailLineNumber(0, 2, 7);
    p.SetSlopeDosang(0, 0.5);
    p.SetHeightDosang(0, 300);
    p.SetLevelFrRoadCenterToEdge(0, 1);
    p.SetApplyLineSlope(0, 0);
    p.SetHDanVariableLen(0, 1, 1);
    p.SetLevelHDan(0, 2, 1);
    EXPECT_EQ(HDan().m_dDisBaseElevation, 1.5);
    EXPECT_EQ(p.GetDisBaseElevationRL(0), 2.5);
    EXPECT_EQ(p.GetLenRailByLine(0, 3), -750);
    EXPECT_EQ(HDan().m_dLenRailByLine[3], -750);
    EXPECT_EQ(p.GetHeightRail(0), 172);
    EXPECT_EQ(p.GetQtyRailNode(0), 4);
    EXPECT_EQ(p.GetNumRailLine(0, 2), 7);
    EXPECT_EQ(p.GetSlopeDosang(0), 0.5);
    EXPECT_EQ(p.GetHeightDosangUnderTie(0), 300);
    EXPECT_EQ(p.IsLevelFrRoadCenterToEdge(0), 1);
    EXPECT_EQ(p.IsApplyLineSlope(0), 0);
    EXPECT_EQ(p.IsVariableLenHDan(0, 1), 1);
    EXPECT_EQ(HDan().m_bLevelHDan[2], 1);

    // The road elements have a count and tables of their own, separate from those behind
    // SetQtyHDan and SetLengthHDan.
    p.SetQtyHDanRoad(0, 2);
    p.SetLengthHDanRoad(0, 1, 3500);
    p.SetLevelHDanRoad(0, 1, 1);
    p.SetSlopeHDanRoad(0, 1, 0.02);
    p.SetTypeHDanRoad(0, 1, 4);
    EXPECT_EQ(HDan().m_nQtyHDanRoad, 2);
    EXPECT_EQ(HDan().m_dLengthHDanRoad[1], 3500);
    EXPECT_EQ(HDan().m_bLevelHDanRoad[1], 1);
    EXPECT_EQ(HDan().m_dSlopeHDanRoad[1], 0.02);
    EXPECT_EQ(HDan().m_nTypeHDanRoad[1], 4);

    HDan().m_dThickPave = 80;
    EXPECT_EQ(p.GetThickPave(0), 80);
}

TEST_F(Deck, IndexesOutsideTheTablesNeitherReadNorWrite)
{
    // The tables hold 30 entries, so 29 is the last valid index and 30 the first one past the end.
    // Such a write is dropped and such a read gives 0.
    p.SetLengthHDan(0, 30, 5);
    p.SetLengthHDan(0, -1, 5);
    p.SetLengthRailByLine(0, 30, 5);
    p.SetTypeHDanRoad(0, 99, 5);
    EXPECT_EQ(p.GetLenHDan(0, 30), 0);
    EXPECT_EQ(p.GetNumRailLine(0, -3), 0);
    EXPECT_EQ(p.IsLevelHDanApplyLineSlope(0, 31), 0);
    // A count above the table is clamped when set and when used.
    p.SetQtyHDan(0, 45);
    EXPECT_EQ(p.GetQtyHDan(0), 30);
    HDan().m_nQtyHDan = 1000;  // as a hostile archive could leave it
    for (long i = 0; i < 30; ++i)
        HDan().m_bVariableLenHDan[i] = 1;
    // The direct write above skipped the setter's clamp, so the counting loop has to apply the
    // limit itself: 30 flags are set and 30 are counted, despite the stored 1000.
    EXPECT_EQ(p.GetQtyHDanVariableLen(0), 30);
    EXPECT_EQ(p.GetQtyHDanTotalGuardFence(0), 0);
    // A wrong segment index throws, unlike a wrong element index, which is ignored or answered
    // with 0.
    EXPECT_THROW(p.GetQtyHDan(1), CInvalidArgException);  // no such segment
}

TEST_F(Deck, LevelFollowsTheFlagOrTheSlope)
{
    SetWidths({1000, 2000});
    // The two elements are set up as opposites: element 0 has the flag but a slope of -0.01,
    // element 1 has no flag but a slope of 0. With line slope applied the flag decides, without it
    // a zero slope does, so both answers flip.
    p.SetLevelHDan(0, 0, 1);
    p.SetSlopeHDan(0, 1, 0);
    p.SetApplyLineSlope(0, 1);
    EXPECT_EQ(p.IsLevelHDanApplyLineSlope(0, 0), 1);
    EXPECT_EQ(p.IsLevelHDanApplyLineSlope(0, 1), 0);
    p.SetApplyLineSlope(0, 0);
    EXPECT_EQ(p.IsLevelHDanApplyLineSlope(0, 0), 0);  // slope -0.01
    EXPECT_EQ(p.IsLevelHDanApplyLineSlope(0, 1), 1);
}

TEST_F(Deck, SplitAndMergeAnElement)
{
    SetWidths({3000, 4000, 3000});
    HDan().m_bVariableLenHDan[2] = 1;
    // A count above the present one splits the given element: 4000 becomes 2000 and 2000, the new
    // half takes slope -0.02 and type 2 from its source, and the old third element moves up to
    // index 3.
    p.SetHDanRoad(0, 4, 1);
    EXPECT_EQ(Widths(), (std::vector<double>{3000, 2000, 2000, 3000}));
    EXPECT_EQ(p.GetSlopeHDan(0, 2), -0.02);
    EXPECT_EQ(p.GetTypeHDan(0, 2), 2);
    EXPECT_EQ(p.GetTypeHDan(0, 3), 3);
    EXPECT_EQ(HDan().m_bVariableLenHDan[2], 1);  // flags are not moved

    // A count below the present one merges the element with the one after it: 2000 + 2000 = 4000.
    // The later elements move down and the freed entry at index 3 is zeroed.
    p.SetHDanRoad(0, 3, 1);
    EXPECT_EQ(Widths(), (std::vector<double>{3000, 4000, 3000}));
    EXPECT_EQ(p.GetTypeHDan(0, 2), 3);
    EXPECT_EQ(p.GetLenHDan(0, 3), 0);
    EXPECT_EQ(p.GetLenHDan(0, 29), 0);

    // Splitting the first element, whatever the count difference.
    p.SetHDanRoad(0, 9, 0);
    // The count is stored as asked, yet a single split is made: 3000 gives 1500 and 1500, and the
    // other two widths move up by one place.
    EXPECT_EQ(p.GetQtyHDan(0), 9);
    EXPECT_EQ(p.GetLenHDan(0, 0), 1500);
    EXPECT_EQ(p.GetLenHDan(0, 1), 1500);
    EXPECT_EQ(p.GetLenHDan(0, 2), 4000);
    EXPECT_EQ(p.GetLenHDan(0, 3), 3000);
}

TEST_F(Deck, MergeAtTheEndsAndOfTheOnlyElement)
{
    SetWidths({3000, 4000});
    // The last element has no successor, so it is merged into the one before it: 3000 + 4000 =
    // 7000, with the slope and type of element 0 kept.
    p.SetHDanRoad(0, 1, 1);
    EXPECT_EQ(Widths(), (std::vector<double>{7000}));
    EXPECT_EQ(p.GetSlopeHDan(0, 0), -0.01);
    EXPECT_EQ(p.GetTypeHDan(0, 0), 1);

    p.SetHDanRoad(0, 0, 0);  // the only element: just the count
    EXPECT_EQ(p.GetQtyHDan(0), 0);
    // The width stays in the table although the count is now 0.
    EXPECT_EQ(p.GetLenHDan(0, 0), 7000);

    SetWidths({1000, 2000, 3000});
    // Merging the first element takes in its successor: 1000 + 2000 = 3000, next to the untouched
    // 3000.
    p.SetHDanRoad(0, 2, 0);
    EXPECT_EQ(Widths(), (std::vector<double>{3000, 3000}));

    // Nothing happens for an element outside the count.
    SetWidths({1000, 2000});
    // With two elements, 2 is the first index outside the count. The requested count of 3 is not
    // stored either.
    p.SetHDanRoad(0, 3, 2);
    p.SetHDanRoad(0, 3, -1);
    EXPECT_EQ(Widths(), (std::vector<double>{1000, 2000}));
}

TEST_F(Deck, SplittingAFullLayoutIsRefused)
{
    std::vector<double> full(30);
    for (size_t i = 0; i < 30; ++i)
        full[i] = 100.0 * static_cast<double>(i + 1);
    SetWidths(full);
    // All 30 entries are in use, so a split at the end or in the middle has no room for the new
    // half, and count and widths stay as they were.
    p.SetHDanRoad(0, 31, 29);
    p.SetHDanRoad(0, 31, 5);
    EXPECT_EQ(Widths(), full);
    p.SetHDanRoad(0, 29, 29);  // merging the last one still works
    EXPECT_EQ(p.GetQtyHDan(0), 29);
    EXPECT_EQ(p.GetLenHDan(0, 28), 2900 + 3000);
}

TEST_F(Deck, RecordsByKindOverTheWholeList)
{
    // Road: 1 guard fence, 2 central wall, 4 footway, 5 footway block, 6 sound-proof.
    SetRecords({1, 4, 0, 4, 2, 6, 1, 5}, FALSE);
    // Two elements against eight records: lookups and counts by kind still reach records past the
    // element count.
    p.SetQtyHDan(0, 2);
    EXPECT_EQ(p.GetQtyGuardWall(0), 8);
    EXPECT_EQ(p.GetGuardWallByHDan(0, 8), nullptr);
    EXPECT_EQ(p.GetGuardWallByHDan(0, -1), nullptr);
    // The index counts within the kind, in list order: footways 0 and 1 are records 1 and 3, and
    // asking for a third gives null.
    EXPECT_EQ(p.GetGuardWallRoadFootway(0, 0), p.GetGuardWallByHDan(0, 1));
    EXPECT_EQ(p.GetGuardWallRoadFootway(0, 1), p.GetGuardWallByHDan(0, 3));
    EXPECT_EQ(p.GetGuardWallRoadFootway(0, 2), nullptr);
    EXPECT_EQ(p.GetQtyHDanRoadFootway(0), 2);
    EXPECT_EQ(p.GetQtyHDanRoadFootwayBlock(0), 1);
    EXPECT_EQ(p.GetGuardWallRoadFootwayBlock(0, 0), p.GetGuardWallByHDan(0, 7));
    EXPECT_EQ(p.GetQtyHDanRoadSoundProof(0), 1);
    EXPECT_EQ(p.GetGuardWallRoadSoundProof(0, 0), p.GetGuardWallByHDan(0, 5));
    EXPECT_EQ(p.GetQtyHDanRoadGuardFence(0), 2);
    EXPECT_EQ(p.GetQtyHDanRoadCentralWallFull(0), 1);
    // Code 4 is a footway for rail as well, but these records are not rail, so none is counted.
    EXPECT_EQ(p.GetQtyHDanRailFootway(0), 0);
    // Codes 1 and 2 are numbered together in list order: records 0, 4 and 6 become indexes 0, 1
    // and 2.
    EXPECT_EQ(p.GetGuardWallRoadGuardFenceAndCentralWall(0, 1), p.GetGuardWallByHDan(0, 4));
    EXPECT_EQ(p.GetGuardWallRoadGuardFenceAndCentralWall(0, 2), p.GetGuardWallByHDan(0, 6));
    // Only the total guard fence count stops at the elements in use: of the
    // first two, one is neither a roadway nor a footway; of all eight, five.
    EXPECT_EQ(p.GetQtyHDanTotalGuardFence(0), 1);
    p.SetQtyHDan(0, 8);
    // Codes 1, 2, 6, 1 and 5 count; the 0 and the two 4s do not.
    EXPECT_EQ(p.GetQtyHDanTotalGuardFence(0), 5);
}

TEST_F(Deck, RailRecordsByKind)
{
    // Rail: 1 kerb, 2 and 3 ballast retainers, 4 footway, 5 and 6 track beds,
    // 7 kerb with footway, 8 duct, 9 duct with footway.
    SetRecords({5, 1, 2, 3, 4, 6, 7, 8, 9, 1}, TRUE);
    EXPECT_EQ(p.GetQtyHDanRailGuardFence(0), 2);
    EXPECT_EQ(p.GetGuardWallRailGuardFence(0, 1), p.GetGuardWallByHDan(0, 9));
    EXPECT_EQ(p.GetGuardWallRailDetectGravel(0, 0), p.GetGuardWallByHDan(0, 2));
    EXPECT_EQ(p.GetGuardWallRailDetectGravel2(0, 0), p.GetGuardWallByHDan(0, 3));
    EXPECT_EQ(p.GetGuardWallRailFootway(0, 0), p.GetGuardWallByHDan(0, 4));
    EXPECT_EQ(p.GetGuardWallRailFootwayBlock(0, 0), p.GetGuardWallByHDan(0, 6));
    EXPECT_EQ(p.GetGuardWallRailHole(0, 0), p.GetGuardWallByHDan(0, 7));
    EXPECT_EQ(p.GetGuardWallRailHoleFootway(0, 0), p.GetGuardWallByHDan(0, 8));
    EXPECT_EQ(p.GetQtyHDanRailDosangVer(0), 1);
    EXPECT_EQ(p.GetQtyHDanRailDosangGravel(0), 1);
    EXPECT_EQ(p.GetQtyHDanRailDetectGravel(0) + p.GetQtyHDanRailDetectGravel2(0), 2);
    EXPECT_EQ(p.GetQtyHDanRailFootway(0) + p.GetQtyHDanRailFootwayBlock(0), 2);
    EXPECT_EQ(p.GetQtyHDanRailHole(0) + p.GetQtyHDanRailHoleFootway(0), 2);
    // Two records have code 1, but their rail flag keeps them out of the road guard fences.
    EXPECT_EQ(p.GetQtyHDanRoadGuardFence(0), 0);
    // The dike predicate has no rail test: a rail code 9 counts too.
    EXPECT_EQ(p.GetQtyHDanRoadRailDike(0), 1);
    EXPECT_EQ(p.GetGuardWallRoadRailDike(0, 0), p.GetGuardWallByHDan(0, 8));
    EXPECT_EQ(p.GetQtyHDanRoadHandRail(0), 0);
    EXPECT_EQ(p.GetGuardWallRoadHandRail(0, 0), nullptr);
    EXPECT_EQ(p.GetGuardWallRoadRetainingWall(0, 0), nullptr);
    EXPECT_EQ(p.GetQtyHDanRoadRetainingWall(0), 0);
    EXPECT_EQ(p.GetQtyHDanRoadCentralWallHalf(0), 0);

    // MakeGuardWall resizes the list and leaves the count.
    p.SetQtyHDan(0, 3);
    p.MakeGuardWall(0, 2);
    EXPECT_EQ(p.GetQtyGuardWall(0), 2);
    EXPECT_EQ(p.GetQtyHDan(0), 3);
}

// A host may delete a segment's cross-section record and leave NULL: every
// member then answers as for a record without elements, and writers leave
// the segment alone.
TEST(HDanMissing, ASegmentWithoutItsRecordReadsAsAnEmptyOne)
{
    slab::SlabBridge missing, empty;
    CSegData* pSeg = missing.p.GetSegData(0);
    delete pSeg->m_pHDanData;
    pSeg->m_pHDanData = nullptr;
    *empty.p.GetSegData(0)->m_pHDanData = CHDanData();

    const double sta = missing.Mid();
    const CDPoint skew = slab::Dir(70);
    // Each probe turns its result into a list of numbers, so strings, points and counts can be
    // compared by one loop. A NaN would fail the comparison, since it does not equal itself.
    typedef std::function<std::vector<double>(CKorvaneApp&)> Probe;
    const struct {
        const char* name;
        Probe probe;
    } cases[] = {
        {"GetStringTypeHDan",
         [](CKorvaneApp& p) {
             const CString s = p.GetStringTypeHDan(0, 1, 1);
             return std::vector<double>(s.GetString(), s.GetString() + s.GetLength());
         }},
        {"GetXySlabUpperAct square and skew",
         [&](CKorvaneApp& p) {
             std::vector<double> v;
             for (const CDPoint& a : {CDPoint(0, 1), skew}) {
                 CDPoint nodes[CKorvaneData::nMaxSlabNode];
                 p.GetXySlabUpperAct(sta, a, nodes);
                 for (const CDPoint& n : nodes)
                     v.insert(v.end(), {n.x, n.y});
             }
             return v;
         }},
        {"GetQtyHDanAct", [&](CKorvaneApp& p) { return std::vector<double>{double(p.GetQtyHDanAct(sta))}; }},
        {"GetLenHDanAct", [&](CKorvaneApp& p) { return std::vector<double>{p.GetLenHDanAct(sta, skew, 0)}; }},
        {"GetSlopeHDanByStation",
         [&](CKorvaneApp& p) { return std::vector<double>{p.GetSlopeHDanByStation(sta, 0, -1)}; }},
        {"IsLeftHDan", [](CKorvaneApp& p) { return std::vector<double>{double(p.IsLeftHDan(0, 0))}; }},
        {"GetNumHdanVariableLenAutoLeft",
         [](CKorvaneApp& p) { return std::vector<double>{double(p.GetNumHdanVariableLenAutoLeft(0))}; }},
        {"GetMatchPavePoint",
         [&](CKorvaneApp& p) {
             const CDPoint at = p.GetMatchPavePoint(sta, CDPoint(100, 20000), 0);
             return std::vector<double>{at.x, at.y};
         }},
        {"GetLenRailByLineByCenLine",
         [&](CKorvaneApp& p) { return std::vector<double>{p.GetLenRailByLineByCenLine(sta, skew, 0)}; }},
        {"GetXySlabCantDanbuJDan",
         [](CKorvaneApp& p) {
             CDPointArray arr;
             p.GetXySlabCantDanbuJDan(0, TRUE, TRUE, arr);
             std::vector<double> v;
             // The number of points shows in the length of the list, so a differing count fails as
             // well as a differing coordinate.
             for (int i = 0; i < static_cast<int>(arr.GetSize()); ++i)
                 v.insert(v.end(), {arr.GetAt(i)->x, arr.GetAt(i)->y});
             return v;
         }},
        {"GetGuardWallTotalLength",
         [](CKorvaneApp& p) { return std::vector<double>{double(p.GetGuardWallTotalLength(nullptr, 0, 0))}; }},
        {"GetDisSlabLeftLevelAct",
         [&](CKorvaneApp& p) { return std::vector<double>{p.GetDisSlabLeftLevelAct(sta, skew)}; }},
        {"GetDisLevelActShoe",
         [](CKorvaneApp& p) { return std::vector<double>{p.GetDisLevelActShoe(1, 1, 2500)}; }},
        {"counts and lookups",
         [](CKorvaneApp& p) {
             // The record pointer is reduced to whether it is null, because addresses in two
             // bridges cannot be compared.
             return std::vector<double>{double(p.GetQtyHDan(0)), double(p.GetQtyGuardWall(0)),
                                        double(p.GetQtyHDanTotalGuardFence(0)),
                                        double(p.GetGuardWallByHDan(0, 0) != nullptr), p.GetThickPave(0)};
         }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.probe(missing.p), c.probe(empty.p)) << c.name;

    // Writers leave the segment without a record.
    missing.p.SetTypeHDanByString(0, 1, 1, empty.p.GetStringTypeHDan(0, 1, 1));
    missing.p.SetQtyHDan(0, 3);
    missing.p.SetLengthHDan(0, 0, 500);
    missing.p.SetHeightRail(0, 150);
    // A setter that created a record on demand would be caught here.
    EXPECT_EQ(pSeg->m_pHDanData, nullptr);

    // Stored, copied and loaded, it is an empty record.
    EXPECT_EQ(StoreObject(*pSeg), StoreObject(*empty.p.GetSegData(0)));
    CSegData copy;
    copy = *pSeg;
    // Assignment gives the copy a record even though the source has none. The assertion stops the
    // test before later steps rely on that pointer.
    ASSERT_NE(copy.m_pHDanData, nullptr);
    EXPECT_EQ(StoreObject(copy), StoreObject(*pSeg));
    CSegData loaded;
    // The record is removed before loading, so the load has to create one instead of filling what
    // is there.
    delete loaded.m_pHDanData;
    loaded.m_pHDanData = nullptr;
    const Bytes stored = StoreObject(*empty.p.GetSegData(0));
    EXPECT_EQ(LoadObject(loaded, stored), 0u);
    ASSERT_NE(loaded.m_pHDanData, nullptr);
    EXPECT_EQ(StoreObject(loaded), stored);
}

/*
 * Checks the stored form, copying, resizing and computed defaults of CSpanData and CSegData. The
 * fill helpers put recognisable values into an object, and the block helpers then write the
 * expected bytes field by field from that same object, so a load or store that swaps, drops or
 * adds a field shows up as a byte difference. A segment's block embeds its cross-section block and
 * its span blocks, and a span's block embeds its girder blocks; these nested parts come from
 * StoreObject, so a block helper pins the layout of its own level. The version argument yields
 * older layouts for the compatibility tests. The remaining tests work on live objects and fix the
 * results for empty lists, negative counts and indexes out of range.
 */
#include <gtest/gtest.h>

#include "model/GuardWall.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "support/Bytes.h"
#include "RecordTest.h"

namespace {

CBeamData* Beam(CSpanData& span, long i) { return span.GetBeamData(i); }

// List i receives i % 3 + 1 points, so lists 0, 1 and 2 hold one, two and three. The x values i *
// 10 + k never repeat across lists: list 35 holds 350, 351 and 352. A point loaded into the wrong
// list therefore cannot go unnoticed.
void FillSpan(CSpanData& span)
{
    span.m_nNumBeamStandard = 2;
    span.m_nQtyCrossBeam = 7;
    span.m_nReservedSpan = 9;
    // The girders must exist before the next lines address number 1; girder 0 keeps its initial
    // values, so the block holds a plain and a changed one.
    span.MakeBeam(2, 0);
    Beam(span, 1)->m_sName = "G2";
    Beam(span, 1)->m_dLenBeam = 30000;
    for (int i = 0; i < 40; ++i)
        for (int k = 0; k <= i % 3; ++k)
            span.m_arrCrossBeam[i].Add(CDPoint(i * 10 + k, 90 - k));
}

// The version changes the number of point lists and the leading version field, nothing else.
// Girders are embedded in their current form even in a version-0 block.
Bytes SpanBlock(CSpanData& span, int version)
{
    ByteBuilder b;
    b.i32(version).i32(span.m_nNumBeamStandard).i32(span.m_nQtyCrossBeam).i32(span.m_nReservedSpan);
    b.i32(span.m_arrBeam.GetSize());
    for (INT_PTR i = 0; i < span.m_arrBeam.GetSize(); ++i)
        b.raw(StoreObject(*Beam(span, static_cast<long>(i))));
    // Empty lists still write their count, so the number of lists has to match the version exactly
    // or whatever follows the span would be read from the wrong place.
    for (int i = 0; i < (version <= 0 ? 30 : 40); ++i) {
        b.i32(span.m_arrCrossBeam[i].GetSize());
        for (INT_PTR k = 0; k < span.m_arrCrossBeam[i].GetSize(); ++k)
            b.f64(span.m_arrCrossBeam[i].GetAt(static_cast<int>(k))->x)
                .f64(span.m_arrCrossBeam[i].GetAt(static_cast<int>(k))->y);
    }
    return b;
}

void FillSeg(CSegData& seg)
{
    seg.m_pHDanData->m_dThickSlab = 240;
    MakeObjArray<CGuardWall>(1, seg.m_pHDanData->m_arrGuardWall);
    seg.m_nReservedSeg = 11;
    seg.m_sNameSeg = "S1";
    seg.m_nReservedSeg2 = 12;
    seg.m_nNumSeg = 13;
    // Deliberately different from the two spans made below: this count and the real length of the
    // span list are stored as separate values.
    seg.m_nQtySpan = 14;
    seg.m_nJijumStt = 15;
    seg.m_nJijumEnd = 16;
    seg.m_nTypeGirder = 1;
    seg.m_nReservedSeg3 = 17;
    seg.m_nReservedSeg4 = 18;
    for (int i = 0; i < 7; ++i) {
        seg.m_dCrossDanbu[i][0] = 100 + i;
        seg.m_dCrossDanbu[i][1] = 200 + i;
    }
    for (int i = 0; i < 10; ++i)
        seg.m_dCrossMid[i] = 300 + i;
    seg.m_nTypeHunchPlan = 1;
    // Span 0 stays new and span 1 is filled, so the block covers an empty span followed by a full
    // one.
    seg.MakeSpan(2);
    FillSpan(*seg.GetSpan(1));
}

// The cross-section block comes before the segment's own version number, so a reader has to load
// it before it knows which segment layout follows. Version 1 adds m_nReservedSeg and version 2
// adds the two later reserved fields, both in the middle of the block rather than at its end.
Bytes SegBlock(CSegData& seg, int version)
{
    ByteBuilder b;
    b.raw(StoreObject(*seg.m_pHDanData));
    b.i32(version).i32(seg.m_nReservedSeg2).i32(seg.m_nNumSeg).i32(seg.m_nQtySpan);
    if (version >= 1)
        b.i32(seg.m_nReservedSeg);
    b.str(seg.m_sNameSeg.str()).i32(seg.m_nJijumStt).i32(seg.m_nJijumEnd).i32(seg.m_nTypeGirder);
    if (version >= 2)
        b.i32(seg.m_nReservedSeg3).i32(seg.m_nReservedSeg4);
    // All seven values of index 0 come first, then the seven of index 1. That is not the memory
    // order of the [7][2] array, so writing the array out in one piece would give a different
    // block.
    for (int nEnd = 0; nEnd < 2; ++nEnd)
        for (int i = 0; i < 7; ++i)
            b.f64(seg.m_dCrossDanbu[i][nEnd]);
    for (double x : seg.m_dCrossMid)
        b.f64(x);
    b.i32(seg.m_nTypeHunchPlan).i32(seg.GetSizeSpan());
    for (long i = 0; i < seg.GetSizeSpan(); ++i)
        b.raw(StoreObject(*seg.GetSpan(i)));
    return b;
}

// Segment with one span holding one girder of the given section.
void OneGirder(CSegData& seg, long nTypeGirder, const char* name = "")
{
    seg.m_nTypeGirder = nTypeGirder;
    seg.MakeSpan(1);
    seg.GetSpan(0)->MakeBeam(1, 0);
    CBeamData* pBeam = seg.GetSpan(0)->GetBeamData(0);
    pBeam->m_sName = name;
    // The two sections get different defaults, which lets the tests tell which of them a height
    // was taken from.
    pBeam->m_pSectionDanbu->SetDataDefault(0);
    pBeam->m_pSectionMid->SetDataDefault(1);
}

}  // namespace

// --- span ------------------------------------------------------------------------

TEST(SpanData, NewSpanBlock)
{
    CSpanData span;
    EXPECT_EQ(span.m_nQtyCrossBeam, 5);
    // Five integers and 40 empty list counts: 20 + 160 = 180 bytes.
    Bytes expected = ByteBuilder().i32(1).i32(0).i32(5).i32(0).i32(0).zeros(40 * 4);
    EXPECT_EQ(StoreObject(span), expected);
    // The minimum is that of the oldest layout with its 30 lists, 20 + 120 = 140 bytes; a minimum
    // based on 40 lists would exceed a valid empty version-0 block.
    EXPECT_EQ(SpanBlock(span, 0).size(), CSpanData::nMinArchiveBytes);
}

TEST(SpanData, BlockRoundTripAndOldBlocks)
{
    CSpanData src;
    FillSpan(src);
    ExpectBlockRoundTrip(src, SpanBlock(src, 1));

    // A version-0 block has 30 lists; lists 30 to 39 keep their points.
    CSpanData old;
    // List 29 is the last one an old block contains. Its point must be replaced by the three
    // loaded ones, not kept as a fourth.
    old.m_arrCrossBeam[29].Add(CDPoint(-1, -1));
    old.m_arrCrossBeam[35].Add(CDPoint(5, 6));
    EXPECT_EQ(LoadObject(old, SpanBlock(src, 0)), 0u);
    EXPECT_EQ(old.m_arrCrossBeam[29].GetSize(), src.m_arrCrossBeam[29].GetSize());
    ASSERT_EQ(old.m_arrCrossBeam[35].GetSize(), 1);
    EXPECT_EQ(old.m_arrCrossBeam[35].GetAt(0)->x, 5);
}

TEST(SpanData, TruncatedAndHostileBlocksRaise)
{
    CSpanData src;
    FillSpan(src);
    ExpectCutsRaise<CSpanData>(SpanBlock(src, 1), 5);
    CSpanData span;
    // The header promises 50000 girders but just 200 bytes follow. The load has to raise and leave
    // the girder list empty.
    EXPECT_THROW(LoadObject(span, ByteBuilder().i32(1).i32(0).i32(5).i32(0).i32(50000).zeros(200)),
                 CArchiveException);
    EXPECT_EQ(span.m_arrBeam.GetSize(), 0);
}

TEST(SpanData, AssignmentWithListsOfOtherLengths)
{
    CSpanData src;
    FillSpan(src);
    CSpanData span;
    // The target begins with more girders and a longer list 0 than the source, while its other
    // lists are empty, so the assignment has to shrink some lists and grow others.
    span.MakeBeam(5, 1);
    span.m_arrCrossBeam[0].Add(CDPoint(1, 1));
    span.m_arrCrossBeam[0].Add(CDPoint(2, 2));
    span.m_arrCrossBeam[0].Add(CDPoint(3, 3));
    span = src;
    EXPECT_EQ(span.m_arrBeam.GetSize(), 2);
    EXPECT_EQ(span.m_arrCrossBeam[0].GetSize(), 1);
    EXPECT_EQ(StoreObject(span), StoreObject(src));
    EXPECT_NE(span.m_arrCrossBeam[2].GetAt(0), src.m_arrCrossBeam[2].GetAt(0));  // copies of the points

    // Self-assignment must not clear the lists before reading from them.
    span = span;
    EXPECT_EQ(StoreObject(span), StoreObject(src));
    CSpanData empty;
    span = empty;
    EXPECT_EQ(StoreObject(span), StoreObject(empty));
}

TEST(SpanData, MakeBeamSetsTheSectionTypeOfEveryGirder)
{
    CSpanData span;
    EXPECT_EQ(span.MakeBeam(5, 0), 1);
    // Shrinking from five girders to three removes them from the tail: the girder at index 2
    // survives as the same object, and its sections change from type 0 to type 1.
    CBeamData* kept = Beam(span, 2);
    EXPECT_EQ(span.MakeBeam(3, 1), 1);
    ASSERT_EQ(span.m_arrBeam.GetSize(), 3);
    EXPECT_EQ(Beam(span, 2), kept);
    for (long i = 0; i < 3; ++i) {
        EXPECT_EQ(Beam(span, i)->m_pSectionDanbu->m_nType, 1);
        EXPECT_EQ(Beam(span, i)->m_pSectionMid->m_nType, 1);
    }
    span.MakeBeam(4, 2);
    for (long i = 0; i < 4; ++i)
        EXPECT_EQ(Beam(span, i)->m_pSectionMid->m_nType, 2);
    // A negative count keeps the list but still sets the types.
    span.MakeBeam(-1, 0);
    EXPECT_EQ(span.m_arrBeam.GetSize(), 4);
    EXPECT_EQ(Beam(span, 3)->m_pSectionDanbu->m_nType, 0);
    EXPECT_THROW(span.GetBeamData(4), CInvalidArgException);
}

TEST(SpanData, CrossBeamDistancesAndCounts)
{
    CSpanData span;
    EXPECT_EQ(span.GetMaxCountCrossBeam(), 0);
    for (double x : {1200.0, 5000.0, 5000.0})
        span.m_arrCrossBeam[39].Add(CDPoint(x, 90));
    // The distance is the running sum of x up to and including point i: 1200, then 1200 + 5000 =
    // 6200, then 11200. An index past the last point gives the full sum and a negative one gives
    // 0.
    struct {
        long i;
        double dist;
    } cases[] = {{0, 1200}, {1, 6200}, {2, 11200}, {3, 11200}, {100, 11200}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(span.GetDistFromBeamStt(39, c.i), c.dist) << c.i;
    EXPECT_EQ(span.GetDistFromBeamStt(0, 2), 0);

    span.MakeBeam(3, 0);
    Beam(span, 0)->m_nQtyCrossBeam = 2;
    Beam(span, 1)->m_nQtyCrossBeam = 4;
    Beam(span, 2)->m_nQtyCrossBeam = 3;
    span.m_nQtyCrossBeam = 9;  // the span's own count is not asked
    EXPECT_EQ(span.GetMaxCountCrossBeam(), 4);

    span.ClearCrossBeamArrange();
    for (const CDPointArray& arr : span.m_arrCrossBeam)
        EXPECT_EQ(arr.GetSize(), 0);
}

// --- segment ---------------------------------------------------------------------

TEST(SegData, NewSegment)
{
    CSegData seg;
    ASSERT_NE(seg.m_pHDanData, nullptr);
    EXPECT_EQ(seg.m_nReservedSeg, 0);
    EXPECT_EQ(seg.m_nReservedSeg2, -1);
    EXPECT_EQ(seg.m_nNumSeg, -1);
    EXPECT_EQ(seg.m_nJijumStt, -1);
    EXPECT_EQ(seg.m_nJijumEnd, -1);
    EXPECT_EQ(seg.m_nTypeGirder, -1);
    EXPECT_EQ(seg.m_nReservedSeg3, 0);
    EXPECT_EQ(seg.m_nReservedSeg4, 1);
    EXPECT_EQ(seg.GetSizeSpan(), 0);
    EXPECT_EQ(seg.GetHeightBeam(), 0);
    // With a version-0 cross-section block in place of the current one.
    EXPECT_EQ(SegBlock(seg, 0).size() - StoreObject(*seg.m_pHDanData).size() + CHDanData::nMinArchiveBytes,
              CSegData::nMinArchiveBytes);
}

TEST(SegData, BlockOrderAndRoundTrip)
{
    CSegData src;
    FillSeg(src);
    ExpectBlockRoundTrip(src, SegBlock(src, 2));
}

TEST(SegData, OlderBlocksKeepTheFieldsTheyLack)
{
    CSegData src;
    FillSeg(src);
    struct {
        int version;
        bool reservedRead, reserved34Read;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const auto& c : cases) {
        CSegData seg;
        // These markers differ both from a new segment's values (0, 0 and 1) and from the stored
        // 11, 17 and 18, so a field that was reset can be told from one that was left alone.
        seg.m_nReservedSeg = -5;
        seg.m_nReservedSeg3 = -6;
        seg.m_nReservedSeg4 = -7;
        EXPECT_EQ(LoadObject(seg, SegBlock(src, c.version)), 0u) << c.version;
        EXPECT_EQ(seg.m_nReservedSeg, c.reservedRead ? 11 : -5) << c.version;
        EXPECT_EQ(seg.m_nReservedSeg3, c.reserved34Read ? 17 : -6) << c.version;
        EXPECT_EQ(seg.m_nReservedSeg4, c.reserved34Read ? 18 : -7) << c.version;
        EXPECT_EQ(seg.m_pHDanData->m_dThickSlab, 240) << c.version;
        EXPECT_EQ(seg.m_nTypeHunchPlan, 1) << c.version;
        EXPECT_EQ(seg.GetSizeSpan(), 2) << c.version;
    }
}

TEST(SegData, TruncatedAndHostileBlocksRaise)
{
    CSegData src;
    FillSeg(src);
    ExpectCutsRaise<CSegData>(SegBlock(src, 2), 11);
    CSegData empty;
    Bytes hostile = SegBlock(empty, 2);
    // The block of a segment without spans ends with that count, low byte first. Setting its top
    // byte turns 0 into 2130706432, still positive but far more spans than the data can hold.
    hostile[hostile.size() - 1] = 0x7F;  // the span count
    CSegData seg;
    EXPECT_THROW(LoadObject(seg, hostile), CArchiveException);
    EXPECT_EQ(seg.GetSizeSpan(), 0);
}

TEST(SegData, AssignmentAndSpans)
{
    CSegData src;
    FillSeg(src);
    CSegData seg;
    seg.MakeSpan(4);
    MakeObjArray<CGuardWall>(3, seg.m_pHDanData->m_arrGuardWall);
    // The segment must keep its own cross-section object and copy the contents; taking over the
    // pointer would leave both segments using one object.
    CHDanData* pOwn = seg.m_pHDanData;
    seg = src;
    EXPECT_EQ(seg.m_pHDanData, pOwn);
    EXPECT_EQ(seg.GetSizeSpan(), 2);
    EXPECT_EQ(StoreObject(seg), StoreObject(src));
    seg = seg;
    EXPECT_EQ(StoreObject(seg), StoreObject(src));

    EXPECT_EQ(seg.MakeSpan(3), 1);
    EXPECT_EQ(seg.GetSizeSpan(), 3);
    EXPECT_EQ(seg.m_nQtySpan, 14);  // kept by the host
    // A negative count reports success yet changes nothing.
    EXPECT_EQ(seg.MakeSpan(-2), 1);
    EXPECT_EQ(seg.GetSizeSpan(), 3);
    EXPECT_NE(seg.GetSpan(2), nullptr);
    // Unlike GetBeamData, which throws, an index outside the span list yields null, so callers
    // have to test the result.
    EXPECT_EQ(seg.GetSpan(3), nullptr);
    EXPECT_EQ(seg.GetSpan(-1), nullptr);
}

TEST(SegData, GirderTypes)
{
    // Types 0 and 1 count as PSC and type 2 as PF; the unset -1 and type 3 are neither, and so no
    // beam bridge.
    struct {
        long type;
        int psc, pf;
    } cases[] = {{-1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 0, 1}, {3, 0, 0}};
    for (const auto& c : cases) {
        CSegData seg;
        seg.m_nTypeGirder = c.type;
        EXPECT_EQ(seg.GetTypeGirder(), c.type);
        EXPECT_EQ(seg.IsPSC(), c.psc) << c.type;
        EXPECT_EQ(seg.IsPF(), c.pf) << c.type;
        EXPECT_EQ(seg.IsBeamBridge(), c.psc || c.pf) << c.type;
    }
}

TEST(SegData, HeightOfTheFirstGirder)
{
    CSegData seg;
    seg.MakeSpan(1);
    EXPECT_EQ(seg.GetHeightBeam(), 0);  // span 0 without girders
    OneGirder(seg, 0);
    EXPECT_EQ(seg.GetHeightBeam(), 1750);  // the support-zone section
}

TEST(SegData, EndCrossBeamDefaults)
{
    const double pf[7] = {360, 300, 300, 300, 300, 300, 150};
    CSegData seg;
    seg.m_nTypeGirder = 2;
    // The argument is not the column: 0 fills column 1, the end, and a nonzero value fills column
    // 0, the start.
    seg.SetDataDefaultCrossDanbu(0);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(seg.m_dCrossDanbu[i][1], pf[i]);
        EXPECT_EQ(seg.m_dCrossDanbu[i][0], 0);  // only the end
    }
    seg.SetDataDefaultCrossDanbu(5);  // any nonzero value is the start
    EXPECT_EQ(seg.m_dCrossDanbu[0][0], 360);

    // Entry 4 depends on the name of the first girder: 300 for the 35m name, 200 for the 30m one
    // and also 200 when there is no girder to ask.
    struct {
        const char* name;
        bool girder;
        double entry4;
    } cases[] = {{"도로교 PSC L = 35m", true, 300}, {"도로교 PSC L = 30m", true, 200}, {"", false, 200}};
    for (const auto& c : cases) {
        CSegData psc;
        if (c.girder)
            OneGirder(psc, 0, c.name);
        else
            psc.m_nTypeGirder = 1;
        psc.SetDataDefaultCrossDanbu(1);
        const double want[7] = {440, 500, 0, 0, c.entry4, 400, 0};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(psc.m_dCrossDanbu[i][0], want[i]) << c.name << " " << i;
    }
}

TEST(SegData, MiddleCrossBeamDefaults)
{
    CSegData seg;
    // The -1 marks show which entries a defaults call writes; both kinds of girder leave entries
    // from 4 on untouched.
    for (int i = 0; i < 10; ++i)
        seg.m_dCrossMid[i] = -1;
    seg.m_nTypeGirder = 2;
    seg.SetDataDefaultCrossMid();
    const double pf[10] = {200, 300, 300, 300, -1, -1, -1, -1, -1, -1};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(seg.m_dCrossMid[i], pf[i]) << i;

    // The order matters here: the 300 expected in entry 2 is left over from the PF call above.
    seg.m_nTypeGirder = 0;
    seg.SetDataDefaultCrossMid();  // without a girder entry [2] stays
    EXPECT_EQ(seg.m_dCrossMid[0], 0);
    EXPECT_EQ(seg.m_dCrossMid[1], 0);
    EXPECT_EQ(seg.m_dCrossMid[2], 300);
    EXPECT_EQ(seg.m_dCrossMid[3], 400);

    OneGirder(seg, 0);
    seg.SetDataDefaultCrossMid();
    // The mid-span section of the part-1 defaults: 1750 high, no bottom flange.
    const CBeamSection* mid = seg.GetSpan(0)->GetBeamData(0)->m_pSectionMid;
    // With m_dH1 at 0 the subtraction gives 1750 - 0 = 1750, replacing the leftover 300.
    EXPECT_EQ(seg.m_dCrossMid[2], mid->GetHeightBeam() - mid->m_dH1);
    EXPECT_EQ(seg.m_dCrossMid[2], 1750);
    EXPECT_EQ(seg.m_dCrossMid[4], -1);
}

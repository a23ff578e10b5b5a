/*
 * Checks the project record, CKorvaneData: its archive rows in versions 0 to 7, loading and
 * assigning over existing content, the search window on the base alignment, and the operations
 * that walk the supports. The helpers build a straight alignment, supports and a segment, while
 * HeaderRows spells out the expected bytes of the header per version. The number of supports is
 * taken from the span count plus one, not from the support list, so the two can disagree, and
 * several tests force that case. The tests share no state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/BeamArrange.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "platform/alignment/LineInfo.h"
#include "support/Bytes.h"

namespace {

// A straight alignment along +x from station 0.
void MakeStraight(CLineInfo& line, double len = 1000000)
{
    line.SetStationBp(0);
    CLineIpData bp, ep;
    bp.m_xy = CDPoint(0, 0);
    ep.m_xy = CDPoint(len, 0);
    line.AddIp(bp);
    line.AddIp(ep);
    CString msg;
    ASSERT_TRUE(line.SetDataIp(msg));
}

// Supports at the given stations, square, with the default names and types.
void MakeSupports(CKorvaneData& p, std::vector<double> stations)
{
    // The list has to exist before the stations are written into it. It and the span count are set
    // separately, one span fewer than supports: four stations give three spans.
    p.MakeJijum(static_cast<long>(stations.size()));
    p.SetQtyJigan(static_cast<long>(stations.size()) - 1);
    for (size_t i = 0; i < stations.size(); ++i)
        p.GetJijum(static_cast<long>(i))->m_dStation = stations[i];
    p.SetDataDefaultJijum();
}

void MakeSegment(CKorvaneData& p, long nSeg, long nStt, long nEnd)
{
    CSegData* pSeg = p.GetSegData(nSeg);
    pSeg->m_nJijumStt = nStt;
    pSeg->m_nJijumEnd = nEnd;
    // The span count is a field next to the span list, so both are set from the same difference;
    // supports 0 to 3 give three spans.
    pSeg->m_nQtySpan = nEnd - nStt;
    pSeg->MakeSpan(nEnd - nStt);
}

// Distinct values in every header field, reserved ones included.
void FillHeader(CKorvaneData& p)
{
    p.m_sNameBridge = "교량";
    p.m_nQtyJigan = 3;
    p.m_nReserved = 11;
    p.m_dStationBridgeStt = 1000.5;
    p.m_dLenBridge = 90000.25;
    p.m_bFixXyBearing = 1;
    p.m_nReserved2 = 12;
    p.m_nNumJijumBase = 2;
    p.m_nReserved3 = 13;
    p.m_bRailDesign = 1;
    // Stays 0 so that GetLineBase finds the alignment the project holds; a number without an
    // alignment gives null, which has its own test below.
    p.m_nNumLineBase = 0;
    p.m_nTypeAngShoe = 4;
    p.m_bTypeAngShoeByJijum = 1;
    p.m_bTypeAngShoeFixJijum = 1;
    p.m_bApplyHeightJongPscSeat = 1;
    p.m_bApplyHeightSeatOffset = 1;
    p.m_arrTypeAngShoe.Add(3);
    p.m_arrTypeAngShoe.Add(7);
    p.m_nReserved4 = 14;
    p.m_dReserved1 = 1.5;
    p.m_dReserved2 = 2.5;
    p.m_dReserved3 = 3.5;
    p.m_dDisLevelLeft = -2000;
    p.m_dDisLevelRight = 3000;
}

Bytes StoreLines(CLineInfoApp& app) { return StoreObject(app); }

Bytes StoreArrange(CBeamArrange& a)
{
    return StoreWith([&](CArchive& ar) { a.Serialize(ar); });
}

// The header rows from the name on, for a stored version v.
ByteBuilder HeaderRows(const CKorvaneData& p, int v)
{
    // The rows don't stand in the order in which they were added: the version 6 flag lies between
    // the version 4 flag and the version 5 pair, and the version 4 list comes after them. The
    // conditions must keep this order, or each later row is read from the wrong place.
    ByteBuilder b;
    b.str(p.m_sNameBridge.str()).i32(p.m_nQtyJigan).i32(p.m_nReserved).f64(p.m_dStationBridgeStt).f64(p.m_dLenBridge);
    b.i32(p.m_bFixXyBearing);
    if (v >= 2)
        b.i32(p.m_nReserved2);
    b.i32(p.m_nNumJijumBase);
    if (v >= 1)
        b.i32(p.m_nReserved3);
    b.i32(p.m_bRailDesign).i32(p.m_nNumLineBase).i32(p.m_nTypeAngShoe);
    if (v >= 4)
        b.i32(p.m_bTypeAngShoeByJijum);
    if (v >= 6)
        b.i32(p.m_bTypeAngShoeFixJijum);
    if (v >= 5)
        b.i32(p.m_bApplyHeightJongPscSeat).i32(p.m_bApplyHeightSeatOffset);
    if (v >= 4) {
        // The count and the entries of this list take two bytes each, unlike the four-byte numbers
        // around it.
        b.u16(static_cast<unsigned>(p.m_arrTypeAngShoe.GetSize()));
        for (INT_PTR i = 0; i < p.m_arrTypeAngShoe.GetSize(); ++i)
            b.u16(p.m_arrTypeAngShoe[i]);
    }
    if (v >= 3)
        b.i32(p.m_nReserved4).f64(p.m_dReserved1).f64(p.m_dReserved2).f64(p.m_dReserved3);
    if (v >= 7)
        b.f64(p.m_dDisLevelLeft).f64(p.m_dDisLevelRight);
    return b;
}

}  // namespace

TEST(CKorvaneData, NewProjectDefaults)
{
    CKorvaneApp p;
    EXPECT_NE(p.m_pLineInfoApp, nullptr);
    EXPECT_NE(p.m_pBeamArrange, nullptr);
    // With -1 spans the support count, spans + 1, comes out as 0 for an empty project.
    EXPECT_EQ(p.m_nQtyJigan, -1);
    EXPECT_EQ(p.m_nReserved, -1);
    EXPECT_EQ(p.GetQtyJijum(), 0);
    EXPECT_EQ(p.GetQtySeg(), 0);
    EXPECT_EQ(p.m_arrJijum.GetSize(), 0);
    EXPECT_EQ(p.GetStationBridgeStt(), 0);
    EXPECT_EQ(p.GetLenBridge(), 0);
    EXPECT_EQ(p.GetLineBase(), p.m_pLineInfoApp);
    EXPECT_EQ(p.IsLineSimpleOne(), 0);
}

TEST(CKorvaneData, ArchiveRowsInOrder)
{
    CKorvaneData p;
    MakeStraight(*p.m_pLineInfoApp);
    FillHeader(p);
    p.m_pBeamArrange->m_nArrangeOption6 = 6;
    p.m_pBeamArrange->m_nArrangeOption7 = 7;

    // The alignments come right after the version and before the header, and the beam arrangement
    // follows the header. The two zeros are the counts of the empty segment and support lists.
    Bytes want = ByteBuilder()
                     .i32(7)
                     .raw(StoreLines(*p.m_pLineInfoApp))
                     .raw(HeaderRows(p, 7))
                     .raw(StoreArrange(*p.m_pBeamArrange))
                     .i32(0)
                     .i32(0);
    EXPECT_EQ(StoreObject(p), want);

    // With records: each list is its count and then the records' own blocks.
    p.MakeSegData(2);
    p.MakeJijum(1);
    p.GetSegData(1)->m_sNameSeg = "S2";
    Bytes withRecords = StoreObject(p);
    Bytes tail = ByteBuilder()
                     .i32(2)
                     .raw(StoreObject(*p.GetSegData(0)))
                     .raw(StoreObject(*p.GetSegData(1)))
                     .i32(1)
                     .raw(StoreObject(*p.GetJijum(0)));
    ASSERT_GT(withRecords.size(), tail.size());
    // Only the end is compared, as the rows before the two lists are covered by the check above.
    // The name given to segment 1 makes the two segment blocks differ, so a swapped order shows.
    EXPECT_EQ(Bytes(withRecords.end() - static_cast<long>(tail.size()), withRecords.end()), tail);
}

TEST(CKorvaneData, RoundTripGivesBackEveryField)
{
    CKorvaneData p;
    MakeStraight(*p.m_pLineInfoApp);
    FillHeader(p);
    p.m_pBeamArrange->m_dArrangeOption10 = 77.5;
    MakeSupports(p, {0, 30000, 60000, 90000});
    p.MakeSegData(1);
    MakeSegment(p, 0, 0, 3);
    Bytes bytes = StoreObject(p);

    CKorvaneData q;
    EXPECT_EQ(LoadObject(q, bytes), 0u);
    EXPECT_EQ(StoreObject(q), bytes);
    // Equal bytes can't reveal a field that is never written, since it would be missing from both.
    // Reading some values back from the loaded project covers that.
    EXPECT_EQ(q.m_sNameBridge, "교량");
    EXPECT_EQ(q.m_dReserved3, 3.5);
    EXPECT_EQ(q.m_dDisLevelRight, 3000);
    ASSERT_EQ(q.m_arrTypeAngShoe.GetSize(), 2);
    EXPECT_EQ(q.m_arrTypeAngShoe[1], 7);
    EXPECT_EQ(q.m_pBeamArrange->m_dArrangeOption10, 77.5);
    EXPECT_EQ(q.GetSegData(0)->m_nNumSeg, 0);
    EXPECT_EQ(q.GetStaOnJijum(3), 90000);
}

TEST(CKorvaneData, OlderVersionsLeaveTheirMissingRowsAsTheyWere)
{
    CKorvaneData src;
    MakeStraight(*src.m_pLineInfoApp);
    FillHeader(src);
    const Bytes lines = StoreLines(*src.m_pLineInfoApp);
    const Bytes arrange = StoreArrange(*src.m_pBeamArrange);

    for (int v = 0; v <= 7; ++v) {
        Bytes old = ByteBuilder().i32(v).raw(lines).raw(HeaderRows(src, v)).raw(arrange).i32(0).i32(0);
        CKorvaneData dst;
        // Negative marks stand in the fields that older versions lack, flags included, so a value
        // that was not loaded can be told from a loaded 0 or 1. The list gets 99 for the same
        // reason, and from version 4 on the loaded entries must replace it, not follow it.
        dst.m_nReserved2 = -2;
        dst.m_bTypeAngShoeByJijum = -4;
        dst.m_bTypeAngShoeFixJijum = -6;
        dst.m_bApplyHeightSeatOffset = -5;
        dst.m_arrTypeAngShoe.Add(99);
        dst.m_nReserved3 = -1;
        dst.m_dReserved1 = -3;
        dst.m_dDisLevelLeft = -7;
        EXPECT_EQ(LoadObject(dst, old), 0u) << "version " << v;
        EXPECT_EQ(dst.m_nReserved3, v >= 1 ? 13 : -1) << v;
        EXPECT_EQ(dst.m_nReserved2, v >= 2 ? 12 : -2) << v;
        EXPECT_EQ(dst.m_dReserved1, v >= 3 ? 1.5 : -3) << v;
        EXPECT_EQ(dst.m_bTypeAngShoeByJijum, v >= 4 ? 1 : -4) << v;
        EXPECT_EQ(dst.m_arrTypeAngShoe[0], v >= 4 ? 3 : 99) << v;
        EXPECT_EQ(dst.m_bApplyHeightSeatOffset, v >= 5 ? 1 : -5) << v;
        EXPECT_EQ(dst.m_bTypeAngShoeFixJijum, v >= 6 ? 1 : -6) << v;
        EXPECT_EQ(dst.m_dDisLevelLeft, v >= 7 ? -2000 : -7) << v;
        EXPECT_EQ(dst.m_sNameBridge, "교량");
        EXPECT_EQ(dst.m_dLenBridge, 90000.25);
    }
}

TEST(CKorvaneData, LoadingReplacesContentInPlace)
{
    CKorvaneData src;
    MakeStraight(*src.m_pLineInfoApp);
    MakeSupports(src, {0, 30000});
    src.MakeSegData(2);
    Bytes bytes = StoreObject(src);

    CKorvaneData dst;
    // Keeps the addresses from before the load. The alignments, the beam arrangement and the
    // records that are still needed must be filled where they are, so that pointers held elsewhere
    // stay good, while the lists shrink from 3 to 2 segments and grow from 1 to 2 supports.
    CLineInfoApp* pLines = dst.m_pLineInfoApp;
    CBeamArrange* pArrange = dst.m_pBeamArrange;
    dst.MakeSegData(3);
    dst.MakeJijum(1);
    CObject* pSeg0 = dst.m_arrSeg[0];
    CObject* pJijum0 = dst.m_arrJijum[0];
    LoadObject(dst, bytes);
    EXPECT_EQ(dst.m_pLineInfoApp, pLines);
    EXPECT_EQ(dst.m_pBeamArrange, pArrange);
    ASSERT_EQ(dst.GetQtySeg(), 2);
    EXPECT_EQ(dst.m_arrSeg[0], pSeg0);
    ASSERT_EQ(dst.m_arrJijum.GetSize(), 2);
    EXPECT_EQ(dst.m_arrJijum[0], pJijum0);
    EXPECT_EQ(dst.GetSegData(1)->m_nNumSeg, src.GetSegData(1)->m_nNumSeg);
}

TEST(CKorvaneData, LoadingResetsTheSearchWindowAndStoringDoesNot)
{
    CKorvaneData p;
    MakeStraight(*p.m_pLineInfoApp);
    p.m_dStationBridgeStt = 100000;
    p.m_dLenBridge = 90000;
    // The start and length above are written straight to the fields, so this odd window stays
    // until something resets it; storing must leave it alone.
    p.m_pLineInfoApp->SetSearchIpBySta(5, 6);
    Bytes bytes = StoreObject(p);
    EXPECT_EQ(p.m_pLineInfoApp->GetStationSearchStt(), 5);
    EXPECT_EQ(p.m_pLineInfoApp->GetStationSearchEnd(), 6);

    CKorvaneData q;
    LoadObject(q, bytes);
    // The window reaches 20000 past both ends of the bridge: 100000 - 20000 = 80000 and 100000 +
    // 90000 + 20000 = 210000. The two setters below move it in the same way, the last one to 50000
    // + 10000 + 20000 = 80000.
    EXPECT_EQ(q.GetLineBase()->GetStationSearchStt(), 80000);
    EXPECT_EQ(q.GetLineBase()->GetStationSearchEnd(), 210000);

    q.SetStationBridgeStt(50000);
    EXPECT_EQ(q.GetLineBase()->GetStationSearchStt(), 30000);
    q.SetLenBridge(10000);
    EXPECT_EQ(q.GetLineBase()->GetStationSearchEnd(), 80000);
}

TEST(CKorvaneData, MissingBaseAlignmentIsSkipped)
{
    CKorvaneData p;
    MakeStraight(*p.m_pLineInfoApp);
    p.m_nNumLineBase = 5;  // no such alignment
    EXPECT_EQ(p.GetLineBase(), nullptr);
    // Without a base alignment the setters still store their values, so the end is 1000 + 2000,
    // and only the search window is left out.
    p.SetStationBridgeStt(1000);
    p.SetLenBridge(2000);
    EXPECT_EQ(p.GetStationBridgeEnd(), 3000);
    Bytes bytes = StoreObject(p);
    CKorvaneData q;
    EXPECT_EQ(LoadObject(q, bytes), 0u);
    EXPECT_EQ(q.m_nNumLineBase, 5);
    MakeSupports(q, {0, 1000});
    q.m_nNumJijumBase = 0;
    // Both need the base alignment to work out angles, so with none they must leave the supports
    // at 90.
    q.SetAllJijumAngWithBaseJijumByOffset();
    q.SetAllJijumAngWithBaseJijumByDeviation();
    EXPECT_EQ(q.GetJijum(1)->m_dAngle, 90);
}

TEST(CKorvaneData, AssignmentCopiesEverythingAndSurvivesSelfAssignment)
{
    CKorvaneData src;
    MakeStraight(*src.m_pLineInfoApp);
    FillHeader(src);
    MakeSupports(src, {0, 30000, 60000, 90000});
    src.MakeSegData(2);
    src.GetSegData(1)->m_sNameSeg = "두번째";
    const Bytes srcBytes = StoreObject(src);

    CKorvaneData more;
    // One target has more records than the source and the next has none, so the assignment has to
    // both shorten and extend the lists.
    more.MakeSegData(5);
    more.MakeJijum(7);
    more = src;
    EXPECT_EQ(more.GetQtySeg(), 2);
    EXPECT_EQ(StoreObject(more), srcBytes);

    CKorvaneData fewer;
    fewer = src;
    EXPECT_EQ(StoreObject(fewer), srcBytes);

    CKorvaneData& alias = src;
    // Assigning to itself must not clear the lists before they are read; the angle list still has
    // its two entries afterwards.
    src = alias;
    EXPECT_EQ(src.m_arrTypeAngShoe.GetSize(), 2);
    EXPECT_EQ(StoreObject(src), srcBytes);
}

TEST(CKorvaneData, SpanCountAndSupportList)
{
    CKorvaneData p;
    p.MakeJijum(3);
    p.SetQtyJigan(5);
    // The list holds three supports while five spans ask for 5 + 1 = 6, so setting the span count
    // adds no records. Code that walks by the count must expect supports that aren't there.
    EXPECT_EQ(p.m_arrJijum.GetSize(), 3);
    EXPECT_EQ(p.GetQtyJijum(), 6);
    EXPECT_EQ(p.GetSizeSpan(), 5);
    EXPECT_EQ(p.MakeSegData(-1), 1);
    EXPECT_EQ(p.GetQtySeg(), 0);
    p.MakeSegData(3);
    EXPECT_EQ(p.GetSegData(2)->m_nNumSeg, 2);
}

TEST(CKorvaneData, MovingTheBridgeStartMovesEverySupport)
{
    CKorvaneData p;
    MakeStraight(*p.m_pLineInfoApp);
    MakeSupports(p, {1000, 31000, 61000});
    p.m_dStationBridgeStt = 500;  // not the station of support 0
    p.m_pLineInfoApp->SetSearchIpBySta(1, 2);
    // The shift is measured from support 0, not from the stored bridge start: 2000 - 1000 moves
    // support 2 from 61000 to 62000, whereas counting from 500 would give 62500. The search window
    // is not touched by this call.
    p.SetStaOnJijumByStaBridgeSttChange(2000);
    EXPECT_EQ(p.GetStationBridgeStt(), 2000);
    EXPECT_EQ(p.GetStaOnJijum(0), 2000);
    EXPECT_EQ(p.GetStaOnJijum(2), 62000);
    EXPECT_EQ(p.m_pLineInfoApp->GetStationSearchStt(), 1);

    // More spans than supports: the missing ones are skipped.
    p.SetQtyJigan(6);
    p.SetStaOnJijumByStaBridgeSttChange(3000);
    EXPECT_EQ(p.GetStaOnJijum(2), 63000);
    p.SetDataDefaultAngle();
    p.SetAllJijumAngBy90();
    p.SetAllJijumAngWithSttJijum();
    EXPECT_EQ(p.IsSkew(), 0);
    // A station past all supports gives the span count, 6, though the list ends at index 2.
    EXPECT_EQ(p.GetNumJijumBySta(1e9), 6);
}

TEST(CKorvaneData, DefaultAngles)
{
    CKorvaneData p;
    MakeSupports(p, {0, 30000, 60000, 90000});
    p.GetJijum(1)->m_nTypeJijum = 0;
    p.GetJijum(2)->m_nTypeJijum = 1;
    for (long j = 0; j < 4; ++j) {
        CJijumData* pJ = p.GetJijum(j);
        pJ->m_dAngle = 60;
        // The marker 45 shows which shoe lines are reset. Support 0 is reset only towards the
        // bridge, on side 1, the last one only on side 0, and an inner support on both sides if
        // the girders break there.
        pJ->m_dAngShoeLine[0] = pJ->m_dAngShoeLine[1] = 45;
    }
    p.SetDataDefaultAngle();
    EXPECT_EQ(p.GetJijum(0)->m_dAngle, 90);
    EXPECT_EQ(p.GetJijum(0)->m_dAngShoeLine[0], 45);
    EXPECT_EQ(p.GetJijum(0)->m_dAngShoeLine[1], 90);
    EXPECT_EQ(p.GetJijum(1)->m_dAngShoeLine[0], 90);
    EXPECT_EQ(p.GetJijum(1)->m_dAngShoeLine[1], 90);
    EXPECT_EQ(p.GetJijum(2)->m_dAngShoeLine[0], 45);  // girders continuous
    EXPECT_EQ(p.GetJijum(3)->m_dAngShoeLine[0], 90);
    EXPECT_EQ(p.GetJijum(3)->m_dAngShoeLine[1], 45);

    // No span: support 0 is both the first and the last.
    CKorvaneData one;
    MakeSupports(one, {0});
    one.GetJijum(0)->m_dAngShoeLine[0] = one.GetJijum(0)->m_dAngShoeLine[1] = 10;
    one.SetDataDefaultAngle();
    EXPECT_EQ(one.GetJijum(0)->m_dAngShoeLine[0], 90);
    EXPECT_EQ(one.GetJijum(0)->m_dAngShoeLine[1], 90);
}

TEST(CKorvaneData, HugeSpanCountOnlyVisitsTheSupportsThatExist)
{
    // A span count from a hostile archive or a careless host: every loop over
    // the supports stops at the end of the list instead of running 2^31 times.
    CKorvaneData p;
    MakeStraight(*p.m_pLineInfoApp);
    MakeSupports(p, {0, 30000});
    p.GetJijum(1)->m_dAngle = 70;
    p.SetQtyJigan(0x7FFFFFFF);
    EXPECT_EQ(p.IsSkew(), 1);
    // Past the last support the answer is still the stored count, taken directly and not by
    // counting up to it.
    EXPECT_EQ(p.GetNumJijumBySta(1e9), 0x7FFFFFFF);
    EXPECT_EQ(p.GetNumJijumByNearest(29000, 0), 1);
    EXPECT_EQ(p.GetQtySegByJijumInput(), 1);
    p.SetDataDefaultAngle();
    p.SetAllJijumAngWithSttJijum();
    p.SetAllJijumAngWithBaseJijumByOffset();
    p.SetStaOnJijumByStaBridgeSttChange(100);
    // Where long has 64 bits this is far larger than the value above, so the stop at the end of
    // the list is tried with it as well.
    p.SetQtyJigan(LONG_MAX);
    p.SetAllJijumAngBy90();
    EXPECT_EQ(p.IsSkew(), 0);
    EXPECT_EQ(p.GetStaOnJijum(1), 30100);
}

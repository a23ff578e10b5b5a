/*
 * Checks a set of road alignments through its public calls: what it computes, refuses, copies and
 * archives. The helpers fill a set with three alignments, and SetDataIp turns their points into
 * geometry; an alignment whose plan is refused answers queries with zeros. Two sets are compared
 * by the answers they give, so one helper serves both the assignment and the archive tests.
 * Expected messages and byte blocks are written out in full, so a changed text, default or field
 * order makes a test fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/AlignmentSample.h"
#include "support/Bytes.h"

using namespace sample;

namespace {

const double kUnset = -1.0e7;
// SetDataIp appends to the caller's text, and the tests compare the whole of it, the two trailing
// spaces included.
const char kHeading[] = "선형 데이터가 올바르지 않습니다.  ";

// The sample road with a profile, crossfall and cant.
void DefineFullRoad(CLineInfo& line)
{
    DefineSampleRoad(line);
    line.AddVip(900000, 20000);
    line.AddVip(1500000, 26000, 120000);
    line.AddVip(2500000, 22000);
    line.AddPyungubae(1000000, -0.02, -0.02);
    line.AddPyungubae(1300000, 0.04, -0.04);
    line.AddCant(1100000, 0, 0);
    line.AddCant(1200000, 80, 95);
}

// A project set: the set itself holds the road, alignment 1 a straight
// line beside it, alignment 2 a copy of the road with another start.
void DefineSet(CLineInfoApp& set)
{
    DefineFullRoad(set);
    DefineStraight(*set.AddLine(), CDPoint(0, 20000), CDPoint(600000, 20000), 990000);
    CLineInfo* third = set.AddLine();
    DefineFullRoad(*third);
    third->SetStationBp(0);
    set.SetGauge(1067);
}

// Every answer of a few kinds at a few stations, for comparing two sets.
void ExpectSameAnswers(const CLineInfoApp& a, const CLineInfoApp& b)
{
    // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
    // asking for alignments that one set lacks.
    ASSERT_EQ(a.GetQtyLine(), b.GetQtyLine());
    EXPECT_EQ(a.GetGauge(), b.GetGauge());
    for (long n = 0; n < a.GetQtyLine(); ++n) {
        const CLineInfo* p = a.GetLine(n);
        const CLineInfo* q = b.GetLine(n);
        EXPECT_EQ(p->IsCalculated(), q->IsCalculated());
        // Doubles are compared without a tolerance: a copied or reloaded set must agree to the
        // last bit.
        EXPECT_EQ(p->GetStationEpLine(), q->GetStationEpLine());
        for (double s = p->GetStationBpLine(); s < p->GetStationEpLine(); s += 97531) {
            EXPECT_EQ(p->GetXyLineDis(s, 1500).x, q->GetXyLineDis(s, 1500).x);
            EXPECT_EQ(p->GetXyLineDis(s, 1500).y, q->GetXyLineDis(s, 1500).y);
            EXPECT_EQ(p->GetElevationPlanEl(s), q->GetElevationPlanEl(s));
            EXPECT_EQ(p->GetPyungubae(s, -1), q->GetPyungubae(s, -1));
            EXPECT_EQ(p->GetGiulCant(s, 1), q->GetGiulCant(s, 1));
        }
    }
}

}  // namespace

// Index 0 is the set object itself, which is why it cannot be removed. Added alignments follow
// from 1, and an index out of range gives a null pointer. Removing 1 closes the gap: b moves from
// 2 to 1 at the same address, so a held pointer survives but a held index does not.
TEST(LineSet, TheSetIsAlignmentZero)
{
    CLineInfoApp set;
    EXPECT_EQ(set.GetQtyLine(), 1);
    EXPECT_EQ(set.GetLine(0), static_cast<CLineInfo*>(&set));
    EXPECT_EQ(set.GetLine(1), nullptr);
    EXPECT_EQ(set.GetLine(-1), nullptr);
    CLineInfo* a = set.AddLine();
    CLineInfo* b = set.AddLine();
    EXPECT_EQ(set.GetQtyLine(), 3);
    EXPECT_EQ(set.GetLine(1), a);
    EXPECT_EQ(set.GetLine(2), b);
    EXPECT_EQ(set.GetLine(3), nullptr);
    EXPECT_FALSE(set.RemoveLine(0));
    EXPECT_FALSE(set.RemoveLine(3));
    EXPECT_TRUE(set.RemoveLine(1));
    EXPECT_EQ(set.GetQtyLine(), 2);
    EXPECT_EQ(set.GetLine(1), b);
    const CLineInfoApp& c = set;
    EXPECT_EQ(c.GetLine(1), b);
}

// One call covers the set itself and the added alignments and does not stop at the first fault. It
// returns FALSE if one is refused and appends a reason for each of those, counted from 1: index 1
// appears as 선형 2.
TEST(LineSet, SetDataIpComputesEveryAlignmentAndNamesTheFaultyOnes)
{
    CLineInfoApp set;
    DefineSet(set);
    CLineInfo* bad = set.GetLine(1);
    bad->SetIp(1, bad->GetIp(0));  // end point on the start point
    CString msg(kHeading);
    EXPECT_FALSE(set.SetDataIp(msg));
    EXPECT_STREQ(msg.GetString(), "선형 데이터가 올바르지 않습니다.  선형 2: BP, EP: 두 점의 좌표가 같습니다.");
    EXPECT_TRUE(set.IsCalculated());
    EXPECT_FALSE(bad->IsCalculated());
    EXPECT_TRUE(set.GetLine(2)->IsCalculated());

    // On a set this clears alignment 0 only. Alignment 2 keeps its points, so no 선형 3 appears in
    // the message.
    set.RemoveAllIp();  // the set's own alignment too
    msg = kHeading;
    EXPECT_FALSE(set.SetDataIp(msg));
    EXPECT_STREQ(msg.GetString(), "선형 데이터가 올바르지 않습니다.  선형 1: 평면선형의 점이 2개보다 적습니다. "
                                  "선형 2: BP, EP: 두 점의 좌표가 같습니다.");

    CLineInfoApp good;
    DefineSet(good);
    msg = kHeading;
    EXPECT_TRUE(good.SetDataIp(msg));
    EXPECT_STREQ(msg.GetString(), kHeading);
}

// A reason starts with the points concerned, BP and EP for the ends and IP n for those between, or
// with no name where the whole plan or its start station is at fault. The 선형 prefix is absent
// because a single CLineInfo is computed here, not a set.
TEST(LineSet, InvalidPlansAreRefusedWithTheirReason)
{
    const double nan = std::nan("");
    struct Case {
        std::function<void(CLineInfo&)> define;
        const char* text;
    } cases[] = {
        {[](CLineInfo& l) { l.AddIp(SampleIp(0, 0)); }, "평면선형의 점이 2개보다 적습니다."},
        {[](CLineInfo& l) {
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(1000, 0, 500));
             l.AddIp(SampleIp(1000, 0));
         },
         "IP 1, EP: 두 점의 좌표가 같습니다."},
        {[](CLineInfo& l) {
             // Radius 0 is a fault here because the direction changes at IP 1; on a straight leg
             // it is accepted.
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(100000, 0, 0));
             l.AddIp(SampleIp(200000, 50000));
         },
         "IP 1: 곡선반경이 0 이하입니다."},
        {[](CLineInfo& l) {
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(100000, 0, 50000, -1000, 0));
             l.AddIp(SampleIp(200000, 50000));
         },
         "IP 1: 완화곡선 값이 음수입니다."},
        {[](CLineInfo& l) {  // 10 degrees of deflection, 0.2 rad of transitions
             // A transition of length 20000 on a radius of 100000 turns by 20000 / (2 * 100000) =
             // 0.1 rad. Two need 0.2 rad, but 10 degrees are only about 0.175, so nothing is left
             // for the arc.
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(500000, 0, 100000, 20000, 20000, TRUE));
             l.AddIp(SampleIp(1000000, 500000 * std::tan(10 * 3.14159265358979 / 180)));
         },
         "IP 1: 완화곡선이 교각에 비해 너무 깁니다."},
        {[](CLineInfo& l) {
             // The plan turns by 45 degrees at both IPs, so each tangent is 300000 * tan(22.5
             // degrees), about 124000. Together they need 248000, but the IPs are only about 70700
             // apart.
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(500000, 0, 300000));
             l.AddIp(SampleIp(550000, 50000, 300000));
             l.AddIp(SampleIp(1050000, 50000));
         },
         "IP 1, IP 2: 곡선이 서로 겹칩니다."},
        {[](CLineInfo& l) {
             // The turn of about 38 degrees needs a tangent of about 104000, and the first leg is
             // only 10000 long.
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(10000, 0, 300000));
             l.AddIp(SampleIp(200000, 150000));
         },
         "BP, IP 1: 곡선이 두 점 사이에 들어가지 않습니다."},
        {[](CLineInfo& l) {
             // The second leg runs back over the first, a turn of 180 degrees, for which no
             // tangent length exists whatever the radius.
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(10000, 0, 300));
             l.AddIp(SampleIp(5000, 0));
         },
         "IP 1: 선형이 되돌아갑니다."},
        {[](CLineInfo& l) {  // the length of the leg overflows
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(1e200, 0));
         },
         "BP, EP: 두 점 사이의 거리가 너무 큽니다."},
        {[](CLineInfo& l) {  // a leg just long enough to count, too short for a tangent
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(1e-6, 0));
         },
         "평면선형의 길이가 너무 짧습니다."},
        {[nan](CLineInfo& l) {
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(nan, 0));
         },
         "EP: 올바른 수가 아닌 값이 있습니다."},
        {[nan](CLineInfo& l) {
             l.AddIp(SampleIp(0, 0));
             l.AddIp(SampleIp(1000, 0));
             l.SetStationBp(nan);
         },
         "시점 측점이 올바른 수가 아닙니다."},
    };
    for (const Case& c : cases) {
        CLineInfo line;
        // A valid road is computed first, so that there is old geometry to lose: a refused plan
        // must not leave earlier answers standing beside the new points.
        DefineSampleRoad(line);
        CString msg;
        ASSERT_TRUE(line.SetDataIp(msg));
        line.RemoveAllIp();
        line.SetStationBp(0);
        c.define(line);
        msg = "!";
        EXPECT_FALSE(line.SetDataIp(msg)) << c.text;
        EXPECT_STREQ(msg.GetString(), (CString("!") + c.text).GetString());
        // The geometry computed before is gone, and nothing answers NaN.
        EXPECT_FALSE(line.IsCalculated());
        EXPECT_EQ(line.GetQtyElement(), 0);
        double sta = kUnset;
        // Without geometry this query fails and leaves its output argument alone, while the
        // queries that return a value give 0.
        EXPECT_FALSE(line.GetStationMatchVerticalByXy(CDPoint(100, 100), sta));
        EXPECT_EQ(sta, kUnset);
        EXPECT_EQ(line.GetXyLineDis(500, 10).x, 0);
        EXPECT_EQ(line.GetLengthByDis(0, 100, 5), 0);
    }
}

TEST(LineSet, StraightThroughIpsWithoutCurves)
{
    // An IP on a straight leg needs no curve; a turning IP needs a radius.
    CLineInfo line;
    // The middle IP lies on the line between the ends, so it needs no radius, but it still splits
    // the line into two elements. The transitions of 77 on the end point have no effect: the
    // length stays 10000 * sqrt(2), about 14142.1.
    line.AddIp(SampleIp(0, 0));
    line.AddIp(SampleIp(5000, 5000));
    line.AddIp(SampleIp(10000, 10000, 0, 77, 77));
    CString msg;
    ASSERT_TRUE(line.SetDataIp(msg)) << msg.GetString();
    EXPECT_EQ(line.GetQtyElement(), 2);
    EXPECT_NEAR(line.GetStationEpLine(), 10000 * std::sqrt(2.0), 1e-9);
}

TEST(LineSet, AssignmentIsDeep)
{
    CLineInfoApp src;
    DefineSet(src);
    CString msg;
    ASSERT_TRUE(src.SetDataIp(msg));
    src.SetSearchIpBySta(1100000, 1200000);
    // The target has five alignments and the source three, so assignment has to drop two and
    // overwrite the rest.
    CLineInfoApp copy;
    copy.AddLine();
    copy.AddLine();
    copy.AddLine();
    copy.AddLine();
    CLineInfo* kept = copy.GetLine(1);
    copy = src;
    EXPECT_EQ(copy.GetLine(1), kept);  // alignments already there are reused
    ExpectSameAnswers(copy, src);
    EXPECT_EQ(copy.GetStationSearchStt(), 1100000);
    EXPECT_EQ(copy.GetIp(3).m_bTransByLength, TRUE);

    // Changing the source leaves the copy as it was.
    CLineInfoApp before;
    // A second copy, taken before the changes, to compare the first with. If both shared data with
    // the source, they would change together and still agree, so the fixed values below (three
    // alignments, two IPs, radius 400000) are needed as well.
    before = src;
    src.SetIp(1, SampleIp(300000, 0, 500000, 0, 0));
    ASSERT_TRUE(src.SetDataIp(msg));
    src.GetLine(1)->AddIp(SampleIp(900000, 20000));
    src.RemoveLine(2);
    src.SetGauge(1435);
    ExpectSameAnswers(copy, before);
    EXPECT_EQ(copy.GetQtyLine(), 3);
    EXPECT_EQ(copy.GetLine(1)->GetQtyIp(), 2);
    EXPECT_EQ(copy.GetIp(1).m_dRadius, 400000);

    // A smaller set shrinks the target; assigning to itself changes nothing.
    copy = src;
    EXPECT_EQ(copy.GetQtyLine(), 2);
    copy = copy;
    ExpectSameAnswers(copy, src);
}

TEST(LineSet, ArchiveRoundTripGivesEverythingBack)
{
    CLineInfoApp src;
    DefineSet(src);
    CString msg;
    ASSERT_TRUE(src.SetDataIp(msg));
    const Bytes bytes = StoreObject(src);

    CLineInfoApp dst;
    // Six alignments against three in the archive: loading has to replace the old content, not add
    // to it.
    for (int i = 0; i < 5; ++i)
        dst.AddLine();
    dst.SetSearchIpBySta(5, 10);
    EXPECT_EQ(LoadObject(dst, bytes), 0u);
    EXPECT_EQ(dst.GetQtyLine(), 3);
    ExpectSameAnswers(dst, src);  // computed on loading
    EXPECT_EQ(StoreObject(dst), bytes);
    EXPECT_EQ(dst.GetStationSearchStt(), 5);  // the window is not archived
    for (long n = 0; n < src.GetQtyLine(); ++n) {
        const CLineInfo* a = src.GetLine(n);
        const CLineInfo* b = dst.GetLine(n);
        EXPECT_EQ(a->GetStationBp(), b->GetStationBp());
        ASSERT_EQ(a->GetQtyIp(), b->GetQtyIp());
        for (long i = 0; i < a->GetQtyIp(); ++i) {
            EXPECT_EQ(a->GetIp(i).m_xy.x, b->GetIp(i).m_xy.x);
            EXPECT_EQ(a->GetIp(i).m_dTransOut, b->GetIp(i).m_dTransOut);
            EXPECT_EQ(a->GetIp(i).m_bTransByLength, b->GetIp(i).m_bTransByLength);
        }
        EXPECT_EQ(a->GetQtyVip(), b->GetQtyVip());
        EXPECT_EQ(a->GetQtyCant(), b->GetQtyCant());
        EXPECT_EQ(a->GetCantData(1).m_dRight, b->GetCantData(1).m_dRight);
    }
}

// The order is the set version, alignment 0, the gauge, then a count and the further alignments,
// each with its own version and in the same form as alignment 0. Archives already written depend
// on this order and on the field sizes.
TEST(LineSet, ArchiveLayout)
{
    CLineInfoApp empty;
    const Bytes none = ByteBuilder()
                           .i32(1)                          // set version
                           .i32(1)                          // alignment version
                           .i32(1).i32(0)                   // profile: version, no VIPs
                           .f64(0)                          // start station
                           .i32(0).i32(0).i32(0)            // IPs, crossfall, cant
                           .f64(1500)                       // cant base
                           .f64(1435)                       // gauge
                           .i32(0);                         // further alignments
    EXPECT_EQ(StoreObject(empty), none);

    // The values 1 to 16 all differ, so two swapped fields cannot go unnoticed. An IP takes five
    // doubles and a flag, 44 bytes; the empty added alignment takes 40 and keeps its own cant base
    // of 1500.
    CLineInfoApp set;
    set.SetStationBp(250);
    set.AddIp(SampleIp(1, 2));
    set.AddIp(SampleIp(3, 4, 5, 6, 7, TRUE));
    set.AddVip(8, 9, 10);
    set.AddPyungubae(11, 12, 13);
    set.AddCant(14, 15, 16);
    set.SetLenCantBase(1600);
    set.AddLine();
    const Bytes one = ByteBuilder()
                          .i32(1)
                          .i32(1)
                          .i32(1).i32(1).f64(8).f64(9).f64(10)
                          .f64(250)
                          .i32(2)
                          .f64(1).f64(2).f64(0).f64(0).f64(0).i32(0)
                          .f64(3).f64(4).f64(5).f64(6).f64(7).i32(1)
                          .i32(1).f64(11).f64(12).f64(13)
                          .i32(1).f64(14).f64(15).f64(16)
                          .f64(1600)
                          .f64(1435)
                          .i32(1)
                          .i32(1).i32(1).i32(0).f64(0).i32(0).i32(0).i32(0).f64(1500);
    EXPECT_EQ(StoreObject(set), one);
}

TEST(LineSet, TruncatedOrHostileArchivesRaiseTheArchiveException)
{
    CLineInfoApp src;
    DefineSet(src);
    const Bytes bytes = StoreObject(src);
    // Every prefix tried must throw, the empty one included. Steps of 7 make the cut fall inside
    // the 4 and 8 byte fields as well as between them.
    for (size_t n = 0; n < bytes.size(); n += 7) {
        CLineInfoApp dst;
        EXPECT_THROW(LoadObject(dst, Bytes(bytes.begin(), bytes.begin() + n)), CArchiveException) << n;
    }

    auto cause = [](const Bytes& b) {
        CLineInfoApp dst;
        try {
            LoadObject(dst, b);
        } catch (const CArchiveException& e) {
            return e.m_cause;
        }
        return -1;
    };
    auto head = [] { return ByteBuilder().i32(1).i32(1).i32(1); };  // up to the profile version
    EXPECT_EQ(cause(ByteBuilder().i32(2)), CArchiveException::badSchema);
    EXPECT_EQ(cause(ByteBuilder().i32(0)), CArchiveException::badSchema);
    EXPECT_EQ(cause(ByteBuilder().i32(1).i32(7)), CArchiveException::badSchema);
    EXPECT_EQ(cause(head().i32(0x7FFFFFFF)), CArchiveException::endOfFile);
    EXPECT_EQ(cause(head().i32(-1)), CArchiveException::badIndex);
    // At 44 bytes each, 0x10000000 IPs would need about 11.8 billion bytes, and 64 follow; this
    // must end in the archive exception, not in a failed allocation. In the last case 100
    // alignments need at least 4000 bytes and 200 follow. Those are zeros, and reading them would
    // meet version 0 and give badSchema, so endOfFile shows that the count itself is refused.
    EXPECT_EQ(cause(head().i32(0).f64(0).i32(0x10000000).zeros(64)), CArchiveException::endOfFile);
    EXPECT_EQ(cause(head().i32(0).f64(0).i32(0).i32(-5)), CArchiveException::badIndex);
    EXPECT_EQ(cause(head().i32(0).f64(0).i32(0).i32(0).i32(0x7FFFFFFF)), CArchiveException::endOfFile);
    // A count of alignments that cannot be in the bytes left.
    EXPECT_EQ(cause(head().i32(0).f64(0).i32(0).i32(0).i32(0).f64(1500).f64(1435).i32(100).zeros(200)),
              CArchiveException::endOfFile);

    // Values that are no numbers load, and leave the alignment without geometry.
    CLineInfoApp odd;
    odd.AddIp(SampleIp(0, 0));
    odd.AddIp(SampleIp(std::nan(""), 1));
    CLineInfoApp dst;
    // Loading does not throw for NaN. The value comes back as stored, and it is the computation
    // after loading that turns the plan down.
    LoadObject(dst, StoreObject(odd));
    EXPECT_FALSE(dst.IsCalculated());
    EXPECT_TRUE(std::isnan(dst.GetIp(1).m_xy.x));
    EXPECT_EQ(dst.GetXyLine(5).x, 0);
}

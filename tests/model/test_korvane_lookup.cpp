/*
 * Checks how a project converts between supports, stations, segments and spans, and how it derives
 * support angles from a base support. Most tests use a straight bridge with supports every 30000,
 * cut into segments at chosen joints, so the expected numbers can be worked out by hand. Several
 * change a single field after the setup to show which data a lookup really follows. The last test
 * builds a curved alignment, because parallels to a support line only turn against the tangent
 * there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"

namespace {

// Supports at 0, 30000, ... on a straight alignment; segments joined at the
// given supports (type 5).
struct Bridge {
    // Joints are support numbers strictly between 0 and nSpans in ascending order, as they are
    // used unsorted as segment bounds. Four spans with joint 2 give bounds 0, 2, 4 and two
    // segments of two spans.
    explicit Bridge(long nSpans, std::vector<long> joints = {})
    {
        CLineInfo& line = *p.m_pLineInfoApp;
        // The line starts at x -100000 with the same station, so station and x agree along the
        // bridge, and there is alignment left on both sides for stations off its ends.
        line.SetStationBp(-100000);
        CLineIpData bp, ep;
        bp.m_xy = CDPoint(-100000, 0);
        ep.m_xy = CDPoint(1000000, 0);
        line.AddIp(bp);
        line.AddIp(ep);
        CString msg;
        // A fatal ASSERT cannot be used in a constructor, so a failure here is reported and the
        // setup carries on.
        EXPECT_TRUE(line.SetDataIp(msg));
        p.MakeJijum(nSpans + 1);
        p.SetQtyJigan(nSpans);
        for (long j = 0; j <= nSpans; ++j)
            p.GetJijum(j)->m_dStation = 30000.0 * j;
        p.SetDataDefaultJijum();
        p.SetStationBridgeStt(0);
        p.SetLenBridge(30000.0 * nSpans);
        std::vector<long> bounds = {0};
        // The joint types are written after the defaults call, so the defaults cannot replace
        // them.
        for (long j : joints) {
            p.GetJijum(j)->m_nTypeJijum = 5;
            bounds.push_back(j);
        }
        bounds.push_back(nSpans);
        p.MakeSegData(static_cast<long>(bounds.size()) - 1);
        for (size_t s = 0; s + 1 < bounds.size(); ++s) {
            CSegData* pSeg = p.GetSegData(static_cast<long>(s));
            pSeg->m_nJijumStt = bounds[s];
            pSeg->m_nJijumEnd = bounds[s + 1];
            // The span count and the span list are set separately; a later test makes them differ
            // on purpose.
            pSeg->m_nQtySpan = bounds[s + 1] - bounds[s];
            pSeg->MakeSpan(pSeg->m_nQtySpan);
            pSeg->m_nTypeGirder = 0;
        }
    }
    CKorvaneApp p;
};

}  // namespace

TEST(ProjectLookup, SupportsByNumberAndStation)
{
    Bridge b(3);
    CKorvaneApp& p = b.p;
    EXPECT_EQ(p.GetNumJijumBySta(30000), 1);
    // The nearest support wins, not the last one passed, and stations beyond either end go to the
    // end support.
    EXPECT_EQ(p.GetNumJijumBySta(29999), 1);
    EXPECT_EQ(p.GetNumJijumBySta(-5), 0);
    EXPECT_EQ(p.GetNumJijumBySta(95000), 3);
    EXPECT_EQ(p.GetLengthJigan(0), 30000);
    // A bay length runs to the next support, so the last support has none and gives 0, as does an
    // invalid number.
    EXPECT_EQ(p.GetLengthJigan(3), 0);
    EXPECT_EQ(p.GetLengthJigan(-1), 0);
    // GetJijum answers null for a bad number where GetStaOnJijum throws, so callers need different
    // handling for the two.
    EXPECT_EQ(p.GetJijum(4), nullptr);
    EXPECT_EQ(p.GetJijum(-1), nullptr);
    EXPECT_THROW(p.GetStaOnJijum(4), CInvalidArgException);
    EXPECT_EQ(p.GetNumJijumByNearest(45000, 0), 1);  // midway: the lower number
    EXPECT_EQ(p.GetNumJijumByNearest(46000, 0), 2);
    EXPECT_EQ(p.GetStaBridgeMid(0), 45000);
    EXPECT_EQ(p.GetJijum(0)->m_sNameJijum, "A1");
    EXPECT_EQ(p.GetJijum(1)->m_sNameJijum, "P1");
    EXPECT_EQ(p.GetJijum(2)->m_sNameJijum, "P2");
    EXPECT_EQ(p.GetJijum(3)->m_sNameJijum, "A2");
    EXPECT_EQ(p.GetJijum(3)->m_nTypeJijum, 3);
    EXPECT_EQ(p.GetJijum(1)->m_nKindJijum, 1);
    // The alignment has no curve, and 0 is the answer for that case.
    EXPECT_EQ(p.GetRadiusMinTotalBridge(), 0);
}

TEST(ProjectLookup, NearestSupportAlongASkewLine)
{
    Bridge b(2);
    CKorvaneApp& p = b.p;
    p.GetJijum(1)->m_dAngle = 45;  // the line reaches offset +5000 at 30000 - 5000
    // At offset 5000 the line of support 1 is at station 25000, only 500 away. At offset 0 it is
    // at 30000, 4500 away, and still nearer than support 0.
    EXPECT_EQ(p.GetNumJijumByNearest(25500, 5000), 1);
    EXPECT_EQ(p.GetNumJijumByNearest(25500, 0), 1);
    EXPECT_EQ(p.GetNumJijumByNearest(14000, 0), 0);
}

TEST(ProjectLookup, AnglesAndSkew)
{
    Bridge b(3);
    CKorvaneApp& p = b.p;
    CDPoint a = p.GetAngOnJijum(0);
    // Compared exactly: a plain floating-point cosine of 90 degrees is about 6e-17, not 0.
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 1);
    p.GetJijum(1)->m_dAngle = 60;
    EXPECT_NEAR(p.GetAngOnJijum(1).x, 0.5, 1e-15);
    EXPECT_NEAR(p.GetAngOnJijum(1).y, std::sqrt(3.0) / 2, 1e-15);
    EXPECT_EQ(p.GetJijum(1)->GetAng().x, std::cos(ToRadian(60)));

    // The results match rounding to a whole degree with halves going up: 89.5 becomes 90 and is
    // square, 90.5 becomes 91 and is skew. A full turn is ignored, so 450 is square, but 270 is
    // not treated as 90.
    struct { double angle; int skew; } cases[] = {
        {90, 0}, {450, 0}, {90.4, 0}, {89.5, 0}, {90.6, 1}, {90.5, 1}, {270, 1}, {60, 1},
    };
    for (auto& c : cases) {
        // The other supports stay square, so a single skewed one is enough to give 1.
        p.GetJijum(1)->m_dAngle = c.angle;
        EXPECT_EQ(p.IsSkew(), c.skew) << c.angle;
    }
}

TEST(ProjectLookup, SegmentsFromJoints)
{
    Bridge b(4, {2});
    CKorvaneApp& p = b.p;
    EXPECT_EQ(p.GetQtySegByJijumInput(), 2);
    // The second argument selects the end of the segment: 1 for its start support, 0 for its end
    // support. An unknown segment gives -1.
    EXPECT_EQ(p.GetNumJijumBySeg(0, 1), 0);
    EXPECT_EQ(p.GetNumJijumBySeg(0, 0), 2);
    EXPECT_EQ(p.GetNumJijumBySeg(1, 1), 2);
    EXPECT_EQ(p.GetNumJijumBySeg(1, 0), 4);
    EXPECT_EQ(p.GetNumJijumBySeg(2, 1), -1);
    // Support 2 belongs to both segments, so the side decides: 1 picks the segment that starts
    // there, 0 the one that ends there.
    EXPECT_EQ(p.GetSegDataByJijum(2, 1), p.GetSegData(1));
    EXPECT_EQ(p.GetSegDataByJijum(2, 0), p.GetSegData(0));
    EXPECT_EQ(p.GetSegDataByJijum(1, 0), p.GetSegData(0));
    EXPECT_EQ(p.GetSegDataByJijum(9, 0), nullptr);
    // Span numbers run through the whole bridge, so span 2 is the first span of segment 1 and 4 is
    // past the last.
    EXPECT_EQ(p.GetSegDataBySpan(1), p.GetSegData(0));
    EXPECT_EQ(p.GetSegDataBySpan(2), p.GetSegData(1));
    EXPECT_EQ(p.GetSegDataBySpan(4), nullptr);
    EXPECT_EQ(p.GetJijumNumberStt(1), 2);
    EXPECT_EQ(p.GetJijumNumberEnd(1), 4);
    long nSeg = -9, nSpan = -9;
    EXPECT_EQ(p.GetSegAndSpanByNumberOfJijum(3, nSeg, nSpan), 1);
    EXPECT_EQ(nSeg, 1);
    EXPECT_EQ(nSpan, 1);
    nSeg = nSpan = -9;
    // The last support starts no span, so the call reports 0 and nSeg keeps its -9.
    EXPECT_EQ(p.GetSegAndSpanByNumberOfJijum(4, nSeg, nSpan), 0);
    EXPECT_EQ(nSeg, -9);
    EXPECT_EQ(p.IsExistBeamBridge(), 1);
    p.GetSegData(0)->m_nTypeGirder = 3;
    p.GetSegData(1)->m_nTypeGirder = -1;
    EXPECT_EQ(p.IsExistBeamBridge(), 0);

    Bridge single(1);
    EXPECT_EQ(single.p.GetNumJijumBySeg(0, 0), 1);
    EXPECT_EQ(single.p.GetSegDataByJijum(7, 1), single.p.GetSegData(0));  // one segment: always it
}

TEST(ProjectLookup, SegmentByStationDisagreesAtAJoint)
{
    Bridge b(4, {2});
    CKorvaneApp& p = b.p;
    // Stations off the bridge are assigned to the first or last segment.
    EXPECT_EQ(p.GetNumSegByStation(-1), 0);
    EXPECT_EQ(p.GetNumSegByStation(130000), 1);
    EXPECT_EQ(p.GetNumSegByStation(45000), 0);
    EXPECT_EQ(p.GetNumSegByStation(75000), 1);
    // At the joint station: the range test puts it in segment 1, while the
    // nearest-support rule puts it on side 0 of the joint, in segment 0.
    EXPECT_EQ(p.GetNumSegByStation(60000), 1);
    EXPECT_EQ(p.GetSegDataByStation(60000), p.GetSegData(0));
    // Support 2 is still the nearest, but the station now lies past it, which selects side 1.
    EXPECT_EQ(p.GetSegDataByStation(60001), p.GetSegData(1));
    EXPECT_EQ(p.GetSegDataByStation(0), p.GetSegData(0));
}

TEST(ProjectLookup, SpansCountWithTheHostsSpanCounts)
{
    Bridge b(4, {2});
    CKorvaneApp& p = b.p;
    long nSeg = -1;
    // Span 3 less the two spans of segment 0 leaves span 1 of segment 1.
    EXPECT_EQ(p.GetSpanNoAtSeg(3, nSeg), 1);
    EXPECT_EQ(nSeg, 1);
    nSeg = -1;
    // Only the spans before the last segment are subtracted, 7 - 2 = 5. The untouched nSeg is what
    // tells a caller that the span does not exist.
    EXPECT_EQ(p.GetSpanNoAtSeg(7, nSeg), 5);  // beyond: counted from the last segment
    EXPECT_EQ(nSeg, -1);
    EXPECT_EQ(p.GetNumberSegBySpanNumber(7), 0);
    EXPECT_EQ(p.GetNumberSegBySpanNumber(2), 1);
    EXPECT_EQ(p.GetSpanAtSeg(3), p.GetSegData(1)->GetSpan(1));
    EXPECT_EQ(p.GetSpanAtSeg(0), p.GetSegData(0)->GetSpan(0));

    // The host's span count rules, not the span list.
    p.GetSegData(0)->m_nQtySpan = 1;
    // Segment 0 still holds two span objects, but its count of 1 makes span 1 the first of segment
    // 1.
    EXPECT_EQ(p.GetNumberSegBySpanNumber(1), 1);
    EXPECT_EQ(p.GetSpanAtSeg(1), p.GetSegData(1)->GetSpan(0));

    EXPECT_EQ(p.GetSpanDataByStation(15000), p.GetSegData(0)->GetSpan(0));
    // The count of segment 0 is still 1 here, yet its second span is found, so the lookup by
    // station does not depend on that count.
    EXPECT_EQ(p.GetSpanDataByStation(40000), p.GetSegData(0)->GetSpan(1));
    // The nearest support is the joint at 60000, but the station lies before it, so the span that
    // ends there is chosen.
    EXPECT_EQ(p.GetSpanDataByStation(59000), p.GetSegData(0)->GetSpan(1));
    EXPECT_EQ(p.GetSpanDataByStation(65000), p.GetSegData(1)->GetSpan(0));
    EXPECT_EQ(p.GetSpanDataByStation(119000), p.GetSegData(1)->GetSpan(1));

    CKorvaneApp empty;
    // Without segments there is nothing to subtract, so the span number comes back unchanged.
    EXPECT_EQ(empty.GetSpanNoAtSeg(4, nSeg), 4);
    EXPECT_EQ(empty.GetSegDataByStation(5), nullptr);
}

TEST(ProjectLookup, GirderSpans)
{
    Bridge b(2);
    CKorvaneApp& p = b.p;
    EXPECT_EQ(p.IsBeamTypeSpan(0), 1);  // type 2 then type 0, girder types 0
    // Support 1 closes bay 0, so the type at the far end alone can change the answer.
    p.GetJijum(1)->m_nTypeJijum = 1;
    EXPECT_EQ(p.IsBeamTypeSpan(0), 0);
    EXPECT_EQ(p.IsBeamTypeSpan(2), 0);
    EXPECT_EQ(p.IsBeamTypeSpan(-1), 0);
    p.GetJijum(1)->m_nTypeJijum = 0;
    p.GetJijum(2)->m_nTypeBeam[0] = 3;
    EXPECT_EQ(p.IsBeamTypeSpan(1), 0);
    p.SetQtyJigan(5);  // more spans than supports
    // There are only supports 0 to 2, so bay 3 must be rejected even though the span count of 5
    // would allow it.
    EXPECT_EQ(p.IsBeamTypeSpan(3), 0);
}

TEST(ProjectLookup, SupportAnglesFromABaseSupport)
{
    // A curve, so that the direction of a parallel changes along the bridge.
    CKorvaneApp p;
    CLineInfo& line = *p.m_pLineInfoApp;
    line.SetStationBp(0);
    CLineIpData bp, ip, ep;
    bp.m_xy = CDPoint(0, 0);
    ip.m_xy = CDPoint(200000, 0);
    // The legs deflect by about 36.87 degrees, so the tangent length is 400000 / 3, about 133333.
    // The arc then runs from about station 66667 to 324067, and all four supports, 120000 to
    // 210000, lie on it.
    ip.m_dRadius = 400000;
    ep.m_xy = CDPoint(400000, 150000);
    line.AddIp(bp);
    line.AddIp(ip);
    line.AddIp(ep);
    CString msg;
    ASSERT_TRUE(line.SetDataIp(msg));
    p.MakeJijum(4);
    p.SetQtyJigan(3);
    for (long j = 0; j < 4; ++j) {
        p.GetJijum(j)->m_dStation = 120000 + 30000.0 * j;
        p.GetJijum(j)->m_dAngle = 90;
    }
    p.m_nNumJijumBase = 1;
    p.GetJijum(1)->m_dAngle = 70;

    p.SetAllJijumAngWithBaseJijumByOffset();
    EXPECT_EQ(p.GetJijum(1)->m_dAngle, 70);
    for (long j = 0; j < 4; ++j) {
        if (j == 1)
            continue;
        CDPoint d = line.GetAngleByOffset(p.GetStaOnJijum(1), p.GetStaOnJijum(j), p.GetAngOnJijum(1));
        double want = d.GetAngleDegree();
        // A support line has no sense of direction, so 250 degrees and 70 degrees are the same
        // line; results are kept between 0 and 180.
        if (want > 180)
            want -= 180;
        EXPECT_NEAR(p.GetJijum(j)->m_dAngle, want, 1e-9) << j;
        EXPECT_GT(p.GetJijum(j)->m_dAngle, 0);
        EXPECT_LT(p.GetJijum(j)->m_dAngle, 180);
    }
    // On a curve a parallel to a skew line turns against the tangent.
    EXPECT_GT(std::fabs(p.GetJijum(3)->m_dAngle - 70), 1);

    // Both end angles are saved first because the next call overwrites them.
    const double a0 = p.GetJijum(0)->m_dAngle, an = p.GetJijum(3)->m_dAngle;
    p.SetAllJijumAngWithBaseJijumByDeviation();
    // Half the difference between the ends is put on the first support: 80 and 60 would give 100.
    // The last support is then expected parallel to that new line.
    const double s0 = (a0 - an) / 2 + 90;
    EXPECT_NEAR(p.GetJijum(0)->m_dAngle, s0, 1e-9);
    const CDPoint d0(std::cos(ToRadian(s0)), std::sin(ToRadian(s0)));
    double want3 = line.GetAngleByOffset(p.GetStaOnJijum(0), p.GetStaOnJijum(3), d0).GetAngleDegree();
    if (want3 > 180)
        want3 -= 180;
    EXPECT_NEAR(p.GetJijum(3)->m_dAngle, want3, 1e-9);

    // Turning the base support by 15 degrees turns every support by 15.
    p.SetAllJijumAngBy90();
    p.m_dStationBridgeStt = 120000;
    p.SetStaAngByBaseJijum(160000, CDPoint(std::cos(ToRadian(75)), std::sin(ToRadian(75))));
    // The base support moves from 150000 to 160000, so the bridge start moves by the same 10000.
    // The stored station of the support is not rewritten, as the next check shows.
    EXPECT_NEAR(p.GetStationBridgeStt(), 130000, 1e-9);
    EXPECT_EQ(p.GetStaOnJijum(1), 150000);
    for (long j = 0; j < 4; ++j)
        EXPECT_NEAR(p.GetJijum(j)->m_dAngle, 75, 1e-9);

    p.SetAllJijumAngWithSttJijum();
    // The first support's angle is copied as it stands, with no correction for the curve.
    p.GetJijum(0)->m_dAngle = 60;
    p.SetAllJijumAngWithSttJijum();
    EXPECT_EQ(p.GetJijum(3)->m_dAngle, 60);
}

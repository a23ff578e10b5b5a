// Recorded answers of the whole-bridge geometry on a curved, skewed viaduct
// in three segments: bridge seats, girder tops, girder offsets, slab and
// pavement node lists, cross-beam points, shoe directions and the lookups by
// station (also with stations that do not increase). The table in
// BridgeAnswers.inc holds the exact doubles; the geometry must give them bit
// for bit, whatever is done to make it faster.
//
// To rewrite the table (only when a deliberate change of the rules changes
// the answers): KORVANE_WRITE_ANSWERS=tests/model/BridgeAnswers.inc
// build/tests/test_model --gtest_filter='BridgeAnswers.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "examples/SampleBridge.h"
#include "model/BeamData.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/bearing/BearingData.h"

namespace {

struct Group {
    const char* name;
    std::vector<double> values;
};

const Group kRecorded[] = {
#include "BridgeAnswers.inc"
};

// 12 spans in segments of 5, 5 and 2; circular curves only (the answers do
// not depend on how clothoids are evaluated). Segment 1 has a level slab
// underside (every girder counts in the pavement over the flanges), segment
// 2 a variable median instead of the automatic lanes.
struct Viaduct {
    CKorvaneApp p;
    Viaduct()
    {
        sample::BuildViaduct(p, 12, 4, 5, false);
        p.GetSegData(1)->m_pHDanData->m_bLevelSlabLower = TRUE;
        p.GetSegData(2)->m_pHDanData->m_bVariableLenHDan[2] = TRUE;
        // A fixed bearing in every segment for the shoe directions.
        for (long j : {2L, 6L, 11L})
            p.GetJijum(j)->GetBearing(1, 1)->m_nTypeFix = CBearingData::TYPE_FIX;
        for (long j = 0; j <= 12; ++j)
            for (long s = 0; s < 2; ++s)
                p.GetJijum(j)->m_dHeightSeatOffset[s] = 10 + j + 0.5 * s;
    }
};

class Recorder {
public:
    explicit Recorder(std::vector<Group>& out) : m_out(out) {}
    void Start(const char* name) { m_out.push_back({name, {}}); }
    void Add(double v) { m_out.back().values.push_back(v); }
    void Add(CDPoint p)
    {
        Add(p.x);
        Add(p.y);
    }

private:
    std::vector<Group>& m_out;
};

// Bearings as (support, side, row), every side that has them.
template <class F>
void ForEachBearing(const CKorvaneApp& p, F f)
{
    for (long j = 0; j <= p.m_nQtyJigan; ++j)
        for (long s = 0; s < 2; ++s)
            for (long r = 0; r < p.GetJijum(j)->GetSizeBearing(s); ++r)
                f(j, s, r);
}

// Stations over the bridge and beyond both ends, support stations included.
std::vector<double> Stations(const CKorvaneApp& p, double step)
{
    std::vector<double> v;
    const double s0 = p.GetStaOnJijum(0), s1 = p.GetStaOnJijum(p.m_nQtyJigan);
    for (double s = s0 - 2 * step; s <= s1 + 2 * step; s += step)
        v.push_back(s);
    for (long j = 0; j <= p.m_nQtyJigan; ++j)
        v.push_back(p.GetJijum(j)->m_dStation);
    return v;
}

long SegIndex(const CKorvaneApp& p, const CSegData* pSeg)
{
    for (long n = 0; n < p.GetQtySeg(); ++n)
        if (p.GetSegData(n) == pSeg)
            return n;
    return -1;
}

void RecordLookups(const CKorvaneApp& p, Recorder& r, const char* name)
{
    r.Start(name);
    for (double sta : Stations(p, 6500)) {
        r.Add(p.GetNumJijumBySta(sta));
        r.Add(p.GetNumJijumByNearest(sta, 0));
        r.Add(p.GetNumSegByStation(sta));
        r.Add(SegIndex(p, p.GetSegDataByStation(sta)));
        const CSpanData* pSpan = p.GetSpanDataByStation(sta);
        long nFound = -1;
        for (long n = 0; n < p.GetQtySeg() && nFound < 0; ++n)
            for (long k = 0; k < p.GetSegData(n)->GetSizeSpan(); ++k)
                if (p.GetSegData(n)->GetSpan(k) == pSpan)
                    nFound = 100 * n + k;
        r.Add(nFound);
    }
    for (long j = -1; j <= p.m_nQtyJigan + 1; ++j)
        for (long s = 0; s < 2; ++s)
            r.Add(SegIndex(p, p.GetSegDataByJijum(j, s)));
    for (long n = -1; n <= p.m_nQtyJigan + 1; ++n) {
        long nSeg = -7;
        r.Add(p.GetSpanNoAtSeg(n, nSeg));
        r.Add(nSeg);
        r.Add(SegIndex(p, p.GetSegDataBySpan(n)));
    }
}

void RecordAll(std::vector<Group>& out)
{
    Viaduct v;
    CKorvaneApp& p = v.p;
    Recorder r(out);

    r.Start("seats");
    ForEachBearing(p, [&](long j, long s, long row) { r.Add(p.GetElevationOnBridgeSeatTop(row, j, s, 15)); });
    r.Start("seats with offsets and the largest PSC offset");
    p.m_bApplyHeightSeatOffset = 1;
    p.m_bApplyHeightJongPscSeat = 1;
    for (long j : {0L, 3L, 5L, 7L, 10L, 12L})
        for (long s = 0; s < 2; ++s)
            if (p.GetJijum(j)->GetSizeBearing(s) > 0)
                for (long row : {0L, 3L})
                    r.Add(p.GetElevationOnBridgeSeatTop(row, j, s, 0));
    p.m_bApplyHeightSeatOffset = 0;
    p.m_bApplyHeightJongPscSeat = 0;

    r.Start("girder tops");
    for (long n = 0; n < p.GetQtySeg(); ++n)
        for (long k = 0; k < p.GetSegData(n)->m_nQtySpan; ++k)
            for (long g = 0; g < 4; ++g) {
                const double L = p.GetSegData(n)->GetSpan(k)->GetBeamData(g)->m_dLenBeam;
                for (double x : {0.0, L * 0.37, L})
                    r.Add(p.GetElevationGirderTop(n, k, g, x));
            }
    r.Start("girder tops at a station");
    for (long j : {0L, 4L, 5L, 9L, 12L})
        for (long s = 0; s < 2; ++s)
            if (p.GetJijum(j)->GetSizeBearing(s) > 0)
                for (double dis : {-2250.0, -700.0, 800.0, 2250.0}) {
                    const double sta = p.GetStaOnJijum(j) + (s ? 700 : -700);
                    r.Add(p.GetElevationGirderTop(j, s, sta, dis));
                    r.Add(p.GetElevationAsconFlangeUpperLeftOrRigh(j, s, sta, dis));
                }

    r.Start("girder offsets");
    for (long n = 0; n < p.GetQtySeg(); ++n) {
        const double s0 = p.GetStaOnJijum(p.GetSegData(n)->m_nJijumStt);
        const double s1 = p.GetStaOnJijum(p.GetSegData(n)->m_nJijumEnd);
        for (double t : {-0.3, 0.0, 0.013, 0.21, 0.5, 0.77, 0.999, 1.0, 1.2})
            for (const CDPoint& ang : {CDPoint(0, 1), CDPoint(0.5, 0.8660254037844386), CDPoint(-0.3, 0.9539392014169456)})
                for (long g = 0; g < 4; ++g)
                    r.Add(p.GetDisGirderFromCenLine(n, s0 + (s1 - s0) * t, ang, g));
    }

    r.Start("slab node lists");
    CDPoint nodes[CKorvaneData::nMaxSlabNode];
    for (double sta : Stations(p, 14500))
        for (const CDPoint& ang : {CDPoint(0, 1), CDPoint(0.3420201433256687, 0.9396926207859084)}) {
            p.GetXySlabUpperAct(sta, ang, nodes, 0);
            const long m = p.GetQtyHDanAct(sta);
            r.Add(m);
            for (long i = 0; i <= m; ++i)
                r.Add(nodes[i]);
        }
    r.Start("pavement node lists and elevations");
    for (double sta : Stations(p, 14500)) {
        r.Add(p.GetXyAsconActByStation(nodes, sta));
        for (long i = 0; i <= p.GetQtyHDanAct(sta); ++i)
            r.Add(nodes[i]);
        for (double dis : {-6000.0, -2000.0, 0.0, 300.0, 3900.0})
            r.Add(p.GetElAsconActByStationWithoutEL(sta, dis));
        for (long i = 0; i < 5; ++i)
            r.Add(p.GetLenHDanAct(sta, CDPoint(0.5, 0.8660254037844386), i));
    }

    r.Start("cross-beam points");
    for (long n = 0; n < p.GetQtySeg(); ++n)
        for (long k = 0; k < p.GetSegData(n)->m_nQtySpan; ++k)
            for (long g = 0; g < 3; ++g)
                for (long c = 0; c <= p.GetSegData(n)->GetSpan(k)->GetBeamData(g)->m_nQtyCrossBeam + 1; ++c)
                    for (long pos = -1; pos <= 1; ++pos)
                        for (BOOL bThis : {FALSE, TRUE})
                            r.Add(p.GetPointCrossBeamPlan(n, k, g, c, pos, bThis));

    r.Start("shoe directions");
    for (int nType : {2, 3}) {
        p.m_nTypeAngShoe = nType;
        ForEachBearing(p, [&](long j, long s, long row) { r.Add(p.GetAngShoe(j, s, row)); });
    }

    RecordLookups(p, r, "lookups");
    // A host in the middle of editing: stations that do not increase.
    p.GetJijum(3)->m_dStation = p.GetJijum(7)->m_dStation + 10;
    p.GetJijum(8)->m_dStation = p.GetJijum(9)->m_dStation;
    p.GetJijum(11)->m_dStation = p.GetJijum(2)->m_dStation;
    RecordLookups(p, r, "lookups with stations that do not increase");
    // Segments out of order and overlapping.
    p.GetSegData(1)->m_nJijumStt = 3;
    p.GetSegData(2)->m_nJijumEnd = 9;
    p.GetSegData(0)->m_nQtySpan = 7;
    RecordLookups(p, r, "lookups with segments out of order");
}

void WriteTable(const std::vector<Group>& groups, const char* path)
{
    FILE* f = std::fopen(path, "w");
    ASSERT_TRUE(f) << path;
    std::fprintf(f, "// Generated by test_bridge_answers.cpp (KORVANE_WRITE_ANSWERS): do not edit.\n");
    for (const Group& g : groups) {
        std::fprintf(f, "{\"%s\",\n {", g.name);
        for (size_t i = 0; i < g.values.size(); ++i)
            std::fprintf(f, "%s%a", i == 0 ? "" : (i % 4 == 0 ? ",\n  " : ", "), g.values[i]);
        std::fprintf(f, "}},\n");
    }
    std::fclose(f);
}

}  // namespace

TEST(BridgeAnswers, SameBitsAsRecorded)
{
    std::vector<Group> got;
    RecordAll(got);
    if (const char* path = std::getenv("KORVANE_WRITE_ANSWERS")) {
        WriteTable(got, path);
        GTEST_SKIP() << "table written to " << path;
    }
    const size_t nGroups = sizeof(kRecorded) / sizeof(kRecorded[0]);
    ASSERT_EQ(got.size(), nGroups);
    for (size_t k = 0; k < nGroups; ++k) {
        const Group& want = kRecorded[k];
        ASSERT_STREQ(got[k].name, want.name);
        ASSERT_EQ(got[k].values.size(), want.values.size()) << want.name;
        long nDiff = 0;
        for (size_t i = 0; i < want.values.size(); ++i) {
            // Bit for bit: the same double, not merely a near one.
            if (std::memcmp(&got[k].values[i], &want.values[i], sizeof(double)) != 0 && nDiff++ < 5)
                ADD_FAILURE() << want.name << " [" << i << "]: " << got[k].values[i] << " (" << std::hexfloat
                              << got[k].values[i] << ") instead of " << want.values[i] << std::defaultfloat;
        }
        EXPECT_EQ(nDiff, 0) << want.name;
    }
}

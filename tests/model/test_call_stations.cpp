// Lookups by station inside a whole-bridge call (one reading of the support
// stations, searched by halves while they do not decrease) against the plain
// scan of the supports, and the nearest girder of the pavement over the
// flanges against every girder's offset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "examples/SampleBridge.h"
#include "model/BeamData.h"
#include "model/CallStations.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A project whose lookups can be asked inside a call.
struct Probe : CKorvaneApp {
    long BySta(double sta) const
    {
        const CallStations call(*this);
        return GetNumJijumBySta(sta);
    }
    long Nearest(double sta) const
    {
        const CallStations call(*this);
        // An inner call shares the outer reading.
        const CallStations inner(*this);
        return GetNumJijumByNearest(sta, 0);
    }
};

// Supports at the given stations, the span count one less.
void SetStations(Probe& p, const std::vector<double>& sta)
{
    p.MakeJijum(static_cast<long>(sta.size()));
    p.SetQtyJigan(static_cast<long>(sta.size()) - 1);
    for (size_t i = 0; i < sta.size(); ++i)
        p.GetJijum(static_cast<long>(i))->m_dStation = sta[i];
}

}  // namespace

TEST(CallStations, LookupsInACallFindWhatTheScanFinds)
{
    const std::vector<std::vector<double>> layouts = {
        {1000, 2000, 3000, 4000, 5000},
        {1000, 2000, 2000, 2000, 3000, 3000},  // equal stations
        {1000, 1000, 1000},
        {5000},
        {1000, 4000, 2000, 3000, 5000},  // a host in the middle of editing
        {5000, 4000, 3000, 2000, 1000},
        {1000, 2000, kNaN, 4000},
        {-1e300, 0, 1e300},
        {1e20, 1e20 + 65536, 1e20 + 131072},  // distances that round alike
    };
    for (const std::vector<double>& sta : layouts) {
        Probe p;
        SetStations(p, sta);
        std::vector<double> queries = {kNaN, -1e308, 1e308, 0, 999, 1500, 2500, 3500, 4999, 5001, 1e20 + 40000,
                                       1e20 + 98304};
        for (double s : sta) {
            queries.push_back(s);
            queries.push_back(std::nextafter(s, -1e308));
            queries.push_back(std::nextafter(s, 1e308));
        }
        for (size_t i = 0; i + 1 < sta.size(); ++i)
            queries.push_back((sta[i] + sta[i + 1]) / 2);  // a tie between two supports
        for (double q : queries) {
            EXPECT_EQ(p.BySta(q), p.GetNumJijumBySta(q)) << "station " << q << " layout of " << sta.size();
            EXPECT_EQ(p.Nearest(q), p.GetNumJijumByNearest(q, 0)) << "station " << q << " layout of " << sta.size();
        }
    }
}

TEST(CallStations, AMissingSupportSendsTheCallBackToTheScan)
{
    Probe p;
    SetStations(p, {1000, 2000, 3000, 4000});
    p.SetQtyJigan(5);  // more spans than supports
    for (double q : {500.0, 2500.0, 4500.0}) {
        EXPECT_EQ(p.BySta(q), p.GetNumJijumBySta(q));
        EXPECT_EQ(p.Nearest(q), p.GetNumJijumByNearest(q, 0));
    }
}

// The pavement under the nearest girder's flange edges, the nearest found
// from every girder's offset as the rule says.
double FlangeByEveryGirder(const CKorvaneApp& p, long nJijum, long nSide, double sta, double dis)
{
    const CSegData* pSeg = p.GetSegDataByJijum(nJijum, nSide);
    long nSeg = 0;
    while (p.GetSegData(nSeg) != pSeg)
        ++nSeg;
    long k = nJijum - pSeg->m_nJijumStt;
    if (k >= pSeg->m_nQtySpan)
        --k;
    const CSpanData* pSpan = pSeg->GetSpan(k);
    long nNear = 0;
    double dNear = 20000000, dg = 0;
    for (long g = 0; g < pSpan->m_arrBeam.GetSize(); ++g) {
        const double d = p.GetDisGirderFromCenLine(nSeg, sta, CDPoint(0, 1), g);
        if (std::fabs(d - dis) < dNear) {
            dNear = std::fabs(d - dis);
            nNear = g;
            dg = d;
        }
    }
    const double w = pSpan->GetBeamData(nNear)->GetWidthUpper() / 2 + pSeg->m_pHDanData->m_dWidthBesideFlange;
    return std::min(p.GetElAsconActByStationWithoutEL(sta, dg - w), p.GetElAsconActByStationWithoutEL(sta, dg + w));
}

TEST(NearestGirder, FlangeEdgesOfTheGirderEveryOffsetNames)
{
    struct Case {
        const char* name;
        long nGirders;
        bool bShuffle;  // girders listed out of their offset order
        double dWidthBeside;
    };
    const Case cases[] = {
        {"four girders", 4, false, 0},
        {"eight girders beside a haunch", 8, false, 150},
        {"girders out of order", 6, true, 0},
    };
    for (const Case& c : cases) {
        CKorvaneApp p;
        sample::BuildViaduct(p, 6, c.nGirders, 3, true);
        if (c.bShuffle) {
            for (long j = 0; j <= 6; ++j)
                for (long s = 0; s < 2; ++s) {
                    CJijumData* pJ = p.GetJijum(j);
                    std::swap(pJ->m_dDisGirderFrLine[s][0], pJ->m_dDisGirderFrLine[s][4]);
                    std::swap(pJ->m_dDisGirderFrLine[s][1], pJ->m_dDisGirderFrLine[s][5]);
                }
            p.CalculateShoeCoordinateByLine(FALSE, FALSE);
        }
        for (long n = 0; n < p.GetQtySeg(); ++n)
            p.GetSegData(n)->m_pHDanData->m_dWidthBesideFlange = c.dWidthBeside;
        const double half = (c.nGirders - 1) * 1500 / 2.0;
        for (long j : {0L, 2L, 3L, 6L})
            for (long s = 0; s < 2; ++s) {
                if ((s == 0 && j == 0) || (s == 1 && j == 6))
                    continue;
                const double sta = p.GetStaShoeLineBase(j, s, 0);
                // Offsets on girders, between them (ties go to the first),
                // beyond the outer ones and far off the deck.
                for (double dis : {-half, -half + 750, -700.0, 0.0, 750.0, half, half + 900, 1e6}) {
                    EXPECT_EQ(p.GetElevationAsconFlangeUpperLeftOrRigh(j, s, sta, dis),
                              FlangeByEveryGirder(p, j, s, sta, dis))
                        << c.name << ", support " << j << " side " << s << " offset " << dis;
                }
            }
    }
}

TEST(NearestGirder, SegmentsReachingPastTheBridgeAreRefused)
{
    CKorvaneApp p;
    sample::BuildViaduct(p, 4, 3, 2, false);
    const double sta = p.GetStaOnJijum(1) + 5000;
    const double d = p.GetDisGirderFromCenLine(0, sta, CDPoint(0, 1), 1);
    EXPECT_NEAR(d, 0, 1);
    // A host's support numbers far past the supports: refused at once, with
    // nothing sized by them.
    for (long nEnd : {5L, 2000000000L}) {
        p.GetSegData(0)->m_nJijumEnd = nEnd;
        EXPECT_THROW(p.GetDisGirderFromCenLine(0, sta, CDPoint(0, 1), 1), CInvalidArgException) << nEnd;
    }
    p.GetSegData(0)->m_nJijumEnd = 2;
    p.GetSegData(0)->m_nJijumStt = -3;
    EXPECT_THROW(p.GetDisGirderFromCenLine(0, sta, CDPoint(0, 1), 1), CInvalidArgException);
}

// Whole-bridge geometry on long viaducts (the sample viaduct: 30 m spans on a
// winding alignment with clothoids, skewed supports, a bearing under every
// girder end): S = 10 .. 160 spans, G = 4, 8, 16 girders, one continuous
// segment (seg:0) or segments of 10 spans (seg:10). Each measure is a whole-
// bridge total; items_per_second gives the cost per unit, which should not
// depend on S or G.
//
//   Seats      the bridge-seat elevation of every bearing
//   Tops       girder-top elevations at 10 points along every girder
//   DisGirder  GetDisGirderFromCenLine at 10 stations of every girder's span
//   SlabNodes  the square slab node list every metre along the bridge
//   CrossBeams the cross-beam plan points of every span
//   Total      all of the above
//
// SeatVsNodes times one bearing's bridge seat against one square slab node
// list at that bearing's station (counter seat_over_nodes).
//
// Filter with --benchmark_filter, e.g. 'S:(10|20)/G:(4|8)/' for the small
// bridges only.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>
#include <string>

#include "examples/SampleBridge.h"
#include "model/BeamData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"

namespace {

struct Config {
    long nSpans, nGirders, nPerSeg;
    bool operator==(const Config&) const = default;
};

// The last bridge built: benchmarks of one configuration run one after
// another, so one bridge in memory at a time is enough.
CKorvaneApp& Bridge(const Config& c)
{
    static std::unique_ptr<CKorvaneApp> pApp;
    static Config last{0, 0, 0};
    if (!pApp || !(last == c)) {
        pApp.reset();
        pApp = std::make_unique<CKorvaneApp>();
        sample::BuildViaduct(*pApp, c.nSpans, c.nGirders, c.nPerSeg ? c.nPerSeg : c.nSpans);
        last = c;
    }
    return *pApp;
}

long Seats(const CKorvaneApp& app, double& sum)
{
    long n = 0;
    for (long j = 0; j <= app.m_nQtyJigan; ++j) {
        const CJijumData* pJ = app.GetJijum(j);
        for (long s = 0; s < 2; ++s) {
            if ((s == 0 && j == 0) || (s == 1 && j == app.m_nQtyJigan))
                continue;
            for (long r = 0; r < pJ->GetSizeBearing(s); ++r, ++n)
                sum += app.GetElevationOnBridgeSeatTop(r, j, s, 0);
        }
    }
    return n;
}

// f(segment, span in the segment, span record) for every span of the bridge.
template <class F>
void ForEachSpan(const CKorvaneApp& app, F f)
{
    for (long seg = 0; seg < app.GetQtySeg(); ++seg) {
        const CSegData* pSeg = app.GetSegData(seg);
        for (long k = 0; k < pSeg->m_nQtySpan; ++k)
            f(seg, k, *pSeg->GetSpan(k));
    }
}

long Tops(const CKorvaneApp& app, double& sum)
{
    long n = 0;
    ForEachSpan(app, [&](long seg, long k, const CSpanData& span) {
        for (long g = 0; g < span.m_arrBeam.GetSize(); ++g) {
            const double L = span.GetBeamData(g)->m_dLenBeam;
            for (long i = 0; i < 10; ++i, ++n)
                sum += app.GetElevationGirderTop(seg, k, g, L * i / 9);
        }
    });
    return n;
}

long DisGirder(const CKorvaneApp& app, double& sum)
{
    long n = 0;
    for (long seg = 0; seg < app.GetQtySeg(); ++seg) {
        const CSegData* pSeg = app.GetSegData(seg);
        for (long j = pSeg->m_nJijumStt; j < pSeg->m_nJijumEnd; ++j) {
            const double s0 = app.GetStaOnJijum(j), s1 = app.GetStaOnJijum(j + 1);
            for (long g = 0; g < app.GetQtyGirder(seg); ++g)
                for (long i = 0; i < 10; ++i, ++n)
                    sum += app.GetDisGirderFromCenLine(seg, s0 + (s1 - s0) * (i + 0.5) / 10, CDPoint(0, 1), g);
        }
    }
    return n;
}

long SlabNodes(const CKorvaneApp& app, double& sum)
{
    long n = 0;
    CDPoint nodes[CKorvaneData::nMaxSlabNode];
    const double s0 = app.GetStaOnJijum(0), s1 = app.GetStaOnJijum(app.m_nQtyJigan);
    for (double sta = s0 + 500; sta < s1; sta += 1000, ++n) {
        app.GetXySlabUpperAct(sta, CDPoint(0, 1), nodes, 0);
        sum += nodes[2].y;
    }
    return n;
}

long CrossBeams(const CKorvaneApp& app, double& sum)
{
    long n = 0;
    ForEachSpan(app, [&](long seg, long k, const CSpanData& span) {
        const long nG = static_cast<long>(span.m_arrBeam.GetSize());
        for (long g = 0; g + 1 < nG; ++g) {
            const long nCross = span.GetBeamData(g)->m_nQtyCrossBeam;
            for (long c = 0; c <= nCross + 1; ++c)
                for (long pos = -1; pos <= 1; ++pos)
                    for (BOOL bThis : {FALSE, TRUE}) {
                        const CDPoint p = app.GetPointCrossBeamPlan(seg, k, g, c, pos, bThis);
                        sum += p.x + p.y;
                        ++n;
                    }
        }
    });
    return n;
}

using Measure = long (*)(const CKorvaneApp&, double&);

long Total(const CKorvaneApp& app, double& sum)
{
    long n = 0;
    for (Measure m : {Seats, Tops, DisGirder, SlabNodes, CrossBeams})
        n += m(app, sum);
    return n;
}

void Run(benchmark::State& state, Config c, Measure m)
{
    const CKorvaneApp& app = Bridge(c);
    long n = 0;
    for (auto _ : state) {
        double sum = 0;
        n = m(app, sum);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * n);
    state.counters["units"] = static_cast<double>(n);
}

double Seconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One bearing near the middle of the bridge against one node list at its
// station, timed alternately in the same loop.
void SeatVsNodes(benchmark::State& state, Config c)
{
    const CKorvaneApp& app = Bridge(c);
    const long j = app.m_nQtyJigan / 2;
    const long r = app.GetJijum(j)->GetSizeBearing(1) / 2;
    const double sta = app.GetStaShoeLineBase(j, 1, r);
    CDPoint nodes[CKorvaneData::nMaxSlabNode];
    double tSeat = 0, tNodes = 0;
    for (auto _ : state) {
        const double t0 = Seconds();
        benchmark::DoNotOptimize(app.GetElevationOnBridgeSeatTop(r, j, 1, 0));
        const double t1 = Seconds();
        app.GetXySlabUpperAct(sta, CDPoint(0, 1), nodes, 0);
        benchmark::DoNotOptimize(nodes[0].y);
        const double t2 = Seconds();
        tSeat += t1 - t0;
        tNodes += t2 - t1;
    }
    const double nIter = static_cast<double>(state.iterations());
    state.counters["seat_us"] = tSeat / nIter * 1e6;
    state.counters["nodes_us"] = tNodes / nIter * 1e6;
    state.counters["seat_over_nodes"] = tSeat / tNodes;
}

const int kRegistered = [] {
    const std::pair<const char*, Measure> measures[] = {{"Seats", Seats},         {"Tops", Tops},
                                                        {"DisGirder", DisGirder}, {"SlabNodes", SlabNodes},
                                                        {"CrossBeams", CrossBeams}, {"Total", Total}};
    for (long nPerSeg : {0L, 10L})
        for (long nG : {4L, 8L, 16L})
            for (long nS : {10L, 20L, 40L, 80L, 160L}) {
                const Config c{nS, nG, nPerSeg};
                const std::string tail = "/S:" + std::to_string(nS) + "/G:" + std::to_string(nG) +
                                         "/seg:" + std::to_string(nPerSeg);
                for (const auto& [name, m] : measures)
                    benchmark::RegisterBenchmark(("BM_" + std::string(name) + tail).c_str(), Run, c, m)
                        ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(("BM_SeatVsNodes" + tail).c_str(), SeatVsNodes, c)
                    ->Unit(benchmark::kMicrosecond);
            }
    return 0;
}();

}  // namespace

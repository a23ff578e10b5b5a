// The project archive of a large bridge (100 spans of 30 m in 10 segments,
// 8 girders a span, a bearing under every girder end at every support; the
// sample bridge's cross-section and girder):
// storing and loading it in memory, beside plain reads of the same bytes so
// that the parser's overhead shows as a ratio of the MB/s; and the lookups by
// station on that project; and the automatic shoe placement of every span.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "examples/SampleBridge.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"
#include "platform/bearing/BearingData.h"

namespace {

const long kSpans = 100;
const long kSpansPerSeg = 10;
const long kGirders = 8;
const double kLenSpan = 30000;
const double kStaStt = 100000;
const double kSpacing = 1500;

// About 4 km: a tangent, a right-hand curve of R = 600 m and a left-hand
// one of R = 800 m with clothoid transitions, a tangent.
void DefineAlignment(CLineInfoApp& line)
{
    line.SetStationBp(0);
    const CDPoint xy[] = {{0, 0}, {1200000, 0}, {2400000, -600000}, {3900000, -500000}};
    const double dRadius[] = {0, 600000, 800000, 0};
    const double dTrans[] = {0, 250000, 200000, 0};
    for (int i = 0; i < 4; ++i) {
        CLineIpData ip;
        ip.m_xy = xy[i];
        ip.m_dRadius = dRadius[i];
        ip.m_dTransIn = dTrans[i];
        ip.m_dTransOut = dTrans[i];
        line.AddIp(ip);
    }
    line.AddVip(0, 50000);
    line.AddVip(1500000, 62000, 200000);
    line.AddVip(3500000, 55000);
    line.AddPyungubae(0, -0.02, -0.02);
    line.AddPyungubae(3500000, -0.02, -0.02);
    CString sMsg;
    line.SetDataIp(sMsg);
}

// Eight girders on a side of a support, a bearing under each.
void DefineSide(CJijumData& j, long s)
{
    j.SetDataDefaultJijum(s);
    j.m_nQtyGirder[s] = kGirders;
    for (long g = 0; g < kGirders; ++g) {
        j.m_dDisGirderFrLine[s][g] = (g - (kGirders - 1) / 2.0) * kSpacing;
        j.m_nQtyBearing[s][g] = 1;
    }
    j.MakeBearing(s, kGirders);
    for (long g = 0; g < kGirders; ++g) {
        CBearingData* pB = j.GetBearing(s, g);
        pB->m_nTypeFix = g == 0 ? CBearingData::TYPE_MOVE_ONE : CBearingData::TYPE_MOVE_ALL;
        pB->m_sName = "탄성받침";
        pB->m_dCapacity = 3000;
        pB->m_dMovement = 50;
    }
}

void BuildLargeBridge(CKorvaneApp& app)
{
    DefineAlignment(*app.m_pLineInfoApp);
    app.m_sNameBridge = "벤치마크 100경간 PSC교";
    app.SetQtyJigan(kSpans);
    app.SetStationBridgeStt(kStaStt);
    app.SetLenBridge(kSpans * kLenSpan);

    app.MakeJijum(kSpans + 1);
    app.SetDataDefaultJijum();
    for (long j = 0; j <= kSpans; ++j) {
        CJijumData* pJ = app.GetJijum(j);
        pJ->m_dStation = kStaStt + j * kLenSpan;
        pJ->m_dAngle = j % 3 ? 90 : 80;
        pJ->m_dLenJiganDefault = kLenSpan;
        if (j > 0 && j < kSpans && j % kSpansPerSeg == 0)
            pJ->m_nTypeJijum = 5;  // a joint between segments
        for (long s = 0; s < 2; ++s)
            if ((s == 0 && j > 0) || (s == 1 && j < kSpans))
                DefineSide(*pJ, s);
    }

    sample::MakePscSegments(app, kSpans, kSpansPerSeg, kGirders, kLenSpan, sample::DefineCrossSection);
}

struct Fixture {
    CKorvaneApp app;
    std::vector<BYTE> bytes;
    Fixture()
    {
        BuildLargeBridge(app);
        CMemFile f;
        {
            CArchive ar(&f, CArchive::store);
            app.Serialize(ar);
            ar.Close();
        }
        bytes.assign(f.GetData(), f.GetData() + f.GetLength());
    }
};

Fixture& Large()
{
    static Fixture fixture;
    return fixture;
}

UINT ArchiveSize() { return static_cast<UINT>(Large().bytes.size()); }

void SetBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Large().bytes.size()));
    state.counters["archive_bytes"] = static_cast<double>(Large().bytes.size());
}

// --- the archive -----------------------------------------------------------------

// Into a new file each time, which grows as it is written.
void BM_StoreProject(benchmark::State& state)
{
    CKorvaneApp& app = Large().app;
    for (auto _ : state) {
        CMemFile f;
        CArchive ar(&f, CArchive::store);
        app.Serialize(ar);
        ar.Close();
        benchmark::DoNotOptimize(f.GetData());
    }
    SetBytes(state);
}
BENCHMARK(BM_StoreProject)->Unit(benchmark::kMillisecond);

// Into a file that already has the archive's length: no growth of the file.
void BM_StoreProjectNoGrowth(benchmark::State& state)
{
    CKorvaneApp& app = Large().app;
    CMemFile f(Large().bytes.data(), ArchiveSize());
    for (auto _ : state) {
        f.SeekToBegin();
        CArchive ar(&f, CArchive::store);
        app.Serialize(ar);
        ar.Close();
        benchmark::DoNotOptimize(f.GetData());
    }
    SetBytes(state);
}
BENCHMARK(BM_StoreProjectNoGrowth)->Unit(benchmark::kMillisecond);

// Into the same project each time: its lists already have the right lengths.
void BM_LoadProjectInPlace(benchmark::State& state)
{
    CMemFile f(Large().bytes.data(), ArchiveSize());
    CKorvaneApp app;
    for (auto _ : state) {
        f.SeekToBegin();
        CArchive ar(&f, CArchive::load);
        app.Serialize(ar);
    }
    SetBytes(state);
}
BENCHMARK(BM_LoadProjectInPlace)->Unit(benchmark::kMillisecond);

// Into a new project each time: every record is created.
void BM_LoadProjectNew(benchmark::State& state)
{
    CMemFile f(Large().bytes.data(), ArchiveSize());
    for (auto _ : state) {
        f.SeekToBegin();
        CKorvaneApp app;
        CArchive ar(&f, CArchive::load);
        app.Serialize(ar);
    }
    SetBytes(state);
}
BENCHMARK(BM_LoadProjectNew)->Unit(benchmark::kMillisecond);

// The same records made by assignment to a new project, without an archive:
// what creating (and destroying) every record costs a load into a new
// project beside the reading.
void BM_CopyProjectNew(benchmark::State& state)
{
    const CKorvaneApp& src = Large().app;
    for (auto _ : state) {
        CKorvaneApp app;
        app = src;
        benchmark::DoNotOptimize(&app);
    }
    SetBytes(state);
}
BENCHMARK(BM_CopyProjectNew)->Unit(benchmark::kMillisecond);

// The same bytes copied out of the file in one read.
void BM_PlainReadFile(benchmark::State& state)
{
    CMemFile f(Large().bytes.data(), ArchiveSize());
    std::vector<BYTE> out(Large().bytes.size());
    for (auto _ : state) {
        f.SeekToBegin();
        benchmark::DoNotOptimize(f.Read(out.data(), static_cast<UINT>(out.size())));
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK(BM_PlainReadFile)->Unit(benchmark::kMillisecond);

// The same bytes written into a new file in one write, which grows the file
// once, and in the archive's 4 KB pieces, which grow it as storing does.
void BM_PlainWriteNewFile(benchmark::State& state)
{
    const std::vector<BYTE>& bytes = Large().bytes;
    for (auto _ : state) {
        CMemFile f;
        f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        benchmark::DoNotOptimize(f.GetData());
    }
    SetBytes(state);
}
BENCHMARK(BM_PlainWriteNewFile)->Unit(benchmark::kMillisecond);

void BM_PlainWriteNewFileInPieces(benchmark::State& state)
{
    const std::vector<BYTE>& bytes = Large().bytes;
    const size_t nPiece = 4096;
    for (auto _ : state) {
        CMemFile f;
        for (size_t at = 0; at < bytes.size(); at += nPiece)
            f.Write(bytes.data() + at, static_cast<UINT>(std::min(nPiece, bytes.size() - at)));
        benchmark::DoNotOptimize(f.GetData());
    }
    SetBytes(state);
}
BENCHMARK(BM_PlainWriteNewFileInPieces)->Unit(benchmark::kMillisecond);

// The same bytes read through an archive as doubles, one value at a time:
// the archive's own cost per value, without any record.
void BM_PlainReadDoubles(benchmark::State& state)
{
    CMemFile f(Large().bytes.data(), ArchiveSize());
    const size_t n = Large().bytes.size() / sizeof(double);
    for (auto _ : state) {
        f.SeekToBegin();
        CArchive ar(&f, CArchive::load);
        // Four sums, so that the additions do not time the loop.
        double sum[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < n; ++i) {
            double d;
            ar >> d;
            sum[i % 4] += d;
        }
        double total = sum[0] + sum[1] + sum[2] + sum[3];
        benchmark::DoNotOptimize(total);
    }
    SetBytes(state);
}
BENCHMARK(BM_PlainReadDoubles)->Unit(benchmark::kMillisecond);

// --- lookups by station ---------------------------------------------------------------

const int kStations = 64;

// Stations spread over the bridge and a little beyond both ends, supports
// included.
const std::vector<double>& Stations()
{
    static const std::vector<double> stations = [] {
        std::vector<double> v;
        const double dStt = kStaStt - 5000, dLen = kSpans * kLenSpan + 10000;
        for (int i = 0; i < kStations; ++i)
            v.push_back(i % 8 == 0 ? kStaStt + (i * 37 % (kSpans + 1)) * kLenSpan
                                   : dStt + dLen * std::fmod(i * 0.618034, 1.0));
        return v;
    }();
    return stations;
}

template <class Fn>
void RunLookup(benchmark::State& state, Fn fn)
{
    const CKorvaneApp& app = Large().app;
    const std::vector<double>& sta = Stations();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fn(app, sta[i]));
        i = (i + 1) % kStations;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GetNumJijumBySta(benchmark::State& state)
{
    RunLookup(state, [](const CKorvaneApp& app, double sta) { return app.GetNumJijumBySta(sta); });
}
BENCHMARK(BM_GetNumJijumBySta);

void BM_GetNumJijumByNearest(benchmark::State& state)
{
    RunLookup(state, [](const CKorvaneApp& app, double sta) { return app.GetNumJijumByNearest(sta, 0); });
}
BENCHMARK(BM_GetNumJijumByNearest);

void BM_GetSegDataByStation(benchmark::State& state)
{
    RunLookup(state, [](const CKorvaneApp& app, double sta) { return app.GetSegDataByStation(sta); });
}
BENCHMARK(BM_GetSegDataByStation);

void BM_GetSpanDataByStation(benchmark::State& state)
{
    RunLookup(state, [](const CKorvaneApp& app, double sta) { return app.GetSpanDataByStation(sta); });
}
BENCHMARK(BM_GetSpanDataByStation);


// --- automatic shoe placement -------------------------------------------------------

// A copy of the large project with its shoes first taken from the girder
// lines (the placements read the slope from the shoes already there).
CKorvaneApp& PlacedProject()
{
    static CKorvaneApp* pApp = [] {
        CKorvaneApp* p = new CKorvaneApp;
        *p = Large().app;
        p->CalculateShoeCoordinateByLine(FALSE, FALSE);
        return p;
    }();
    return *pApp;
}

// Every span of the project: by base span from the start (Arg 0), or every
// girder of the span in the parallel layout (Arg 1). The girder counter is
// the time per girder placed.
void BM_PlaceShoesAllSpans(benchmark::State& state)
{
    CKorvaneApp& app = PlacedProject();
    const bool bParallel = state.range(0) == 1;
    for (auto _ : state) {
        for (long j = 0; j < kSpans; ++j) {
            if (!bParallel) {
                app.SetXyShoeAutoBeamOptimizeByJijum(j, TRUE);
                continue;
            }
            for (long g = 0; g < kGirders; ++g)
                app.SetXyShoeAutoBeamByParallelOneBeam(j, g);
        }
        benchmark::DoNotOptimize(app.GetJijum(kSpans)->m_xyShoe[0][0]);
    }
    state.counters["girder"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSpans * kGirders,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlaceShoesAllSpans)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

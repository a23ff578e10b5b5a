// Alignment queries: point at a station on each element type, perpendicular
// projection, and the accurate clothoid beside a truncated series.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/alignment/Clothoid.h"
#include "platform/alignment/LineInfo.h"

namespace {

CLineIpData Ip(double x, double y, double r = 0, double a1 = 0, double a2 = 0)
{
    CLineIpData ip;
    ip.m_xy = CDPoint(x, y);
    ip.m_dRadius = r;
    ip.m_dTransIn = a1;
    ip.m_dTransOut = a2;
    return ip;
}

// A winding road of nCurves curves (R 400 m, A 200 m), alternating left and
// right every 600 m.
const CLineInfo& Road(int nCurves)
{
    // Each road is built once per curve count, at its first use and thus before the timed loop,
    // and stays allocated until the program ends. The count is the index itself, so it has to stay
    // within 0 .. 4095.
    static std::vector<CLineInfo*> cache(4096, nullptr);
    CLineInfo*& line = cache[nCurves];
    if (!line) {
        line = new CLineInfo;
        line->AddIp(Ip(0, 0));
        // The road turns by 2 atan(150 / 600) = 28.1 degrees at each curve. Each clothoid is A^2 /
        // R = 100 m long, which leaves about 96 m of arc between the two.
        for (int i = 1; i <= nCurves; ++i)
            line->AddIp(Ip(600000.0 * i, (i % 2) * 150000.0, 400000, 200000, 200000));
        line->AddIp(Ip(600000.0 * (nCurves + 1), ((nCurves + 1) % 2) * 150000.0));
        CString msg;
        if (!line->SetDataIp(msg))
            std::abort();
    }
    return *line;
}

// Stations spread over the elements of one type.
std::vector<double> StationsOn(const CLineInfo& line, int type)
{
    // Three inner points of each matching element, away from its ends. PointAt reads s[0] without
    // a test, so the road must hold at least one element of the type.
    std::vector<double> s;
    for (long n = 0; n < line.GetQtyElement(); ++n) {
        const CLineElement* e = line.GetElement(n);
        if (e->nType == type)
            for (double f : {0.13, 0.41, 0.77})
                s.push_back(e->dSta + f * e->dLen);
    }
    return s;
}

void PointAt(benchmark::State& state, int type)
{
    const CLineInfo& line = Road(static_cast<int>(state.range(0)));
    const std::vector<double> s = StationsOn(line, type);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(line.GetXyLineDis(s[i], 1500));
        if (++i == s.size())
            i = 0;
    }
    state.counters["elements"] = static_cast<double>(line.GetQtyElement());
}

void BM_PointAtStationTangent(benchmark::State& state) { PointAt(state, CLineElement::tangent); }
void BM_PointAtStationArc(benchmark::State& state) { PointAt(state, CLineElement::arc); }
// Samples the entry clothoids only.
void BM_PointAtStationClothoid(benchmark::State& state) { PointAt(state, CLineElement::spiralIn); }
BENCHMARK(BM_PointAtStationTangent)->Arg(4)->Arg(64)->Arg(1024);
BENCHMARK(BM_PointAtStationArc)->Arg(4)->Arg(64)->Arg(1024);
BENCHMARK(BM_PointAtStationClothoid)->Arg(4)->Arg(64)->Arg(1024);

void BM_PerpendicularProjection(benchmark::State& state)
{
    const CLineInfo& line = Road(static_cast<int>(state.range(0)));
    std::vector<CDPoint> pts;
    for (long n = 0; n < line.GetQtyElement(); ++n) {
        const CLineElement* e = line.GetElement(n);
        // One point per element, at offsets of -8, -4, 0, 4 and 8 m in turn, so every fifth lies
        // on the line itself.
        pts.push_back(line.GetXyLineDis(e->dSta + 0.37 * e->dLen, (n % 5 - 2) * 4000.0));
    }
    size_t i = 0;
    double sta = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(line.GetStationMatchVerticalByXy(pts[i], sta));
        if (++i == pts.size())
            i = 0;
    }
}
BENCHMARK(BM_PerpendicularProjection)->Arg(4)->Arg(64);

// The three-term series many tools use for the clothoid's local point.
void TruncatedClothoid(double a2, double s, double& x, double& y)
{
    const double t = s * s / a2;  // s^2 / A^2
    // With the tangent angle q = t / 2 these are the terms up to q^4 in x and q^5 in y. At s = 100
    // m, q is 1 and the first term left out of x, s q^6 / 9360, is about 11 mm.
    x = s * (1 - t * t / 40 + t * t * t * t / 3456);
    y = s * t * (1.0 / 6 - t * t / 336 + t * t * t * t / 42240);
}

template <void (*Fn)(double, double, double&, double&)>
void Clothoid(benchmark::State& state)
{
    // R 50 m, L 100 m: the curve of the usual worked example, in mm.
    const double a2 = 50000.0 * 100000.0;
    double s = 0, x, y, worst = 0;
    // The largest error is taken over 201 lengths before timing starts; GetClothoidXy is compared
    // with itself here, which gives 0.
    for (double u = 0; u <= 100000; u += 500) {
        double ex, ey, tx, ty;
        GetClothoidXy(a2, u, ex, ey);
        Fn(a2, u, tx, ty);
        worst = std::max(worst, std::hypot(tx - ex, ty - ey));
    }
    for (auto _ : state) {
        // 997 and 100000 have no common factor, so s takes each whole mm from 1 to 100000 before a
        // length repeats.
        s += 997;
        if (s > 100000)
            s -= 100000;
        Fn(a2, s, x, y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    state.counters["max_error_mm"] = worst;
}
BENCHMARK_TEMPLATE(Clothoid, GetClothoidXy)->Name("BM_ClothoidAccurate");
BENCHMARK_TEMPLATE(Clothoid, TruncatedClothoid)->Name("BM_ClothoidTruncatedSeries");

// The accurate point over the longest transition roads and railways use, a
// quarter turn (spiral angles up to pi / 2), and beyond it to 3 rad.
void ClothoidUpTo(benchmark::State& state, double dTauMax)
{
    const double a2 = 100000.0 * 100000.0;
    const double sMax = std::sqrt(2 * a2 * dTauMax);
    double s = 0, x, y;
    for (auto _ : state) {
        s += 0.00997 * sMax;
        if (s > sMax)
            s -= sMax;
        GetClothoidXy(a2, s, x, y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}
void BM_ClothoidAccurateQuarterTurn(benchmark::State& state) { ClothoidUpTo(state, 1.5707963267948966); }
void BM_ClothoidAccurateBeyond(benchmark::State& state) { ClothoidUpTo(state, 3.0); }
BENCHMARK(BM_ClothoidAccurateQuarterTurn);
BENCHMARK(BM_ClothoidAccurateBeyond);

}  // namespace

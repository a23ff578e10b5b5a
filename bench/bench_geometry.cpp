// The plane routines that whole-bridge computations call in their inner
// loops. Inputs vary per iteration over a small table so the results cannot
// be folded away.
#include <benchmark/benchmark.h>

#include <cmath>

#include "util/PlaneGeometry.h"
#include "util/Rounding.h"

namespace {

const int kCases = 64;

// The points a lie on a circle of radius 1000, the points b within 800 by 900 at another frequency
// in y, so the segments change length and direction from case to case.
struct Table {
    CDPoint a[kCases];
    CDPoint b[kCases];
    double v[kCases];
    Table()
    {
        for (int i = 0; i < kCases; ++i) {
            double t = i * 0.37;
            a[i] = CDPoint(1000 * std::cos(t), 1000 * std::sin(t));
            b[i] = CDPoint(-800 * std::sin(t), 900 * std::cos(t * 1.3));
            v[i] = 12345.6789 * std::sin(t * 0.7);
        }
    }
};

const Table& Inputs()
{
    // Filled at the first call, which each benchmark makes before its loop, so the filling is not
    // timed.
    static const Table table;
    return table;
}

void BM_MatchSegAndSeg(benchmark::State& state)
{
    const Table& in = Inputs();
    int i = 0;
    for (auto _ : state) {
        CDPoint m;
        // Pairs segment i with another one of the table; the index wraps, so i = 50 takes 3.
        int j = (i + 17) % kCases;
        benchmark::DoNotOptimize(GetXyMatchSegAndSeg(in.a[i], in.b[i], in.a[j], in.b[j], &m));
        benchmark::DoNotOptimize(m);
        i = (i + 1) % kCases;
    }
}
BENCHMARK(BM_MatchSegAndSeg);

void BM_MatchSegAndLine(benchmark::State& state)
{
    const Table& in = Inputs();
    int i = 0;
    for (auto _ : state) {
        CDPoint m;
        int j = (i + 29) % kCases;
        // The second line goes in as a point and a direction, hence the difference; the segment
        // routine above takes two end points.
        benchmark::DoNotOptimize(GetXyMatchSegAndLine(in.a[i], in.b[i], in.a[j], in.b[j] - in.a[j], &m));
        benchmark::DoNotOptimize(m);
        i = (i + 1) % kCases;
    }
}
BENCHMARK(BM_MatchSegAndLine);

void BM_MatchLineAndArc(benchmark::State& state)
{
    const Table& in = Inputs();
    int i = 0;
    for (auto _ : state) {
        CDPoint m1, m2;
        // The first point lies 500 from the centre, inside the radius of 700, so a line through it
        // cuts the full circle in any case; the arc's span decides which crossings count.
        benchmark::DoNotOptimize(
            GetXyMatchLineAndArc(in.a[i] * 0.5, in.b[i], CDPoint(0, 0), 700, 5.5, 2.0, &m1, &m2));
        benchmark::DoNotOptimize(m1);
        benchmark::DoNotOptimize(m2);
        i = (i + 1) % kCases;
    }
}
BENCHMARK(BM_MatchLineAndArc);

void BM_FilletOfCorner(benchmark::State& state)
{
    const Table& in = Inputs();
    int i = 0;
    for (auto _ : state) {
        CDPoint c, t1, t2;
        benchmark::DoNotOptimize(GetXyFilletOfCorner(CDPoint(0, 0), in.a[i], in.b[i], 150, &c, &t1, &t2));
        // Each output is consumed separately, since using the return value alone could let the
        // compiler drop work on the points.
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(t1);
        benchmark::DoNotOptimize(t2);
        i = (i + 1) % kCases;
    }
}
BENCHMARK(BM_FilletOfCorner);

void BM_Round(benchmark::State& state)
{
    const Table& in = Inputs();
    int i = 0;
    for (auto _ : state) {
        // The values take both signs, up to 12345.6789 in size, and case 0 is exactly 0.
        benchmark::DoNotOptimize(Round(in.v[i], 3));
        i = (i + 1) % kCases;
    }
}
BENCHMARK(BM_Round);

}  // namespace

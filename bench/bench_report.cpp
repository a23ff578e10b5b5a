// Saving a report workbook whose formulas form long chains of references:
// each row's formula refers to the next row, or to the previous one. SaveAs
// stores every formula's result, so the time is that of evaluating the
// chain and of writing the workbook; a sheet of as many plain numbers gives
// the writing alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <string>

#include "platform/report/XLControl.h"

namespace {

enum Order { kNext, kPrevious, kNumbers };

// nRows formulas of about nChars characters in column A, the reference
// last: "=1+1+...+A<row>".
void FillChain(CXLControl& xl, long nRows, size_t nChars, Order order)
{
    xl.NewXL();
    for (long r = 0; r < nRows; ++r) {
        const bool bEnd = order == kNext ? r + 1 == nRows : r == 0;
        if (order == kNumbers || bEnd) {
            xl.SetXL(r, 0, 2, "1", 0);
            continue;
        }
        const std::string ref = "A" + std::to_string(order == kNext ? r + 2 : r);
        std::string f = "=";
        while (f.size() + 2 + ref.size() <= nChars)
            f += "1+";
        f += ref;
        xl.SetXL(r, 0, f.c_str(), 1);
    }
}

// Arguments: rows, characters per formula, order.
void BM_SaveChain(benchmark::State& state)
{
    const long nRows = static_cast<long>(state.range(0));
    const size_t nChars = static_cast<size_t>(state.range(1));
    const Order order = static_cast<Order>(state.range(2));
    CXLControl xl;
    FillChain(xl, nRows, nChars, order);
    const std::string path = "/tmp/korvane_bench_report_" + std::to_string(::getpid()) + ".xlsx";
    for (auto _ : state)
        xl.SaveAs(path.c_str(), 1);
    ::unlink(path.c_str());
    double v = 0;
    state.counters["first_row_evaluated"] = xl.GetCellValue(0, 0, v) ? 1 : 0;
    state.SetLabel(order == kNext ? "next row" : order == kPrevious ? "previous row" : "numbers only");
}
BENCHMARK(BM_SaveChain)
    ->Args({100000, 8, kNext})
    ->Args({100000, 8, kPrevious})
    ->Args({100000, 8, kNumbers})
    ->Args({20000, 1000, kNext})
    ->Args({20000, 1000, kPrevious})
    ->Args({20000, 1000, kNumbers})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

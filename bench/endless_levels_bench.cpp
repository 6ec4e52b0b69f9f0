// Generation of the endless levels 201 to 210 of the top pack (generator and checks), fill and
// line: median and worst milliseconds of this thread's processor time per level (one core,
// and not inflated when the machine is busy with other work). Goal: each under 1 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/thread_clock.h"
#include "tools/levelgen/lib/endless_levels.h"

namespace {

template <class Make>
void MeasureTenLevels(benchmark::State& state, Make make) {
    constexpr int kTopPack = 7;
    std::vector<double> ms;
    int tries = 0;
    for (auto _ : state) {
        ms.clear();
        tries = 0;
        for (int number = 201; number <= 210; ++number) {
            const double start = bench::ThreadMilliseconds();
            const auto made = make(kTopPack, number);
            const double end = bench::ThreadMilliseconds();
            benchmark::DoNotOptimize(made.level);
            tries = std::max(tries, made.tries);
            ms.push_back(end - start);
        }
    }
    const bench::Spread spread = bench::SpreadOf(ms);
    state.counters["median_ms"] = spread.median;
    state.counters["worst_ms"] = spread.worst;
    state.counters["most_tries"] = tries;
}

void BM_EndlessFill(benchmark::State& state) {
    MeasureTenLevels(state, levelgen::MakeEndlessFill);
}
void BM_EndlessLine(benchmark::State& state) {
    MeasureTenLevels(state, levelgen::MakeEndlessLine);
}
BENCHMARK(BM_EndlessFill)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EndlessLine)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

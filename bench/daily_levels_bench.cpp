// Generation of the daily fill and line level (generator and checks), one core, over 30
// dates: median and worst milliseconds per level as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "tools/levelgen/lib/daily_levels.h"

namespace {

template <class Make>
void MeasureThirtyDates(benchmark::State& state, Make make) {
    const long long first = levelgen::DayNumber({2027, 1, 1});
    std::vector<double> ms;
    int tries = 0;
    for (auto _ : state) {
        ms.clear();
        tries = 0;
        for (int d = 0; d < 30; ++d) {
            const auto start = std::chrono::steady_clock::now();
            const auto daily = make(levelgen::DateOfDayNumber(first + d));
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(daily.level);
            tries = std::max(tries, daily.tries);
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = (ms[14] + ms[15]) / 2;
    state.counters["worst_ms"] = ms.back();
    state.counters["most_tries"] = tries;
}

void BM_DailyFill(benchmark::State& state) {
    MeasureThirtyDates(state, levelgen::MakeDailyFill);
}
void BM_DailyLine(benchmark::State& state) {
    MeasureThirtyDates(state, levelgen::MakeDailyLine);
}
BENCHMARK(BM_DailyFill)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DailyLine)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

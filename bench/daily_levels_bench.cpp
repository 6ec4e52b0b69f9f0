// Generation of the daily fill and line level (generator and checks) over 30 dates: median and
// worst milliseconds of this thread's processor time per level (one core, and not inflated
// when the machine is busy with other work).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/thread_clock.h"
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
            const double start = bench::ThreadMilliseconds();
            const auto daily = make(levelgen::DateOfDayNumber(first + d));
            const double end = bench::ThreadMilliseconds();
            benchmark::DoNotOptimize(daily.level);
            tries = std::max(tries, daily.tries);
            ms.push_back(end - start);
        }
    }
    const bench::Spread spread = bench::SpreadOf(ms);
    state.counters["median_ms"] = spread.median;
    state.counters["worst_ms"] = spread.worst;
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

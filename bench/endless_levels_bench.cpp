// Generation of the endless levels 201 to 210 of the top pack (generator and checks), fill and
// line: median and worst milliseconds of this thread's processor time per level (one core,
// and not inflated when the machine is busy with other work). Goal: each under 1 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "tools/levelgen/lib/endless_levels.h"

namespace {

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <class Make>
void MeasureTenLevels(benchmark::State& state, Make make) {
    constexpr int kTopPack = 7;
    std::vector<double> ms;
    int tries = 0;
    for (auto _ : state) {
        ms.clear();
        tries = 0;
        for (int number = 201; number <= 210; ++number) {
            const double start = ThreadMilliseconds();
            const auto made = make(kTopPack, number);
            const double end = ThreadMilliseconds();
            benchmark::DoNotOptimize(made.level);
            tries = std::max(tries, made.tries);
            ms.push_back(end - start);
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = (ms[4] + ms[5]) / 2;
    state.counters["worst_ms"] = ms.back();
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

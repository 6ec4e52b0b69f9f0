// The second line generator on levels of 48 edges (the top pack's special edges and nodes)
// from 20 seeds: the worst and the mean processor time of a level, and the most candidates one
// level needed. Run it on one core (taskset -c N).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/thread_clock.h"
#include "tools/levelgen/lib/line_quick_generator.h"
#include "tools/levelgen/lib/pack_plan.h"

namespace {

void BM_QuickLineLevel48(benchmark::State& state) {
    levelgen::LineTargets t = levelgen::LineTargetsFor(levelgen::kPackCount - 1, 199);
    t.minEdges = t.maxEdges = 48;
    std::vector<double> ms;
    int attempts = 0;
    for (auto _ : state) {
        ms.clear();
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const double start = bench::ThreadMilliseconds();
            const levelgen::LineResult r = levelgen::GenerateLineLevelQuickly(t, seed);
            ms.push_back(bench::ThreadMilliseconds() - start);
            attempts = std::max(attempts, r.attempts);
            benchmark::DoNotOptimize(r.level);
        }
    }
    double sum = 0;
    for (double m : ms) sum += m;
    state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
    state.counters["most_attempts"] = attempts;
}
BENCHMARK(BM_QuickLineLevel48)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

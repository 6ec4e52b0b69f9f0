// The two fill generators on a side-20 board at the top pack's targets (its last slot: density
// 0.70, the full 20 x 20 box), 20 seeds each: worst and mean milliseconds of this thread's
// processor time per level (one core), attempts and the lowest density reached. Goal for the
// generator of new content: each under 1 s. The shipped packs' annealer takes minutes here
// (--benchmark_filter=Forced skips it).
//
// And the whole shipped set made on every hardware thread in a child process: its peak
// resident memory, with the large line levels on two workers and freed memory handed back
// (bounded) and with every worker taking any level (unbounded, as before). Goal: under 300 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/thread_clock.h"
#include "tools/levelgen/lib/fill_forced_generator.h"
#include "tools/levelgen/lib/fill_generator.h"
#include "tools/levelgen/lib/generate_all.h"
#include "tools/levelgen/lib/pack_plan.h"
#include "tools/levelgen/lib/seeded_levels.h"

namespace {

constexpr int kSide = 20;
constexpr int kSeeds = 20;

levelgen::FillTargets SideTwentyTargets() {
    levelgen::FillTargets t =
        levelgen::FillTargetsFor(levelgen::kPackCount - 1, levelgen::kLevelsPerPack - 1);
    t.width = kSide;
    t.minBoxSide = kSide;
    return t;
}

template <class Generate>
void MeasureSideTwenty(benchmark::State& state, Generate generate) {
    const levelgen::FillTargets targets = SideTwentyTargets();
    std::vector<double> ms;
    int attempts = 0;
    double lowestDensity = 1.0;
    for (auto _ : state) {
        ms.clear();
        for (int k = 0; k < kSeeds; ++k) {
            const double start = bench::ThreadMilliseconds();
            const levelgen::FillResult r = generate(targets, levelgen::MixSeed(0x5332300 + k));
            ms.push_back(bench::ThreadMilliseconds() - start);
            attempts = std::max(attempts, r.attempts);
            int rows = 0, cols = 0;
            for (const auto& c : r.level.cells) {
                rows = std::max(rows, c.index / kSide + 1);
                cols = std::max(cols, c.index % kSide + 1);
            }
            lowestDensity =
                std::min(lowestDensity, static_cast<double>(r.level.cells.size()) / (rows * cols));
        }
    }
    double sum = 0;
    for (double m : ms) sum += m;
    state.counters["worst_ms"] = bench::SpreadOf(ms).worst;
    state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
    state.counters["most_attempts"] = attempts;
    state.counters["lowest_density"] = lowestDensity;
}

void BM_Side20TopDensityForced(benchmark::State& state) {
    MeasureSideTwenty(state, levelgen::GenerateForcedFillLevel);
}
void BM_Side20TopDensityAnnealer(benchmark::State& state) {
    MeasureSideTwenty(state, levelgen::GenerateFillLevel);
}
BENCHMARK(BM_Side20TopDensityForced)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Side20TopDensityAnnealer)->Unit(benchmark::kMillisecond)->Iterations(1);

// Peak resident megabytes of a child process that makes the whole set.
void MeasureWholeSet(benchmark::State& state, const levelgen::GenerateMemory& memory) {
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    double peakMb = 0, seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            const levelgen::GeneratedSet set = levelgen::GenerateAll(threads, {}, {}, memory);
            _exit(set.fill.empty() ? 1 : 0);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child that makes the set failed");
            return;
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    state.counters["peak_mb"] = peakMb;
    state.counters["wall_s"] = seconds;
    state.counters["threads"] = threads;
}

void BM_WholeSetBounded(benchmark::State& state) {
    MeasureWholeSet(state, {});
}
void BM_WholeSetUnbounded(benchmark::State& state) {
    MeasureWholeSet(state, {0, false});
}
BENCHMARK(BM_WholeSetBounded)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WholeSetUnbounded)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

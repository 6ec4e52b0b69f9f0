// The exact solution count of every shipped line level, pack by pack, on one thread: the time
// of the pack, its slowest level and the most stroke states one level kept. Then random
// drawings of 30 to 60 edges from a fixed seed (the second generator's figures, with the top
// pack's one-way edges, twice-drawn edges and reversing nodes, and without them), counted by
// the split count and by the count over stroke states alone: the worst processor time of a
// drawing of each size and how many ran out of states. Run it on one core (taskset -c N).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/thread_clock.h"
#include "tools/levelgen/lib/level_json.h"
#include "tools/levelgen/lib/line_count.h"
#include "tools/levelgen/lib/line_figure.h"
#include "tools/levelgen/lib/pack_plan.h"

namespace {

const std::string kAssets = STRANDIX_BENCH_ASSETS_DIR;

// Both files are read and parsed once, before the timing loop, so only the counting is measured.
void BM_CountShippedLinePack(benchmark::State& state) {
    const int pack = static_cast<int>(state.range(0));
    const auto nodes = levelgen::ReadWholeFile(kAssets + "/" + levelgen::LineNodeFileName(pack));
    const auto edges = levelgen::ReadWholeFile(kAssets + "/" + levelgen::LineEdgeFileName(pack));
    std::string error;
    // The parser runs only when both files were read. If either read fails, the error text stays
    // empty and the skip message ends after its colon.
    const auto levels = nodes && edges ? levelgen::ParseLinePack(*nodes, *edges, error)
                                       : std::optional<std::vector<levelgen::LineLevel>>{};
    if (!levels) {
        state.SkipWithError(("the line pack cannot be read: " + error).c_str());
        return;
    }
    double slowest = 0.0;
    std::int64_t mostStates = 0, uncounted = 0;
    for (auto _ : state) {
        for (const auto& level : *levels) {
            const auto start = std::chrono::steady_clock::now();
            // The clock is read around this single call. The second argument is the same for each
            // level, and a level that comes back with decided false is tallied as uncounted.
            const levelgen::LineAnalysis a = levelgen::CountLineStrokes(level, 2'000'000);
            slowest = std::max(
                slowest,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            mostStates = std::max(mostStates, a.states);
            uncounted += !a.decided;
            benchmark::DoNotOptimize(a.solutions);
        }
    }
    state.counters["levels"] = static_cast<double>(levels->size());
    // The durations are in seconds, so 0.0125 is reported as 12.5. The maximum is taken over all
    // iterations.
    state.counters["slowest_level_ms"] = 1000.0 * slowest;
    state.counters["most_states"] = static_cast<double>(mostStates);
    state.counters["uncounted"] = static_cast<double>(uncounted);
}
// DenseRange includes both ends, so this registers eight runs, for packs 0 to 7.
BENCHMARK(BM_CountShippedLinePack)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Drawings per size and kind, and the states a count may keep (about 2 s of counting).
constexpr int kDrawings = 4;
constexpr std::int64_t kStates = 2'000'000;

std::vector<levelgen::LineLevel> RandomDrawings(int edges, bool features) {
    levelgen::LineTargets t = levelgen::LineTargetsFor(levelgen::kPackCount - 1, 199);
    if (!features) {
        t.oneWayShare = 0;
        t.reversingNodes = 0;
        t.requireReversing = false;
    }
    std::vector<levelgen::LineLevel> out;
    for (std::uint64_t seed = 1; static_cast<int>(out.size()) < kDrawings; ++seed)
        if (auto level = levelgen::BuildLineFigure(t, edges, seed * 7919 + edges))
            out.push_back(std::move(*level));
    return out;
}

// range(0): edges; range(1): 1 with the special edges and nodes; range(2): 1 split count.
void BM_CountRandomDrawings(benchmark::State& state) {
    const auto drawings = RandomDrawings(static_cast<int>(state.range(0)), state.range(1) != 0);
    double worst = 0.0;
    int uncounted = 0;
    for (auto _ : state) {
        for (const auto& level : drawings) {
            const double start = bench::ThreadMilliseconds();
            // The share is left to simulated strokes: this measures the count.
            const levelgen::LineAnalysis a =
                state.range(2) ? levelgen::CountLineStrokes(level, kStates, 0)
                               : levelgen::CountLineStrokesByState(level, kStates);
            worst = std::max(worst, bench::ThreadMilliseconds() - start);
            uncounted += !a.decided;
            benchmark::DoNotOptimize(a.solutions);
        }
    }
    state.counters["worst_ms"] = worst;
    state.counters["uncounted"] = uncounted;
}
BENCHMARK(BM_CountRandomDrawings)
    ->ArgsProduct({{30, 36, 42, 48, 54, 60}, {1, 0}, {1, 0}})
    ->ArgNames({"edges", "special", "split"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

// The exact solution count of every shipped line level, pack by pack, on one thread: the time
// of the pack, its slowest level and the most stroke states one level kept.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "tools/levelgen/lib/level_json.h"
#include "tools/levelgen/lib/line_count.h"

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

}  // namespace

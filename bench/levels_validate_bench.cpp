// Validation of all shipped levels (independent solve, fill uniqueness, replay, hints,
// layout and difficulty) as the test command runs it, on one and on two threads.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/levelgen/lib/validator.h"

namespace {

const std::string kAssets = STRANDIX_BENCH_ASSETS_DIR;

void BM_ValidateShippedLevels(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    size_t faults = 0;
    for (auto _ : state) {
        const auto report = levelgen::ValidateDirectory(kAssets, threads);
        faults = report.faults.size();
        benchmark::DoNotOptimize(report.text.data());
    }
    state.counters["faults"] = static_cast<double>(faults);
    state.counters["levels"] = 3200;
}
BENCHMARK(BM_ValidateShippedLevels)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

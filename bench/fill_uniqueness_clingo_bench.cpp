// Fill uniqueness check (solutions counted up to 2 from the start cell) against the ASP
// solver clingo (bench/clingo_fill.h) on three sets, level by level in one run: the shipped
// SupreMe and Master fill levels and 200 seeded random boards of side 5 to 16
// (bench/random_fill_boards.h). Both sides are timed best of 3; clingo as a whole process.
// Each set reports the smallest per-level ratio (clingo / ours), the worst boards of both
// sides and any disagreement. Target: the smallest ratio at least 10 on every set. Most of
// the run is clingo's: its worst random board takes it tens of seconds, three times over.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/clingo_fill.h"
#include "bench/random_fill_boards.h"
#include "tools/levelgen/lib/fill_rules.h"
#include "tools/levelgen/lib/fill_solver.h"
#include "tools/levelgen/lib/level_json.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::string kAssets = STRANDIX_BENCH_ASSETS_DIR;
constexpr int kRepeats = 3;
// Both random benchmarks build their boards from this seed with the same count of 200, so a board
// number printed by one names the same board in the other.
constexpr std::uint64_t kRandomSeed = 20261224;

struct Board {
    levelgen::FillBoard board;
    int start = 0;
};

// Reads one shipped pack and turns each level into a board with its start cell. A file that can't
// be read or parsed gives an empty list and the parser's message is dropped; Compare then reports
// the benchmark as an error.
std::vector<Board> ShippedPack(int pack) {
    std::vector<Board> out;
    const auto text = levelgen::ReadWholeFile(kAssets + "/" + levelgen::FillFileName(pack));
    std::string error;
    const auto levels = text ? levelgen::ParseFillPack(*text, error) : std::nullopt;
    if (!levels) return out;
    for (const auto& level : *levels)
        out.push_back({levelgen::BoardOf(level), levelgen::StartOf(level)});
    return out;
}

std::vector<Board> RandomSet() {
    std::vector<Board> out;
    for (const auto& b : bench::RandomFillBoards(200, kRandomSeed))
        out.push_back({b.Board(), b.Start()});
    return out;
}

// Times both solvers board by board and fills the counters. The sums, worst values and counts are
// set up once, before the benchmark loop, and the means are divided by the number of boards alone,
// so this needs to be registered with Iterations(1): a second pass would double the means.
void Compare(benchmark::State& state, const std::vector<Board>& boards, const char* name) {
    if (boards.empty()) {
        state.SkipWithError("no boards");
        return;
    }
    // Without clingo the benchmark still runs, but only our times are reported and no answer is
    // cross-checked.
    const bool haveClingo = std::filesystem::exists(bench::kClingo);
    if (!haveClingo)
        std::fprintf(stderr, "clingo not found at %s: timing ours only\n", bench::kClingo);
    const auto tmp = std::filesystem::temp_directory_path();
    // The process id keeps two benchmark runs at the same time from overwriting each other's
    // files. Within one run the same two files are reused, since RunClingo truncates them each
    // time.
    const std::string program = tmp / ("strandix-clingo-" + std::to_string(getpid()) + ".lp");
    const std::string output = tmp / ("strandix-clingo-" + std::to_string(getpid()) + ".out");
    double oursSum = 0, oursWorst = 0, clingoSum = 0, clingoWorst = 0, minRatio = 1e300;
    int disagreements = 0, minRatioBoard = -1, exact = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < boards.size(); ++i) {
            const Board& b = boards[i];
            double ours = 1e300;
            levelgen::FillCount count;
            for (int rep = 0; rep < kRepeats; ++rep) {
                const auto t0 = Clock::now();
                count = levelgen::CountFillSolutions(b.board, b.start, 2);
                ours = std::min(
                    ours, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            // count holds the result of the last repetition, so a board that needed the exact
            // method adds one here, not three.
            exact += count.usedExact;
            oursSum += ours;
            oursWorst = std::max(oursWorst, ours);
            if (!haveClingo) continue;
            // The program text is built once per board and outside the timing, so clingo is not
            // charged for it.
            const std::string text = bench::ClingoFillProgram(b.board, b.start);
            double theirs = 1e300;
            // Stays -1 when clingo could not be started or printed no line beginning with Models,
            // which then shows up as a disagreement.
            int models = -1;
            for (int rep = 0; rep < kRepeats; ++rep) {
                const bench::ClingoRun run = bench::RunClingo(text, program, output);
                theirs = std::min(theirs, run.ms);
                models = run.models;
            }
            // Both sides stop at 2, so the values compared are 0, 1 or "two or more". A board with
            // 50 solutions gives 2 on both sides and counts as agreement.
            if (models != count.count) {
                ++disagreements;
                std::fprintf(stderr, "%s board %zu: clingo %d, ours %d\n", name, i + 1, models,
                             count.count);
            }
            clingoSum += theirs;
            clingoWorst = std::max(clingoWorst, theirs);
            // The ratio is taken per board, not from the sums, so one slow board for clingo can't
            // hide a poor one. With 30 ms against 0.5 ms it is 60. On a tie the earlier board is
            // kept.
            if (theirs / ours < minRatio) {
                minRatio = theirs / ours;
                minRatioBoard = static_cast<int>(i + 1);
            }
        }
    }
    // When clingo was not run these files don't exist; remove then just returns false.
    std::filesystem::remove(program);
    std::filesystem::remove(output);
    const double n = static_cast<double>(boards.size());
    state.counters["boards"] = n;
    state.counters["ours_mean_ms"] = oursSum / n;
    state.counters["ours_worst_ms"] = oursWorst;
    state.counters["exact_fallbacks"] = exact;
    // If clingo was absent, minRatio would still be its starting value of 1e300 and the board -1,
    // so these counters are left out.
    if (haveClingo) {
        state.counters["clingo_mean_ms"] = clingoSum / n;
        state.counters["clingo_worst_ms"] = clingoWorst;
        state.counters["ratio_min"] = minRatio;
        state.counters["ratio_min_board"] = minRatioBoard;
        state.counters["disagreements"] = disagreements;
        std::fprintf(stderr, "%s: smallest per-board ratio clingo/ours %.1f (board %d)\n", name,
                     minRatio, minRatioBoard);
    }
}

void BM_FillUniquenessVsClingoSupreme(benchmark::State& state) {
    Compare(state, ShippedPack(7), "SupreMe");
}
void BM_FillUniquenessVsClingoMaster(benchmark::State& state) {
    Compare(state, ShippedPack(6), "Master");
}
void BM_FillUniquenessVsClingoRandom(benchmark::State& state) {
    Compare(state, RandomSet(), "random");
}
// Ours alone on the random set, one run per board, naming the boards slower than 5 ms.
void BM_FillCountRandomSlowBoards(benchmark::State& state) {
    const auto boards = RandomSet();
    int slow = 0;
    for (auto _ : state)
        for (size_t i = 0; i < boards.size(); ++i) {
            const auto t0 = Clock::now();
            const auto count = levelgen::CountFillSolutions(boards[i].board, boards[i].start, 2);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            // This is wall time from a single run, not a best of 3, so a pause of the machine can
            // put a fast board on the list.
            if (ms < 5) continue;
            ++slow;
            std::fprintf(stderr, "random board %zu (side %d, %d cells): %.1f ms, count %d%s\n",
                         i + 1, boards[i].board.Width(), boards[i].board.CellCount(), ms,
                         count.count, count.usedExact ? " (exact method)" : "");
        }
    state.counters["slow_boards"] = slow;
}
// One iteration is one pass over the whole set; for the comparisons below, the repetitions are
// made per board inside Compare.
BENCHMARK(BM_FillCountRandomSlowBoards)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_FillUniquenessVsClingoSupreme)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_FillUniquenessVsClingoMaster)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_FillUniquenessVsClingoRandom)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

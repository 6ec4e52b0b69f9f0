// Fill uniqueness (solutions counted up to 2 from the start cell) as whole processes on both
// sides: strandix-solve against the ASP solver clingo (bench/clingo_fill.h), board by board in
// one run, best of 3 on each side, on the seeded wide set of bench/random_fill_boards.h (sides
// 5 to 30, planted paths, boards with a cell taken out, 0 to 40 % holes). Every count is checked
// against clingo where clingo answers within 60 s. Reports the smallest per-board ratio
// (clingo / ours) with its board, our worst time and peak memory, undecided boards and any
// disagreement. Targets: the smallest ratio at least 20, nothing undecided, peak under 256 MB.
// Set STRANDIX_BENCH_BOARDS to run a different number of boards (default 130, 5 per side), and
// STRANDIX_BENCH_SOLVE to time another build of the solver tool (an older one, say), and
// STRANDIX_BENCH_CLINGO_MS to give clingo another time limit (0: ours alone).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/clingo_fill.h"
#include "bench/random_fill_boards.h"
#include "tools/levelgen/lib/fill_board_text.h"

namespace {

constexpr int kRepeats = 3;
constexpr double kClingoTimeoutMs = 60'000;
constexpr double kOursTimeoutMs = 600'000;
constexpr std::uint64_t kSeed = 20270104;

void BM_FillSolveProcessVsClingoWide(benchmark::State& state) {
    const char* env = std::getenv("STRANDIX_BENCH_BOARDS");
    const int count = env ? std::max(1, std::atoi(env)) : 130;
    const auto boards = bench::RandomFillSet(count, kSeed);
    const char* solveEnv = std::getenv("STRANDIX_BENCH_SOLVE");
    const std::string solve = solveEnv ? solveEnv : STRANDIX_BENCH_SOLVE;
    const char* clingoEnv = std::getenv("STRANDIX_BENCH_CLINGO_MS");
    const double clingoTimeoutMs = clingoEnv ? std::atof(clingoEnv) : kClingoTimeoutMs;
    const bool haveClingo = clingoTimeoutMs > 0 && std::filesystem::exists(bench::kClingo);
    if (!haveClingo)
        std::fprintf(stderr, "clingo not run (not at %s, or no time for it): timing ours only\n",
                     bench::kClingo);
    const auto tmp = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(getpid());
    const std::string boardPath = tmp / ("strandix-solve-" + tag + ".txt");
    const std::string program = tmp / ("strandix-clingo-" + tag + ".lp");
    const std::string output = tmp / ("strandix-process-" + tag + ".out");
    double minRatio = 1e300, oursWorst = 0, clingoWorst = 0;
    long peakKb = 0;
    int minRatioBoard = -1, undecided = 0, disagreements = 0, clingoTimeouts = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < boards.size(); ++i) {
            const auto board = boards[i].Board();
            {
                std::ofstream out(boardPath, std::ios::trunc);
                out << levelgen::FillBoardText(board, boards[i].Start());
            }
            double ours = 1e300;
            int ourCount = -1;
            for (int rep = 0; rep < kRepeats; ++rep) {
                const auto run = bench::RunProcess({solve, boardPath}, output, kOursTimeoutMs);
                ours = std::min(ours, run.ms);
                peakKb = std::max(peakKb, run.maxRssKb);
                ourCount = run.exitCode == 0 ? bench::LastNumber(output) : -1;
            }
            oursWorst = std::max(oursWorst, ours);
            if (ourCount < 0) {
                ++undecided;
                std::fprintf(stderr, "board %zu (side %d, %d cells): undecided\n", i + 1,
                             boards[i].width, board.CellCount());
            }
            if (!haveClingo) continue;
            double theirs = 1e300;
            int models = -1;
            const std::string text = bench::ClingoFillProgram(board, boards[i].Start());
            for (int rep = 0; rep < kRepeats; ++rep) {
                const auto run = bench::RunClingo(text, program, output, clingoTimeoutMs);
                theirs = std::min(theirs, run.ms);
                models = run.models;
                if (models < 0) break;  // timed out: once is enough
            }
            clingoWorst = std::max(clingoWorst, theirs);
            if (models < 0) {
                ++clingoTimeouts;
                continue;
            }
            if (models != ourCount) {
                ++disagreements;
                std::fprintf(stderr, "board %zu: clingo %d, ours %d\n", i + 1, models, ourCount);
            }
            if (theirs / ours < minRatio) {
                minRatio = theirs / ours;
                minRatioBoard = static_cast<int>(i + 1);
            }
        }
    }
    for (const auto& f : {boardPath, program, output}) std::filesystem::remove(f);
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["ours_worst_ms"] = oursWorst;
    state.counters["ours_peak_mb"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["undecided"] = undecided;
    if (haveClingo) {
        state.counters["clingo_worst_ms"] = clingoWorst;
        state.counters["clingo_timeouts"] = clingoTimeouts;
        state.counters["ratio_min"] = minRatio;
        state.counters["ratio_min_board"] = minRatioBoard;
        state.counters["disagreements"] = disagreements;
        if (minRatioBoard > 0) {
            const auto& b = boards[static_cast<size_t>(minRatioBoard - 1)];
            std::fprintf(stderr,
                         "smallest per-board ratio clingo/ours %.1f (board %d, side %d, "
                         "%d cells)\n",
                         minRatio, minRatioBoard, b.width, b.Board().CellCount());
        }
    }
}
BENCHMARK(BM_FillSolveProcessVsClingoWide)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

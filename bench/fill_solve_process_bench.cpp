// Fill uniqueness (solutions counted up to 2 from the start cell) as whole processes on both
// sides: strandix-solve against the ASP solver clingo (bench/clingo_fill.h), board by board in
// one run, best of 3 on each side, on the seeded wide set of bench/random_fill_boards.h (sides
// 5 to 30, planted paths, boards with a cell taken out, 0 to 40 % holes). Every count is checked
// against clingo where clingo answers within 60 s. Reports the smallest per-board ratio
// (clingo / ours) with its board and the smallest per side range (5-10, 11-20, 21-30), our
// worst time and peak memory, undecided boards and any disagreement, and both processes'
// start-up on a one-cell board (the floor below which no whole-process ratio can go: on the
// tiniest boards the ratio is nearly the floor ratio). Targets: the smallest ratio at least 20,
// nothing undecided, peak under 256 MB.
// Set STRANDIX_BENCH_BOARDS to run a different number of boards (default 130, 5 per side), and
// STRANDIX_BENCH_SOLVE to time another build of the solver tool (an older one, say), and
// STRANDIX_BENCH_CLINGO_MS to give clingo another time limit (0: ours alone), and
// STRANDIX_BENCH_SEED to draw another set.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/clingo_fill.h"
#include "bench/random_fill_boards.h"
#include "tools/levelgen/lib/fill_board_text.h"

namespace {

constexpr int kRepeats = 3;
constexpr double kClingoTimeoutMs = 60'000;
constexpr double kOursTimeoutMs = 600'000;
constexpr std::uint64_t kSeed = 20270104;
constexpr int kFloorRuns = 50;

// Best of kFloorRuns runs of a process: its start-up and exit with next to nothing to do.
double FloorMs(const std::vector<std::string>& args, const std::string& output) {
    double best = 1e300;
    for (int i = 0; i < kFloorRuns; ++i)
        best = std::min(best, bench::RunProcess(args, output, kOursTimeoutMs).ms);
    return best;
}

// The side ranges the smallest ratio is told for.
constexpr int kRangeCount = 3;
constexpr int kRangeTop[kRangeCount] = {10, 20, 30};
int RangeOf(int side) {
    int r = 0;
    while (r + 1 < kRangeCount && side > kRangeTop[r]) ++r;
    return r;
}

void BM_FillSolveProcessVsClingoWide(benchmark::State& state) {
    const char* env = std::getenv("STRANDIX_BENCH_BOARDS");
    const int count = env ? std::max(1, std::atoi(env)) : 130;
    const char* seedEnv = std::getenv("STRANDIX_BENCH_SEED");
    const auto boards =
        bench::RandomFillSet(count, seedEnv ? std::strtoull(seedEnv, nullptr, 10) : kSeed);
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
    double rangeRatio[kRangeCount] = {1e300, 1e300, 1e300};
    double oursFloor = 0, clingoFloor = 0;
    for (auto _ : state) {
        {
            std::ofstream out(boardPath, std::ios::trunc);
            out << "1 1\nS\n";
        }
        oursFloor = FloorMs({solve, boardPath}, output);
        if (haveClingo) {
            {
                std::ofstream out(program, std::ios::trunc);
                out << bench::ClingoFillProgram(levelgen::FillBoard(1, {0}), 0);
            }
            clingoFloor = FloorMs({bench::kClingo, "--models=2", "--quiet=2", program}, output);
        }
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
            double& range = rangeRatio[RangeOf(boards[i].width)];
            range = std::min(range, theirs / ours);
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
    state.counters["ours_floor_ms"] = oursFloor;
    if (haveClingo) {
        state.counters["clingo_floor_ms"] = clingoFloor;
        state.counters["floor_ratio"] = clingoFloor / oursFloor;
        for (int r = 0; r < kRangeCount; ++r)
            state.counters["ratio_min_side_to_" + std::to_string(kRangeTop[r])] = rangeRatio[r];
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
        std::fprintf(stderr, "start-up on a one-cell board: ours %.2f ms, clingo %.2f ms (%.1fx)\n",
                     oursFloor, clingoFloor, clingoFloor / oursFloor);
    }
}
BENCHMARK(BM_FillSolveProcessVsClingoWide)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

// Fill uniqueness check (solutions counted up to 2 from the start cell) against the ASP
// solver clingo with a standard Hamiltonian path encoding, on the shipped SupreMe fill
// levels, level by level in one run. clingo's time includes its start-up, as a caller pays it.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/levelgen/lib/fill_rules.h"
#include "tools/levelgen/lib/fill_solver.h"
#include "tools/levelgen/lib/level_json.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::string kAssets = STRANDIX_BENCH_ASSETS_DIR;
constexpr const char* kClingo = "/usr/bin/clingo";

std::string Encoding(const levelgen::FillBoard& board, int startPos) {
    std::string p;
    for (int c = 0; c < board.CellCount(); ++c) {
        p += "cell(" + std::to_string(board.PositionOf(c)) + ").";
        for (int v : board.Neighbours(c))
            if (v >= 0)
                p += "edge(" + std::to_string(board.PositionOf(c)) + "," +
                     std::to_string(board.PositionOf(v)) + ").";
    }
    p += "start(" + std::to_string(startPos) + ").\n";
    p += "{ next(X,Y) : edge(X,Y) } 1 :- cell(X).\n"
         ":- cell(Y), not start(Y), #count { X : next(X,Y) } != 1.\n"
         ":- start(S), next(_,S).\n"
         "reach(S) :- start(S).\n"
         "reach(Y) :- reach(X), next(X,Y).\n"
         ":- cell(X), not reach(X).\n";
    return p;
}

// Number of answer sets found, at most 2; -1 if clingo could not be run.
int RunClingo(const std::string& program, const std::string& path) {
    {
        std::ofstream out(path, std::ios::trunc);
        out << program;
    }
    const std::string cmd = std::string(kClingo) + " --models=2 --quiet=2 " + path + " 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return -1;
    char line[512];
    int models = -1;
    while (fgets(line, sizeof line, pipe)) {
        const std::string s = line;
        if (s.rfind("Models", 0) == 0) models = std::atoi(s.substr(s.find(':') + 1).c_str());
    }
    pclose(pipe);
    return models;
}

void BM_FillUniquenessVsClingo(benchmark::State& state) {
    const auto text = levelgen::ReadWholeFile(kAssets + "/" + levelgen::FillFileName(7));
    std::string error;
    const auto levels = text ? levelgen::ParseFillPack(*text, error) : std::nullopt;
    if (!levels) {
        state.SkipWithError("cannot read the SupreMe fill file");
        return;
    }
    const bool haveClingo = std::filesystem::exists(kClingo);
    if (!haveClingo) std::fprintf(stderr, "clingo not found at %s: timing ours only\n", kClingo);
    const std::string tmp = std::filesystem::temp_directory_path() /
                            ("strandix-clingo-" + std::to_string(getpid()) + ".lp");
    double oursSum = 0, oursWorst = 0, clingoSum = 0, clingoWorst = 0, minRatio = 1e300;
    int disagreements = 0;
    for (auto _ : state) {
        for (const auto& level : *levels) {
            const levelgen::FillBoard board = levelgen::BoardOf(level);
            const int start = levelgen::StartOf(level);
            // Ours: best of five runs, to keep scheduler noise out of sub-millisecond figures.
            double ours = 1e300;
            int count = 0;
            for (int rep = 0; rep < 5; ++rep) {
                const auto t0 = Clock::now();
                count = levelgen::CountFillSolutions(board, start, 2).count;
                ours = std::min(
                    ours, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            oursSum += ours;
            oursWorst = std::max(oursWorst, ours);
            if (!haveClingo) continue;
            const std::string program = Encoding(board, start);
            const auto t0 = Clock::now();
            const int models = RunClingo(program, tmp);
            const double theirs =
                std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (models != count) ++disagreements;
            clingoSum += theirs;
            clingoWorst = std::max(clingoWorst, theirs);
            minRatio = std::min(minRatio, theirs / ours);
        }
    }
    std::filesystem::remove(tmp);
    const double n = static_cast<double>(levels->size());
    state.counters["levels"] = n;
    state.counters["ours_mean_ms"] = oursSum / n;
    state.counters["ours_worst_ms"] = oursWorst;
    if (haveClingo) {
        state.counters["clingo_mean_ms"] = clingoSum / n;
        state.counters["clingo_worst_ms"] = clingoWorst;
        state.counters["speedup_min_per_level"] = minRatio;
        state.counters["speedup_worst_vs_worst"] = clingoWorst / oursWorst;
        state.counters["disagreements"] = disagreements;
    }
}
BENCHMARK(BM_FillUniquenessVsClingo)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

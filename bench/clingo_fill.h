#pragma once
// The fill uniqueness question put to the ASP solver clingo: a standard Hamiltonian path
// encoding from the start cell, and a run of clingo as its own process (no shell between),
// timed from the start of the process to its exit, as a caller would pay for it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/levelgen/lib/fill_rules.h"

extern char** environ;

namespace bench {

inline constexpr const char* kClingo = "/usr/bin/clingo";

inline std::string ClingoFillProgram(const levelgen::FillBoard& board, int startPos) {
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

// One run of a program as its own process, stdout to a file, stderr dropped.
struct ProcessRun {
    bool started = false;
    bool timedOut = false;  // killed at the time limit
    int exitCode = -1;
    double ms = 0;      // from the spawn to the exit
    long maxRssKb = 0;  // the process's peak resident memory
};

inline ProcessRun RunProcess(std::vector<std::string> args, const std::string& outPath,
                             double timeoutMs) {
    ProcessRun run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
            .count();
    };
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    run.started = true;
    int status = 0;
    rusage usage{};
    // Polls without sleeping for the first couple of milliseconds, so short runs are timed
    // to their exit, then in 0.1 ms sleeps (the same for every program timed).
    for (int spins = 0;; ++spins) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid) break;
        if (elapsed() > timeoutMs) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            run.timedOut = true;
            break;
        }
        if (spins > 2000) usleep(100);
    }
    run.ms = elapsed();
    run.maxRssKb = usage.ru_maxrss;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

struct ClingoRun {
    int models = -1;  // answer sets found, at most 2; -1 when clingo could not be run or timed out
    double ms = 0;    // the whole process
};

// Runs clingo on the program (written to path first, outside the timing) for up to 2 models,
// for at most timeoutMs.
inline ClingoRun RunClingo(const std::string& program, const std::string& path,
                           const std::string& outPath, double timeoutMs = 1e12) {
    {
        std::ofstream out(path, std::ios::trunc);
        out << program;
    }
    ClingoRun run;
    const ProcessRun p = RunProcess({kClingo, "--models=2", "--quiet=2", path}, outPath, timeoutMs);
    run.ms = p.ms;
    if (!p.started || p.timedOut) return run;
    std::ifstream in(outPath);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Models", 0) == 0)
            run.models = std::atoi(line.substr(line.find(':') + 1).c_str());
    return run;
}

// The last word of a file (the count strandix-solve prints), or -1.
inline int LastNumber(const std::string& path) {
    std::ifstream in(path);
    std::string word, last;
    while (in >> word) last = word;
    if (last.empty() || last.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::atoi(last.c_str());
}

}  // namespace bench

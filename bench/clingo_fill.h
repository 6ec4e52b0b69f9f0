#pragma once
// The fill uniqueness question put to the ASP solver clingo: a standard Hamiltonian path
// encoding from the start cell, and a run of clingo as its own process (no shell between),
// timed from the start of the process to its exit, as a caller would pay for it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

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

struct ClingoRun {
    int models = -1;  // answer sets found, at most 2; -1 when clingo could not be run
    double ms = 0;    // the whole process
};

// Runs clingo on the program (written to path first, outside the timing) for up to 2 models.
inline ClingoRun RunClingo(const std::string& program, const std::string& path,
                           const std::string& outPath) {
    {
        std::ofstream out(path, std::ios::trunc);
        out << program;
    }
    ClingoRun run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string a0 = kClingo, a1 = "--models=2", a2 = "--quiet=2", a3 = path;
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, kClingo, &actions, nullptr, argv, environ);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    run.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    std::ifstream in(outPath);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Models", 0) == 0)
            run.models = std::atoi(line.substr(line.find(':') + 1).c_str());
    return run;
}

}  // namespace bench

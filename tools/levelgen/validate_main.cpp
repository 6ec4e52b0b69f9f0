// strandix-validate DIR [--threads N]
// Checks the 24 level files in DIR; prints a report per pack and every fault; exits 1 on any.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tools/levelgen/lib/tool_arguments.h"
#include "tools/levelgen/lib/validator.h"

// Exit status 0 means no faults, 1 at least one, and 2 a usage error from ParseToolArguments.
int main(int argc, char** argv) {
    CLI::App app{"strandix-validate: checks, solves and replays the 24 level files of a folder"};
    app.set_version_flag("--version", "strandix-validate " STRANDIX_VERSION);
    std::string dir;
    // hardware_concurrency may return 0 when the number is unknown. The range check below sees
    // only a typed value, so this default is raised to 1 after parsing.
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    app.add_option("DIR", dir, "Folder of the level files (e.g. assets)")
        ->required()
        ->check(CLI::ExistingDirectory);
    // transform may rewrite the text, which check may not: "010" becomes "10" before it is
    // converted.
    app.add_option("--threads", threads, "Worker threads")
        ->transform(levelgen::PlainDecimal())
        ->check(CLI::Range(1, 256));
    // -1 means nothing was answered and the run goes on; 0 and 2 end it here.
    if (const int status = levelgen::ParseToolArguments(app, "strandix-validate", argc, argv);
        status >= 0)
        return status;
    if (threads < 1) threads = 1;
    // A steady clock, so that setting the system time does not distort the duration.
    const auto start = std::chrono::steady_clock::now();
    const auto report = levelgen::ValidateDirectory(dir, threads);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s", report.text.c_str());
    for (const auto& fault : report.faults) std::printf("FAULT %s\n", fault.c_str());
    std::printf("%zu faults; checked in %.1f s on %d threads\n", report.faults.size(), seconds,
                threads);
    return report.Ok() ? 0 : 1;
}

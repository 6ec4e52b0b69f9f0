// strandix-levelgen --out DIR [--threads N] [--pack P]...
// Writes the 24 level files from fixed seeds; the output is the same for any thread count.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tools/levelgen/lib/generate_all.h"
#include "tools/levelgen/lib/tool_arguments.h"

// Runs in three steps: parse the options, generate the whole set in memory, then write it. The
// exit status is 0 after a full run, 1 when writing fails, or whatever the option parser returned.
int main(int argc, char** argv) {
    CLI::App app{"strandix-levelgen: writes the 24 level files from their fixed seeds"};
    app.set_version_flag("--version", "strandix-levelgen " STRANDIX_VERSION);
    std::string out;
    // The standard lets hardware_concurrency() return 0 when the count is unknown, and the range
    // check below applies to a value given on the command line, not to this default. Hence the
    // clamp to 1 after parsing.
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    std::vector<int> packs;
    app.add_option("--out", out, "Folder to write the level files into (e.g. assets)")->required();
    app.add_option("--threads", threads, "Worker threads (the output is the same for any)")
        ->transform(levelgen::PlainDecimal())
        ->check(CLI::Range(1, 256));
    app.add_option("--pack", packs, "Only this pack (0 to 7); may be given more than once")
        ->transform(levelgen::PlainDecimal())
        ->check(CLI::Range(0, levelgen::kPackCount - 1));
    // A negative status means carry on; zero or more ends the program with that exit code.
    if (const int status = levelgen::ParseToolArguments(app, "strandix-levelgen", argc, argv);
        status >= 0)
        return status;
    if (threads < 1) threads = 1;
    const auto start = std::chrono::steady_clock::now();
    // Progress lines go to stderr, so stdout keeps the closing summary apart from them.
    const auto set = levelgen::GenerateAll(threads, packs, [](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
    });
    std::string error;
    if (!levelgen::WriteSet(set, packs, out, error)) {
        std::fprintf(stderr, "strandix-levelgen: %s\n", error.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wrote the level files to %s in %.1f s on %d threads\n", out.c_str(), seconds,
                threads);
    return 0;
}

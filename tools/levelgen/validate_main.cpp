// strandix-validate DIR [--threads N]
// Checks the 24 level files in DIR; prints a report per pack and every fault; exits 1 on any.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tools/levelgen/lib/validator.h"

namespace {
// The command line's own answers: --help and --version on standard output with exit 0, a
// usage error as one line "NAME: what is wrong" with exit 2; nothing (-1) to go on.
int ParseArguments(CLI::App& app, const char* name, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", app.version().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        const std::string what = e.what();
        std::fprintf(stderr, "%s: %s (see --help)\n", name,
                     what.substr(0, what.find('\n')).c_str());
        return 2;
    }
    return -1;
}

// Plain decimal digits only (no sign, 0x or spaces), so that a typo is never read as a number;
// handed on without leading zeros, which the parser's own reading would take for octal.
const CLI::Validator kPlainDecimal(
    [](std::string& text) -> std::string {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return "\"" + text + "\" is not a number (plain decimal digits)";
        text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
        return {};
    },
    "DIGITS");
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"strandix-validate: checks, solves and replays the 24 level files of a folder"};
    app.set_version_flag("--version", "strandix-validate " STRANDIX_VERSION);
    std::string dir;
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    app.add_option("DIR", dir, "Folder of the level files (e.g. assets)")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--threads", threads, "Worker threads")
        ->transform(kPlainDecimal)
        ->check(CLI::Range(1, 256));
    if (const int status = ParseArguments(app, "strandix-validate", argc, argv); status >= 0)
        return status;
    if (threads < 1) threads = 1;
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

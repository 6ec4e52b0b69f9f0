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
    CLI::App app{"strandix-levelgen: writes the 24 level files from their fixed seeds"};
    app.set_version_flag("--version", "strandix-levelgen " STRANDIX_VERSION);
    std::string out;
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    std::vector<int> packs;
    app.add_option("--out", out, "Folder to write the level files into (e.g. assets)")->required();
    app.add_option("--threads", threads, "Worker threads (the output is the same for any)")
        ->transform(kPlainDecimal)
        ->check(CLI::Range(1, 256));
    app.add_option("--pack", packs, "Only this pack (0 to 7); may be given more than once")
        ->transform(kPlainDecimal)
        ->check(CLI::Range(0, levelgen::kPackCount - 1));
    if (const int status = ParseArguments(app, "strandix-levelgen", argc, argv); status >= 0)
        return status;
    if (threads < 1) threads = 1;
    const auto start = std::chrono::steady_clock::now();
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

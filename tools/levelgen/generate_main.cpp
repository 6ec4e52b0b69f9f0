// strandix-levelgen [--out DIR] [--threads N] [--pack P]...
// Writes the 24 level files from fixed seeds; the output is the same for any thread count.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tools/levelgen/lib/generate_all.h"

// Reads the options, has GenerateAll build the levels in memory, then hands the result to WriteSet
// with the same pack list, so nothing is written before generation has finished. It returns 2 for
// bad arguments, 1 when writing fails and 0 on success.
int main(int argc, char** argv) {
    std::string out = STRANDIX_DEFAULT_OUT;
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    std::vector<int> packs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, fails this test and ends in the usage message.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--threads" && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
        } else if (arg == "--pack" && i + 1 < argc) {
            const int p = std::atoi(argv[++i]);
            if (p < 0 || p >= levelgen::kPackCount) {
                std::fprintf(stderr, "pack must be 0 to %d\n", levelgen::kPackCount - 1);
                return 2;
            }
            packs.push_back(p);
        } else {
            std::fprintf(stderr, "usage: %s [--out DIR] [--threads N] [--pack P]...\n", argv[0]);
            return 2;
        }
    }
    // hardware_concurrency may return 0 when the count is unknown, and atoi gives 0 for text such
    // as "abc"; both become one thread.
    if (threads < 1) threads = 1;
    const auto start = std::chrono::steady_clock::now();
    // Progress goes to stderr, which leaves stdout with just the closing summary.
    const auto set = levelgen::GenerateAll(threads, packs, [](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
    });
    std::string error;
    if (!levelgen::WriteSet(set, packs, out, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Taken after WriteSet, so the time includes writing the files.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wrote the level files to %s in %.1f s on %d threads\n", out.c_str(), seconds,
                threads);
    return 0;
}

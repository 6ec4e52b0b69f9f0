// strandix-validate DIR [--threads N]
// Checks the 24 level files in DIR; prints a report per pack and every fault; exits 1 on any.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tools/levelgen/lib/validator.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [--threads N]\n", argv[0]);
        return 2;
    }
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--threads") threads = std::atoi(argv[i + 1]);
    if (threads < 1) threads = 1;
    const auto start = std::chrono::steady_clock::now();
    const auto report = levelgen::ValidateDirectory(argv[1], threads);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s", report.text.c_str());
    for (const auto& fault : report.faults) std::printf("FAULT %s\n", fault.c_str());
    std::printf("%zu faults; checked in %.1f s on %d threads\n", report.faults.size(), seconds,
                threads);
    return report.Ok() ? 0 : 1;
}

#pragma once
// Levels made from a key (a day, or a pack and a level number) rather than from the shipped
// set's fixed seeds: the key's seeds are tried in a fixed order until a level passes the
// shipped levels' checks (the last try is kept if none does), so the same key gives the same
// level on every machine.
#include <cstdint>

#include "tools/levelgen/lib/line_generator.h"
#include "tools/levelgen/lib/seed_mix.h"

namespace levelgen {

// Candidates tried before the last one is taken as it is; the checks pass at the first or
// second try on every key the tests and the benchmarks look at.
constexpr int kSeededTries = 8;

// A player waits for these line levels: candidates that need many stroke states to solve or to
// count, or whose simulated strokes already win far too often, are dropped before the exact
// count instead of after it.
inline void ScreenForSpeed(LineTargets& targets) {
    targets.screenStrokes = 1000;
    targets.solveBudget = 20'000;
    targets.stateBudget = 50'000;
}

template <class Made, class Make, class Check>
Made MakeSeeded(std::uint64_t key, std::uint64_t salt, Make make, Check check) {
    Made out;
    for (int t = 0; t < kSeededTries; ++t) {
        const std::uint64_t seed = MixSeed(salt ^ MixSeed(key * kSeededTries + t));
        out.level = make(seed);
        out.tries = t + 1;
        if (check(out.level)) break;
    }
    return out;
}

}  // namespace levelgen

#pragma once
// The generators' one seed mixer: spreads a seed (or a seed plus a small counter) over all 64
// bits, so neighbouring seeds start unrelated streams.
#include <cstdint>

namespace levelgen {

inline std::uint64_t MixSeed(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace levelgen

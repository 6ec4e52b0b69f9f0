#pragma once
// The one seedable random source of the world.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 5489u) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        auto span =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return minInclusive + static_cast<int>(engine_() % span);
    }
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) {
        return minInclusive + (maxInclusive - minInclusive) * Value();
    }
    // A float in [0, 1].
    float Value() {
        return static_cast<float>(static_cast<double>(engine_() >> 11) *
                                  (1.0 / 9007199254740991.0));
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine

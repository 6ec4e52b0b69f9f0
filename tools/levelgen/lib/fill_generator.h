#pragma once
// Fill level generation: simulated annealing over paths on the width x width grid. The path
// is the witness solution; its cells are the board. Moves keep a valid path (reroute either
// end, grow or cut either end, flip a corner, add or remove a two-cell bump); the energy
// counts extra solutions, missing density and missing decision points.

#include <cstdint>
#include <optional>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

struct FillTargets {
    int width = 5;
    double minDensity = 0.6;  // share of the bounding box covered by cells
    int minBoxSide = 4;       // the bounding box spans at least this many rows and columns
    int minDecisions = 0;
    int iterations = 4000;  // annealing steps per attempt
    int maxAttempts = 40;   // attempts before the targets are relaxed
};

struct FillResult {
    FillLevel level;
    int decisions = 0;
    int attempts = 0;
};

// Deterministic for a given seed. Relaxes the targets step by step if the attempts fail.
FillResult GenerateFillLevel(FillTargets targets, std::uint64_t seed);

}  // namespace levelgen

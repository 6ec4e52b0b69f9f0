#pragma once
// The fill generator for levels made while the player waits (the daily puzzle, the levels past
// a pack's own): a path over the width x width grid is annealed until its cells force it. A
// cell that must be entered and left (every cell but the start and the path's far end) and has
// only two neighbours on the board uses both; a cell whose needed edges are all forced rules
// out its others; an edge that would close a loop, or join the start to the far end before
// every cell is on the path, is ruled out. When these rules alone force the whole path and its
// far end is the only cell besides the start with a single neighbour, the path is the board's
// only solution from its start. The rules are rerun in linear time after each move, so a
// side-20 board needs no search until the final count-to-2 proves the one solution.
//
// The shipped packs keep coming out of GenerateFillLevel: this generator makes other boards
// from the same targets and seed.

#include <cstdint>

#include "tools/levelgen/lib/fill_generator.h"

namespace levelgen {

// Deterministic for a given seed. Keeps the width, density and box of the targets; when 16
// attempts prove boards that all fall short of the decision points, the one with the most is
// taken (the density and box give way only if 64 attempts prove nothing). A width below 2 is
// taken as 2. targets.iterations and targets.maxAttempts are not used.
FillResult GenerateForcedFillLevel(const FillTargets& targets, std::uint64_t seed);

}  // namespace levelgen

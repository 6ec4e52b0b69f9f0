#pragma once
// The exact count of a line level's solutions: every completing stroke (as a node sequence)
// from every start, and the random player's success share.

#include <cstdint>

#include "tools/levelgen/lib/level_records.h"
#include "tools/levelgen/lib/line_solver.h"

namespace levelgen {

// The count splits the undrawn figure where it can: a part that hangs from one node by two
// edges and holds neither end of the rest of the stroke is drawn in one go from that node,
// at any of the stroke's stays there, so its strokes are counted once on their own and
// multiplied in. The random player's share does not split that way (how many ways a node
// offers changes with what hangs from it), so it is tallied over the stroke states that can
// still complete the level, as far as successBudget states; past that it is measured by
// simulated strokes and successExact is false. decided is false only when the count needs
// more than stateBudget states. Counts are exact up to 2^64 - 1 and saturate there.
LineAnalysis CountLineStrokes(const LineLevel& level, std::int64_t stateBudget = 4'000'000,
                              std::int64_t successBudget = 200'000);

// The same figures over the stroke states alone, with no split: the count and the share
// exact, or decided false past stateBudget states. Kept as the reference the split count is
// checked against.
LineAnalysis CountLineStrokesByState(const LineLevel& level, std::int64_t stateBudget = 4'000'000);

}  // namespace levelgen

#pragma once
// The exact count of a line level's solutions: every completing stroke (as a node sequence)
// from every start, and the random player's success share.

#include <cstdint>

#include "tools/levelgen/lib/level_records.h"
#include "tools/levelgen/lib/line_solver.h"

namespace levelgen {

// While the stroke states that can still complete the level are at most successBudget, one
// tally over them gives the count and the random player's success share exactly. Past that
// the count splits the undrawn figure where it can: a part that hangs from one node and holds
// neither end of the rest of the stroke is drawn in loops from that node during the stroke's
// stays there, and a node that every way between the stroke's end and its finish passes cuts
// the figure into pieces drawn one after another with loops between; each piece's strokes are
// counted once on their own and the ways to fit them together multiplied in. The random
// player's share does not split that way (how many ways a node offers changes with what hangs
// from it), so it is then measured by simulated strokes and successExact is false. The
// solution is the first completing stroke in node and list order, as SolveLine finds it.
// decided is false only when the split count needs more than stateBudget states. Counts are
// exact up to 2^64 - 1 and saturate there.
LineAnalysis CountLineStrokes(const LineLevel& level, std::int64_t stateBudget = 4'000'000,
                              std::int64_t successBudget = 200'000);

// The same figures over the stroke states alone, with no split: the count and the share
// exact, or decided false past stateBudget states. Kept as the reference the split count is
// checked against.
LineAnalysis CountLineStrokesByState(const LineLevel& level, std::int64_t stateBudget = 4'000'000);

}  // namespace levelgen

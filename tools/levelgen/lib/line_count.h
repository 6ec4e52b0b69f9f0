#pragma once
// The exact count of a line level's solutions: every completing stroke (as a node sequence)
// from every start, and the random player's exact success share, over the stroke states that
// can still complete the level.

#include <cstdint>

#include "tools/levelgen/lib/level_records.h"
#include "tools/levelgen/lib/line_solver.h"

namespace levelgen {

// The same figures as AnalyseLine's exact count, found over far fewer states: a stroke state
// is kept only while it can still complete the level, which needs the start on a node with an
// odd count of edge ends (when there are such nodes), every undrawn edge connected to the
// stroke's end, and room at every node for the one-way edges no reversing node can turn. The
// solution is the first completing stroke in node and list order, as SolveLine finds it. decided is
// false only when more than stateBudget states would be kept.
LineAnalysis CountLineStrokes(const LineLevel& level, std::int64_t stateBudget = 4'000'000);

}  // namespace levelgen

#pragma once
// Counting the solutions of a fill board from its start cell.
//
// CountFillSolutions runs an exact depth-first search within a node budget. The path's far
// end is fixed first (the one cell other than the start with a single way in, or else each
// cell that could be last in turn); then the path grows from both ends with edge forcing (a
// cell with only two usable edges uses both, forced edges may not close a loop), cut-cell and
// colour rules, and a check that every cell can still get its two edges at once. Subproblems
// met again are looked up. A board that search does not settle at once is searched in rounds:
// short runs that grow the path from the start alone, ties broken afresh on every run, then
// the search from both ends again with twice the nodes, far ends tried in a new order. When
// the budget runs out the count falls back to CountFillSolutionsExact, a frontier dynamic
// programme over the rows for boards whose bounding box has a side of at most
// kMaxExactFillWidth cells (it gives up where its frontier would outgrow about 200 MB).

#include <cstdint>
#include <vector>

#include "tools/levelgen/lib/fill_rules.h"

namespace levelgen {

struct FillCount {
    int count = 0;           // solutions found, at most the limit asked for
    bool decided = true;     // false when the search gave up and no fallback settled it
    bool usedExact = false;  // the frontier method decided it
    std::int64_t nodes = 0;  // search nodes visited
    std::vector<int> first;  // positions of the first solution found by the search, if any
};

// Counts solutions from startPos up to limit. budget bounds the search nodes (0: no bound);
// with exactFallback the frontier method settles a search that ran out of budget (unless the
// board is too wide for it: the count then stays undecided).
FillCount CountFillSolutions(const FillBoard& board, int startPos, int limit,
                             std::int64_t budget = 2'000'000, bool exactFallback = true);

// The largest side of the index space the solver takes (and the validator checks).
constexpr int kMaxFillSolveSide = 64;

// The widest frontier the exact method packs: the shorter side of a board's bounding box.
constexpr int kMaxExactFillWidth = 30;

// Solutions from startPos, counted exactly and saturated at cap; -1 when both sides of the
// board's bounding box exceed kMaxExactFillWidth, or when the frontier would need more states
// than fit in about 200 MB.
int CountFillSolutionsExact(const FillBoard& board, int startPos, int cap);

// Decision points along a solution: steps at which more than one move survives the local
// rules a person applies (no cell left without a way in, at most one dead end, no region cut
// off). The difficulty measure of fill levels.
int FillDecisionPoints(const FillBoard& board, const std::vector<int>& solution);

}  // namespace levelgen

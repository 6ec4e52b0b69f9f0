#pragma once
// Counting the solutions of a fill board from its start cell.
//
// CountFillSolutions runs a pruned depth-first search (bipartite balance, dead ends, one free
// end, connectivity) within a node budget; when the budget runs out it falls back to
// CountFillSolutionsExact, a frontier dynamic programme over the rows that always finishes.

#include <cstdint>
#include <vector>

#include "tools/levelgen/lib/fill_rules.h"

namespace levelgen {

struct FillCount {
    int count = 0;           // solutions found, at most the limit asked for
    bool decided = true;     // false only when the search gave up (never after the fallback)
    bool usedExact = false;  // the frontier method decided it
    std::int64_t nodes = 0;  // search nodes visited
    std::vector<int> first;  // positions of the first solution found by the search, if any
};

// Counts solutions from startPos up to limit. budget bounds the search nodes (0: no bound);
// with exactFallback the frontier method settles a search that ran out of budget.
FillCount CountFillSolutions(const FillBoard& board, int startPos, int limit,
                             std::int64_t budget = 2'000'000, bool exactFallback = true);

// Solutions from startPos, counted exactly and saturated at cap (cap at most 255).
int CountFillSolutionsExact(const FillBoard& board, int startPos, int cap);

// Decision points along a solution: steps at which more than one move survives the local
// rules a person applies (no cell left without a way in, at most one dead end, no region cut
// off). The difficulty measure of fill levels.
int FillDecisionPoints(const FillBoard& board, const std::vector<int>& solution);

}  // namespace levelgen

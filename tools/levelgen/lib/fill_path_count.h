#pragma once
// The search that counts fill solutions for CountFillSolutions (see fill_solver.h).
#include <cstdint>

#include "tools/levelgen/lib/fill_rules.h"
#include "tools/levelgen/lib/fill_solver.h"

namespace levelgen {

// Counts paths through every cell from cell start (a compact cell number) up to limit, within
// budget search nodes (0: no bound), into out; out.decided turns false when the budget ends it.
void CountFillPaths(const FillBoard& board, int start, int limit, std::int64_t budget,
                    FillCount& out);

}  // namespace levelgen

#pragma once
// The count the fill generator decides by (see the .cpp for why it is not CountFillSolutions).
#include <cstdint>

#include "tools/levelgen/lib/fill_solver.h"

namespace levelgen {

// Solutions from startPos up to limit by a depth-first search within budget nodes (0: no
// bound); undecided when the budget runs out. No exact fallback.
FillCount CountForGeneration(const FillBoard& board, int startPos, int limit, std::int64_t budget);

}  // namespace levelgen

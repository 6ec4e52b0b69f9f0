#pragma once
// Large line drawings made quickly: nodes on a jittered triangular grid, so that they keep
// their distance without trial placement, a random trail over the short segments between
// neighbours (looking one step ahead so that it rarely runs into a node with no way on), then
// one-way edges, twice-drawn edges and reversing nodes chosen so that the stored order still
// replays. The drawings keep the layout margins of the first generator.

#include <cstdint>
#include <optional>

#include "tools/levelgen/lib/level_records.h"
#include "tools/levelgen/lib/line_generator.h"

namespace levelgen {

// A drawing of exactly `edges` edges with the features of the targets (their edge range is not
// looked at), or nothing when the trail got stuck. Deterministic for a given seed.
std::optional<LineLevel> BuildLineFigure(const LineTargets& targets, int edges, std::uint64_t seed);

}  // namespace levelgen

#pragma once
// The second line generator, for levels made on demand (the daily puzzle, the endless packs)
// and for drawings past the shipped sizes: the figure comes from the quick figure builder
// (line_figure.h), and a candidate is kept when it passes the same proofs as the shipped
// levels: the stored order replays, the layout is readable, the solutions are counted
// exactly, some stroke gets stuck and the random player's success share is under the pack's
// ceiling. Candidates whose count needs many stroke states are dropped before anything costly,
// so that a level of 48 edges is made in a blink. The shipped packs keep the first generator.

#include <cstdint>

#include "tools/levelgen/lib/line_generator.h"

namespace levelgen {

// Deterministic for a given seed; relaxes the success ceiling if attempts keep failing.
LineResult GenerateLineLevelQuickly(LineTargets targets, std::uint64_t seed);

}  // namespace levelgen

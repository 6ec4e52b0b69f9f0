#pragma once
// Levels past the 200th of a pack, so that a pack never ends: level N of a pack is made from
// the pack and N (the same level on every machine), at the size and difficulty of the pack's
// last levels, by the same generator and proofs as the shipped levels (a fill level with
// exactly one solution; a line level whose stored stroke the game's rules replay). The fill
// level comes from the generator whose paths force themselves (fill_forced_generator.h).
#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

// The first level number past a pack's own.
constexpr int kFirstEndlessLevel = kLevelsPerPack + 1;

struct EndlessFill {
    FillLevel level;
    int tries = 0;  // generated candidates until one passed the checks
};
struct EndlessLine {
    LineLevel level;
    int tries = 0;
};

// pack 0 to 7, number from kFirstEndlessLevel on.
EndlessFill MakeEndlessFill(int pack, int number);
EndlessLine MakeEndlessLine(int pack, int number);

}  // namespace levelgen

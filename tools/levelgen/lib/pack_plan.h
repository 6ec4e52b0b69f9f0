#pragma once
// What each pack asks of its levels, the fixed seeds, and the whole generation of the 24 files.

#include <cstdint>
#include <vector>

#include "tools/levelgen/lib/fill_generator.h"
#include "tools/levelgen/lib/level_records.h"
#include "tools/levelgen/lib/line_generator.h"

namespace levelgen {

constexpr std::uint64_t kBaseSeed = 0x5374726E64697801ull;

// Targets of fill level slot (0-based, before sorting) of a pack.
FillTargets FillTargetsFor(int pack, int slot);
// Targets of line level slot (0-based, before sorting) of a pack.
LineTargets LineTargetsFor(int pack, int slot);
std::uint64_t FillSeed(int pack, int slot);
std::uint64_t LineSeed(int pack, int slot);

// The hand-made tutorial levels: Easy 1 and 2 of each mode.
FillLevel FillTutorialLevel(int number);
LineLevel LineTutorialLevel(int number);

struct FillEntry {
    FillLevel level;
    int decisions = 0;
};
struct LineEntry {
    LineLevel level;
    double randomSuccess = 1.0;
    std::uint64_t solutions = 0;
};

// Generates one slot (tutorial slots return the hand-made levels).
FillEntry MakeFillSlot(int pack, int slot);
LineEntry MakeLineSlot(int pack, int slot);

// Orders a pack's slots by difficulty into its final level order (stable, deterministic).
std::vector<FillLevel> OrderFillPack(int pack, std::vector<FillEntry> slots);
std::vector<LineLevel> OrderLinePack(int pack, std::vector<LineEntry> slots);

// Fill difficulty of a stored level (decision points), recomputed from the level.
int FillDifficulty(const FillLevel& level);

}  // namespace levelgen

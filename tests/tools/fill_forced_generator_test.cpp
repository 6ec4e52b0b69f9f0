// The fill generator of new content: boards that pass the shipped levels' checks (one solution
// by the count-to-2, one pendant cell, the stored path replayed) at the targets' density and
// box, the side-20 board at the top pack's density included, the same board for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/levelgen/lib/fill_forced_generator.h"
#include "tools/levelgen/lib/pack_plan.h"
#include "tools/levelgen/lib/validator.h"

namespace levelgen {
namespace {

struct Case {
    int pack, slot, width;
};

TEST(ForcedFillGenerator, KeepsTheTargetsAndPassesTheShippedLevelsChecks) {
    constexpr int kTop = kPackCount - 1;
    const Case cases[] = {
        {0, 10, 5},                      // the smallest board, early in the Easy pack
        {3, 120, 8},                     // a middle pack's full box
        {kTop, 60, 12},                  // the top pack, its box one short of the width
        {kTop, kLevelsPerPack - 1, 20},  // far past the shipped sides at the top density
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + ", slot " + std::to_string(c.slot));
        FillTargets targets = FillTargetsFor(c.pack, c.slot);
        targets.minBoxSide += c.width - targets.width;
        targets.width = c.width;
        const std::uint64_t seed = FillSeed(c.pack, c.slot);
        const FillResult made = GenerateForcedFillLevel(targets, seed);
        const FillLevel& level = made.level;
        ASSERT_EQ(level.width, c.width);

        const FillLevelCheck check = CheckFillLevel(level, c.pack, kLevelsPerPack);
        EXPECT_TRUE(check.faults.empty()) << check.faults.front();
        EXPECT_EQ(check.solutions, 1);
        EXPECT_GE(check.density, targets.minDensity);
        int rows = 0, cols = 0;
        for (const auto& cell : level.cells) {
            rows = std::max(rows, cell.index / c.width + 1);
            cols = std::max(cols, cell.index % c.width + 1);
        }
        EXPECT_GE(std::min(rows, cols), targets.minBoxSide);
        EXPECT_EQ(made.decisions, check.decisions);

        const FillLevel again = GenerateForcedFillLevel(targets, seed).level;
        ASSERT_EQ(again.cells.size(), level.cells.size());
        for (std::size_t k = 0; k < level.cells.size(); ++k) {
            EXPECT_EQ(again.cells[k].index, level.cells[k].index);
            EXPECT_EQ(again.cells[k].order, level.cells[k].order);
        }
    }
}

}  // namespace
}  // namespace levelgen

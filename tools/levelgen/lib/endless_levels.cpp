/*
 * Makes the levels that follow a pack's own from the pack and the level number alone. The number
 * picks targets from the pack's last quarter, and pack and number together form the key for
 * seeding. Candidates then go through the validator, and one without faults is accepted.
 */
#include "tools/levelgen/lib/endless_levels.h"

#include "tools/levelgen/lib/fill_forced_generator.h"
#include "tools/levelgen/lib/line_quick_generator.h"
#include "tools/levelgen/lib/pack_plan.h"
#include "tools/levelgen/lib/seeded_levels.h"
#include "tools/levelgen/lib/validator.h"

namespace levelgen {
namespace {

constexpr std::uint64_t kEndlessFillSalt = 0x456E646C65737346ull;
constexpr std::uint64_t kEndlessLineSalt = 0x456E646C6573734Cull;

// The targets of the pack's last quarter, walked through level by level.
int SlotOf(int number) {
    const int quarter = kLevelsPerPack / 4;
    // With 200 levels a pack the quarter is 50: level 201 takes slot 150, level 250 slot 199, and
    // level 251 starts again at 150.
    const int step = (number - kFirstEndlessLevel) % quarter;
    return kLevelsPerPack - quarter + (step < 0 ? step + quarter : step);
}

// The pack fills the upper 32 bits and the number the lower, so no two pairs share a key. The cast
// to 32 bits matters: a negative number would otherwise be sign-extended over the pack.
std::uint64_t KeyOf(int pack, int number) {
    return static_cast<std::uint64_t>(pack) << 32 | static_cast<std::uint32_t>(number);
}

}  // namespace

EndlessFill MakeEndlessFill(int pack, int number) {
    const FillTargets targets = FillTargetsFor(pack, SlotOf(number));
    return MakeSeeded<EndlessFill>(
        KeyOf(pack, number), kEndlessFillSalt,
        [&](std::uint64_t seed) { return GenerateForcedFillLevel(targets, seed).level; },
        [pack](const auto& level) {
            return CheckFillLevel(level, pack, kLevelsPerPack).faults.empty();
        });
}

EndlessLine MakeEndlessLine(int pack, int number) {
    const LineTargets targets = LineTargetsFor(pack, SlotOf(number));
    return MakeSeeded<EndlessLine>(
        KeyOf(pack, number), kEndlessLineSalt,
        [&](std::uint64_t seed) { return GenerateLineLevelQuickly(targets, seed).level; },
        [pack](const auto& level) {
            return CheckLineLevel(level, pack, kLevelsPerPack).faults.empty();
        });
}

}  // namespace levelgen

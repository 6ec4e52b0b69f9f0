/*
 * Turns a calendar date into one fill and one line level. The date becomes a day number, which
 * serves twice: it picks the slot whose targets apply, and with a salt for the mode it seeds the
 * candidates. MakeSeeded is handed a generator and a check, and a candidate passes when the
 * validator lists no faults.
 */
#include "tools/levelgen/lib/daily_levels.h"

#include "tools/levelgen/lib/fill_forced_generator.h"
#include "tools/levelgen/lib/line_generator.h"
#include "tools/levelgen/lib/line_quick_generator.h"
#include "tools/levelgen/lib/pack_plan.h"
#include "tools/levelgen/lib/seeded_levels.h"
#include "tools/levelgen/lib/validator.h"

namespace levelgen {
namespace {

// Both modes pass the same day number, so the salt is what tells their seeds apart.
constexpr std::uint64_t kDailyFillSalt = 0x4461696C7946696Cull;
constexpr std::uint64_t kDailyLineSalt = 0x4461696C794C696Eull;

// The slot of the top pack whose targets a day takes: the days walk through the pack.
int SlotOf(long long day) {
    // The remainder in C++ keeps the sign of the day, so days before day 0 need the shift: with
    // 200 levels a pack, day -1 gives -1 and then slot 199.
    const long long m = day % kLevelsPerPack;
    return static_cast<int>(m < 0 ? m + kLevelsPerPack : m);
}

}  // namespace

DailyFill MakeDailyFill(const CivilDate& date) {
    const long long day = DayNumber(date);
    const FillTargets targets = FillTargetsFor(kDailyPack, SlotOf(day));
    return MakeSeeded<DailyFill>(
        static_cast<std::uint64_t>(day), kDailyFillSalt,
        [&](std::uint64_t seed) { return GenerateForcedFillLevel(targets, seed).level; },
        // Not a tutorial slot: the check asks for exactly one solution.
        [](const auto& level) {
            return CheckFillLevel(level, kDailyPack, kLevelsPerPack).faults.empty();
        });
}

DailyLine MakeDailyLine(const CivilDate& date) {
    const long long day = DayNumber(date);
    const LineTargets targets = LineTargetsFor(kDailyPack, SlotOf(day));
    return MakeSeeded<DailyLine>(
        static_cast<std::uint64_t>(day), kDailyLineSalt,
        [&](std::uint64_t seed) { return GenerateLineLevelQuickly(targets, seed).level; },
        [](const auto& level) {
            // Slots run from 0 to kLevelsPerPack - 1, so this index lies one past the last real
            // slot.
            return CheckLineLevel(level, kDailyPack, kLevelsPerPack).faults.empty();
        });
}

}  // namespace levelgen

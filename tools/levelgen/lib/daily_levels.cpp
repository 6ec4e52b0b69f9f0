#include "tools/levelgen/lib/daily_levels.h"

#include "tools/levelgen/lib/fill_generator.h"
#include "tools/levelgen/lib/line_generator.h"
#include "tools/levelgen/lib/pack_plan.h"
#include "tools/levelgen/lib/validator.h"

namespace levelgen {
namespace {

constexpr std::uint64_t kDailyFillSalt = 0x4461696C7946696Cull;
constexpr std::uint64_t kDailyLineSalt = 0x4461696C794C696Eull;
// Candidates tried before the last one is taken as it is; the checks pass at the first or
// second try on every date the tests and the benchmark look at.
constexpr int kMaxTries = 8;
// The daily line level's candidates: simulated strokes that screen them, and the stroke states
// their solve and their exact count may visit.
constexpr int kDailyLineScreenStrokes = 1000;
constexpr std::int64_t kDailyLineSolveStates = 20'000;
constexpr std::int64_t kDailyLineCountStates = 50'000;

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The slot of the top pack whose targets a day takes: the days walk through the pack.
int SlotOf(long long day) {
    const long long m = day % kLevelsPerPack;
    return static_cast<int>(m < 0 ? m + kLevelsPerPack : m);
}

// Tries the seeds of one day in a fixed order until a level passes the shipped levels' checks
// (the last try is kept if none does), so the same date gives the same level everywhere.
template <class Daily, class Make, class Check>
Daily MakeDaily(long long day, std::uint64_t salt, Make make, Check check) {
    Daily out;
    for (int t = 0; t < kMaxTries; ++t) {
        const std::uint64_t seed = Mix(salt ^ Mix(static_cast<std::uint64_t>(day) * kMaxTries + t));
        out.level = make(seed);
        out.tries = t + 1;
        if (check(out.level)) break;
    }
    return out;
}

}  // namespace

DailyFill MakeDailyFill(const CivilDate& date) {
    const long long day = DayNumber(date);
    const FillTargets targets = FillTargetsFor(kDailyPack, SlotOf(day));
    return MakeDaily<DailyFill>(
        day, kDailyFillSalt,
        [&](std::uint64_t seed) { return GenerateFillLevel(targets, seed).level; },
        // Not a tutorial slot: the check asks for exactly one solution.
        [](const auto& level) {
            return CheckFillLevel(level, kDailyPack, kLevelsPerPack).faults.empty();
        });
}

DailyLine MakeDailyLine(const CivilDate& date) {
    const long long day = DayNumber(date);
    LineTargets targets = LineTargetsFor(kDailyPack, SlotOf(day));
    // The player waits for this level: candidates that need many stroke states to solve or to
    // count, or whose simulated strokes already win far too often, are dropped before the
    // exact count instead of after it.
    targets.screenStrokes = kDailyLineScreenStrokes;
    targets.solveBudget = kDailyLineSolveStates;
    targets.stateBudget = kDailyLineCountStates;
    return MakeDaily<DailyLine>(
        day, kDailyLineSalt,
        [&](std::uint64_t seed) { return GenerateLineLevel(targets, seed).level; },
        [](const auto& level) {
            return CheckLineLevel(level, kDailyPack, kLevelsPerPack).faults.empty();
        });
}

}  // namespace levelgen

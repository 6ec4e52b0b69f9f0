#pragma once
// The daily puzzle of each mode: one fill and one line level a day, made from the date (UTC)
// by the same generator and checked by the same proofs as the shipped levels (a fill level
// with exactly one solution; a line level whose stored stroke the game's rules replay), in
// the size range of the top pack. The line generator drops the daily level's candidates that
// need many stroke states to solve or count, so that the level is made in a blink. The fill
// level comes from the generator whose paths force themselves (fill_forced_generator.h), not
// from the shipped packs' annealer: the same targets, made in milliseconds. The same
// date gives the same level on every machine: the seed is the day number and the generator
// draws from its own seeded source only.

#include "game/daily/civil_date.h"
#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

using Daily::CivilDate;
using Daily::DateOfDayNumber;
using Daily::DayNumber;
using Daily::FormatCivilDate;
using Daily::ParseCivilDate;

// The pack whose size range the daily levels take.
constexpr int kDailyPack = kPackCount - 1;

struct DailyFill {
    FillLevel level;
    int tries = 0;  // generated candidates until one passed the checks
};
struct DailyLine {
    LineLevel level;
    int tries = 0;
};

DailyFill MakeDailyFill(const CivilDate& date);
DailyLine MakeDailyLine(const CivilDate& date);

}  // namespace levelgen

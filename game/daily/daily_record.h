#pragma once
// The days on which the player solved a daily level, per mode: the streak and the calendar of
// the last 30 days come from them. Kept in "DailyFileName.json" of the private data folder.
#include <array>
#include <set>
#include <string>

#include "game/level/own_file.h"
#include "platform/io/json.h"

namespace Daily {

constexpr int kCalendarDays = 30;

enum class DailyMode { Fill, Line };

class DailyRecord {
  public:
    static constexpr const char* FileName = "DailyFileName.json";
    // Calendar marks: which daily levels of a day were solved.
    static constexpr int kFillMark = 1;
    static constexpr int kLineMark = 2;

    void MarkSolved(DailyMode mode, long long day);
    bool Solved(DailyMode mode, long long day) const;
    // Consecutive days with a solved daily level, ending today, or yesterday while today's
    // levels are still open.
    int Streak(long long today) const;
    // The marks of the last 30 days, oldest first, today last.
    std::array<int, kCalendarDays> Calendar(long long today) const;

    engine::json::Json ToJson() const;
    // The days that read as dates; *damaged is set when anything else was found.
    static DailyRecord FromJson(const engine::json::Json& doc, bool* damaged);

    // The record of the private data folder (empty on a first start; a damaged file is kept
    // aside and what could be read is written back).
    static DailyRecord Load();
    bool Save() const;
    // Applies `change` to the record on disk and writes it back (another game on the same data
    // folder may have written it since this one read it).
    template <class Change>
    static DailyRecord Update(Change&& change);

  private:
    std::set<long long> fill_, line_;
};

template <class Change>
DailyRecord DailyRecord::Update(Change&& change) {
    return LoadDataManager::UpdateOwnRecord<DailyRecord>(FileName, "entries that are not dates",
                                                         std::forward<Change>(change));
}

}  // namespace Daily

/*
 * Keeps one set of solved day numbers per mode and derives the streak and the calendar from them
 * on demand. In memory days are plain numbers; ToJson and FromJson turn them into date text and
 * back, and Load and Save pass that JSON through the own-file helpers. MarkSolved changes memory
 * only, so a caller has to call Save to keep the day.
 */
#include "game/daily/daily_record.h"

#include "game/daily/civil_date.h"
#include "game/level/own_file.h"

namespace Daily {

namespace {
const char* Key(DailyMode mode) {
    return mode == DailyMode::Fill ? "fill" : "line";
}
}  // namespace

void DailyRecord::MarkSolved(DailyMode mode, long long day) {
    (mode == DailyMode::Fill ? fill_ : line_).insert(day);
}

bool DailyRecord::Solved(DailyMode mode, long long day) const {
    const auto& days = mode == DailyMode::Fill ? fill_ : line_;
    return days.count(day) > 0;
}

int DailyRecord::Streak(long long today) const {
    auto any = [&](long long day) {
        return Solved(DailyMode::Fill, day) || Solved(DailyMode::Line, day);
    };
    // An unsolved today does not break the streak. With days 98 and 99 solved and today 100,
    // counting starts at 99 and gives 2.
    long long day = any(today) ? today : today - 1;
    int streak = 0;
    while (any(day)) ++streak, --day;
    return streak;
}

std::array<int, kCalendarDays> DailyRecord::Calendar(long long today) const {
    std::array<int, kCalendarDays> marks{};
    for (int k = 0; k < kCalendarDays; ++k) {
        // k = 0 is today - 29 and the last k is today.
        const long long day = today - (kCalendarDays - 1) + k;
        // The marks are bits, so a day solved in both modes holds 3.
        marks[static_cast<std::size_t>(k)] = (Solved(DailyMode::Fill, day) ? kFillMark : 0) |
                                             (Solved(DailyMode::Line, day) ? kLineMark : 0);
    }
    return marks;
}

engine::json::Json DailyRecord::ToJson() const {
    engine::json::Json doc = engine::json::Json::object();
    for (DailyMode mode : {DailyMode::Fill, DailyMode::Line}) {
        auto& list = doc[Key(mode)] = engine::json::Json::array();
        for (long long day : mode == DailyMode::Fill ? fill_ : line_)
            list.push_back(FormatCivilDate(DateOfDayNumber(day)));
    }
    return doc;
}

DailyRecord DailyRecord::FromJson(const engine::json::Json& doc, bool* damaged) {
    DailyRecord record;
    bool bad = !doc.is_object();
    for (DailyMode mode : {DailyMode::Fill, DailyMode::Line}) {
        // A mode without a key is simply empty and does not count as damage.
        if (!doc.is_object() || !doc.contains(Key(mode))) continue;
        const auto& list = doc[Key(mode)];
        if (!list.is_array()) {
            bad = true;
            continue;
        }
        for (const auto& entry : list) {
            const auto date =
                entry.is_string() ? ParseCivilDate(entry.get<std::string>()) : std::nullopt;
            // A bad entry is skipped and the rest still read; a repeated date falls together in
            // the set.
            if (date)
                record.MarkSolved(mode, DayNumber(*date));
            else
                bad = true;
        }
    }
    if (damaged) *damaged = bad;
    return record;
}

DailyRecord DailyRecord::Load() {
    return LoadDataManager::LoadOwnRecord<DailyRecord>(FileName, "entries that are not dates");
}

bool DailyRecord::Save() const {
    return LoadDataManager::SaveOwnFile(FileName, ToJson());
}

}  // namespace Daily

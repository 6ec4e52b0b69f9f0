#pragma once
// Calendar days (UTC) as the daily puzzle counts them: "2027-01-01" and whole days since
// 1970-01-01, by the standard library's calendar. Plain data, shared with the level generator.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace Daily {

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    bool operator==(const CivilDate&) const = default;
};

// "2027-01-01"; nothing for anything else (a day the month does not have included).
std::optional<CivilDate> ParseCivilDate(std::string_view text);
std::string FormatCivilDate(const CivilDate& date);
// Days since 1970-01-01 and back.
long long DayNumber(const CivilDate& date);
CivilDate DateOfDayNumber(long long days);
// The UTC day of a moment.
long long DayNumberOfTime(std::time_t moment);

}  // namespace Daily

/*
 * Turns calendar dates into whole day counts and back, and reads and writes them as ten-character
 * text. ParseCivilDate refuses dates that do not exist, so its result can go straight to
 * DayNumber. DayNumber and DateOfDayNumber undo each other; both count years from March, which
 * puts the leap day at the end of the year.
 */
#include "game/daily/civil_date.h"

#include <charconv>
#include <cstdio>

namespace Daily {
namespace {

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// The number has to fill the whole text: "1a" stops early and gives nothing.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<CivilDate> ParseCivilDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto y = Digits(text.substr(0, 4));
    const auto m = Digits(text.substr(5, 2));
    const auto d = Digits(text.substr(8, 2));
    // The month is checked before DaysInMonth, which uses it as a table index.
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > DaysInMonth(*y, *m))
        return std::nullopt;
    return CivilDate{*y, *m, *d};
}

std::string FormatCivilDate(const CivilDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Days from civil, the proleptic Gregorian calendar.
long long DayNumber(const CivilDate& date) {
    // January and February belong to the year before. 1970-01-01 gives y 1969, era 4, yoe 369, mp
    // 10, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = (date.month + 9) % 12;
    const long long doy = (153 * mp + 2) / 5 + date.day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate DateOfDayNumber(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    // Leap days are taken out before dividing. The last term keeps day 146096, the end of an era,
    // in year 399 instead of 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

long long DayNumberOfTime(std::time_t moment) {
    const long long seconds = static_cast<long long>(moment);
    // Rounds down before 1970 too: second -1 gives day -1, not 0.
    return seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
}

}  // namespace Daily

/*
 * Converts calendar days between text, CivilDate and a count of days since 1970-01-01, with
 * std::chrono doing the calendar arithmetic. Only the parser checks its input; the other
 * conversions take the date they are given as a real one.
 */
#include "game/daily/civil_date.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace Daily {
namespace {

// from_chars stops at the first character that is no digit, so the end pointer is compared too:
// "1x" would otherwise read as 1.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::chrono::year_month_day Calendar(const CivilDate& date) {
    return std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
           std::chrono::day{static_cast<unsigned>(date.day)};
}

}  // namespace

std::optional<CivilDate> ParseCivilDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto y = Digits(text.substr(0, 4));
    const auto m = Digits(text.substr(5, 2));
    const auto d = Digits(text.substr(8, 2));
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
    const CivilDate date{*y, *m, *d};
    // A day the month does not have (the 30th of February) is no date.
    if (!Calendar(date).ok()) return std::nullopt;
    return date;
}

std::string FormatCivilDate(const CivilDate& date) {
    char text[16];
    // Zero padding gives years of four digits the ten characters that ParseCivilDate insists on:
    // 2027, 1, 5 becomes "2027-01-05".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

long long DayNumber(const CivilDate& date) {
    return std::chrono::sys_days{Calendar(date)}.time_since_epoch().count();
}

CivilDate DateOfDayNumber(long long days) {
    const std::chrono::year_month_day ymd{
        std::chrono::sys_days{std::chrono::days{static_cast<std::chrono::days::rep>(days)}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

long long DayNumberOfTime(std::time_t moment) {
    // The day the moment falls in, counted down for moments before 1970.
    const auto at = std::chrono::sys_seconds{std::chrono::seconds{moment}};
    // floor rounds towards the past: one second before 1970 is day -1, where a plain duration_cast
    // would cut it to day 0.
    return std::chrono::floor<std::chrono::days>(at).time_since_epoch().count();
}

}  // namespace Daily

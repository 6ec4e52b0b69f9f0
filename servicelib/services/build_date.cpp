/*
 * Turns the compiler's date and time stamps into a four-part version, and turns such a version
 * back into a moment and a display text. The version is parsed once, on the first request, and the
 * moment is derived from its build and revision numbers alone, so version and shown date cannot
 * disagree. Formatting splits the moment into calendar and clock fields, then either writes a
 * fixed month-first layout or passes the fields to strftime.
 */
#include "servicelib/services/build_date.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace VantorLib {

namespace {
using namespace std::chrono;

constexpr int kMajor = 0;
constexpr int kMinor = 1;
constexpr local_days kEpoch = local_days{year{2000} / January / 1};

// The compiler's "Mmm dd yyyy" and "hh:mm:ss" of this file's compilation.
BuildVersion CompiledVersion() {
    // The position in this table is the month number minus one, which is why 1 is added when the
    // date is put together.
    static constexpr std::array<std::string_view, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string_view date = __DATE__;
    const std::string_view time = __TIME__;
    unsigned monthIndex = 0;
    for (unsigned i = 0; i < kMonths.size(); ++i)
        if (date.substr(0, 3) == kMonths[i]) monthIndex = i;
    // Characters other than digits are skipped, because __DATE__ pads a one-digit day with a
    // space: " 7" gives 7.
    auto number = [](std::string_view text) {
        int v = 0;
        for (char c : text)
            if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
        return v;
    };
    const year_month_day day{year{number(date.substr(7, 4))}, month{monthIndex + 1},
                             std::chrono::day{static_cast<unsigned>(number(date.substr(4, 2)))}};
    const int seconds = number(time.substr(0, 2)) * 3600 + number(time.substr(3, 2)) * 60 +
                        number(time.substr(6, 2));
    // Halving drops an odd second. 13:45:31 is 49531 seconds, stored as revision 24765, which
    // DateOf reads back as 49530, or 13:45:30. The day count is 0 for 1 January 2000 and 366 for 1
    // January 2001.
    return BuildVersion{kMajor, kMinor, static_cast<int>((local_days{day} - kEpoch).count()),
                        seconds / 2};
}
}  // namespace

BuildVersion BuildDate::Version() {
    static const BuildVersion version = CompiledVersion();
    return version;
}

local_seconds BuildDate::Date() {
    return DateOf(Version());
}

local_seconds BuildDate::DateOf(const BuildVersion& version) {
    return local_seconds{kEpoch} + days{version.build} + seconds{2 * version.revision};
}

std::string BuildDate::ToString(const std::string& pattern) {
    return Format(Date(), pattern);
}

std::string BuildDate::Format(local_seconds moment, const std::string& pattern) {
    // floor rounds towards the past even for moments before 1970, so the time of day left over is
    // never negative.
    const local_days dayStart = floor<days>(moment);
    const year_month_day day{dayStart};
    const hh_mm_ss<seconds> clock{moment - dayStart};
    const int hour = static_cast<int>(clock.hours().count());
    const int minute = static_cast<int>(clock.minutes().count());
    const int second = static_cast<int>(clock.seconds().count());
    const int month = static_cast<int>(static_cast<unsigned>(day.month()));
    const int dayOfMonth = static_cast<int>(static_cast<unsigned>(day.day()));
    const int yearNumber = static_cast<int>(day.year());
    char out[128];
    if (pattern == "g" || pattern == "G") {
        // Midnight and noon both show as 12: hour 0 gives 12 AM, hour 12 gives 12 PM, hour 13
        // gives 1 PM.
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        const char* half = hour < 12 ? "AM" : "PM";
        if (pattern == "g")
            std::snprintf(out, sizeof out, "%d/%d/%d %d:%02d %s", month, dayOfMonth, yearNumber,
                          hour12, minute, half);
        else
            std::snprintf(out, sizeof out, "%d/%d/%d %d:%02d:%02d %s", month, dayOfMonth,
                          yearNumber, hour12, minute, second, half);
        return out;
    }
    std::tm fields{};
    // tm counts years from 1900 and months from 0, hence both subtractions.
    fields.tm_year = yearNumber - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = dayOfMonth;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_wday = static_cast<int>(weekday{dayStart}.c_encoding());
    const std::size_t n = std::strftime(out, sizeof out, pattern.c_str(), &fields);
    // strftime returns 0 when the result does not fit in the buffer and leaves its contents
    // unspecified, so the length is taken from n and such a pattern yields an empty string.
    return std::string(out, n);
}

}  // namespace VantorLib

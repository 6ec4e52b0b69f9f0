// Calendar days as the daily puzzle counts them.
#include "game/daily/civil_date.h"

#include <gtest/gtest.h>

namespace Daily {
namespace {

TEST(DailyDates, ParsesCalendarDaysOnly) {
    struct Case {
        const char* text;
        bool ok;
    };
    // 2028 is a leap year; 2100 is not, being divisible by 100 but not by 400, while 2000 is
    // divisible by 400.
    const Case cases[] = {
        {"2027-01-01", true},   {"2028-02-29", true},  {"2027-02-29", false}, {"2100-02-29", false},
        {"2000-02-29", true},   {"2027-13-01", false}, {"2027-04-31", false}, {"2027-1-01", false},
        {"2027-01-01x", false}, {"", false},           {"abcd-ef-gh", false}, {"2027-00-10", false},
    };
    for (const Case& c : cases) {
        const auto date = ParseCivilDate(c.text);
        EXPECT_EQ(date.has_value(), c.ok) << c.text;
        if (date) {
            EXPECT_EQ(FormatCivilDate(*date), c.text);
        }
    }
}

TEST(DailyDates, DayNumbersCountWholeDaysBothWays) {
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    // 57 years of 365 days are 20805, plus the 14 leap days from 1972 to 2024.
    EXPECT_EQ(DayNumber({2027, 1, 1}), 20819);
    EXPECT_EQ(DayNumber({1969, 12, 31}), -1);
    // Every day of four years (a leap day among them) goes there and back.
    for (long long d = DayNumber({2027, 1, 1}); d < DayNumber({2031, 1, 1}); ++d)
        ASSERT_EQ(DayNumber(DateOfDayNumber(d)), d);
    EXPECT_EQ(DateOfDayNumber(DayNumber({2028, 2, 28}) + 1), (CivilDate{2028, 2, 29}));
}

TEST(DailyDates, UtcDayOfAMoment) {
    EXPECT_EQ(DayNumberOfTime(0), 0);
    EXPECT_EQ(DayNumberOfTime(86399), 0);
    EXPECT_EQ(DayNumberOfTime(86400), 1);
    // Times before 1970 must round down: plain integer division of -1 by 86400 would give day 0.
    EXPECT_EQ(DayNumberOfTime(-1), -1);
    // Day 20819 begins at 1798761600, so this is the last second of the day before it.
    EXPECT_EQ(DateOfDayNumber(DayNumberOfTime(1798761599)), (CivilDate{2026, 12, 31}));
}

}  // namespace
}  // namespace Daily

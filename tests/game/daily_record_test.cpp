// The daily record: streak, the 30-day calendar, and its own file with damaged-file recovery.
#include "game/daily/daily_record.h"

#include "game/daily/civil_date.h"
#include "level_fixture.h"
#include "platform/io/file_io.h"

using Daily::DailyMode;
using Daily::DailyRecord;

namespace {

// A fixed day in place of the clock's keeps the results the same whenever the tests run.
const long long kToday = Daily::DayNumber({2027, 1, 10});

// Builds a record from distances in days: 0 is today, 1 yesterday.
DailyRecord SolvedOn(std::initializer_list<long long> daysBack, DailyMode mode = DailyMode::Fill) {
    DailyRecord r;
    for (long long back : daysBack) r.MarkSolved(mode, kToday - back);
    return r;
}

// The count runs back from today, or from yesterday while today is unsolved, and stops at the
// first empty day. Solved days 0, 1, 3, 4 and 5 back therefore give 2, and a lone day 2 back gives
// 0.
TEST(DailyStreak, CountsDaysEndingTodayOrYesterday) {
    struct Case {
        const char* what;
        DailyRecord record;
        int streak;
    };
    DailyRecord mixed = SolvedOn({0, 2});
    mixed.MarkSolved(DailyMode::Line, kToday - 1);  // either mode keeps a day in the streak
    const Case cases[] = {
        {"nothing solved", DailyRecord{}, 0},
        {"today only", SolvedOn({0}), 1},
        {"today still open", SolvedOn({1, 2, 3}), 3},
        {"a gap breaks it", SolvedOn({0, 1, 3, 4, 5}), 2},
        {"two days ago only", SolvedOn({2}), 0},
        {"fill and line on different days", mixed, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(c.record.Streak(kToday), c.streak) << c.what;
}

TEST(DailyCalendar, MarksTheLastThirtyDaysOldestFirst) {
    DailyRecord r = SolvedOn({0, 29, 30});
    r.MarkSolved(DailyMode::Line, kToday);
    r.MarkSolved(DailyMode::Line, kToday - 5);
    // Entry 29 is today, so a day n back sits at 29 - n: the line puzzle of 5 days back is entry
    // 24.
    const auto marks = r.Calendar(kToday);
    // Both modes share one entry per day as separate bits, so solving one must not wipe out the
    // other.
    EXPECT_EQ(marks[29], DailyRecord::kFillMark | DailyRecord::kLineMark);
    EXPECT_EQ(marks[24], DailyRecord::kLineMark);
    EXPECT_EQ(marks[0], DailyRecord::kFillMark);  // 29 days back; 30 back is outside
    int marked = 0;
    for (int m : marks) marked += m != 0;
    // The marked days are 0, 5 and 29 back. Today counts once although both modes were solved.
    EXPECT_EQ(marked, 3);
}

class DailyRecordFile : public test_support::LevelDataTest {};

TEST_F(DailyRecordFile, SavedDaysReadBack) {
    // No file has been saved yet, so loading has to give an empty record.
    EXPECT_EQ(DailyRecord::Load().Streak(kToday), 0);  // a first start
    DailyRecord r = SolvedOn({0, 1});
    r.MarkSolved(DailyMode::Line, kToday);
    ASSERT_TRUE(r.Save());
    const DailyRecord back = DailyRecord::Load();
    EXPECT_EQ(back.Calendar(kToday), r.Calendar(kToday));
    // Days are stored as readable calendar dates, not as day numbers.
    EXPECT_NE(ReadData(DailyRecord::FileName).find("\"2027-01-10\""), std::string::npos);
}

TEST_F(DailyRecordFile, DamagedFileIsKeptAsideAndTheReadableDaysKept) {
    struct Case {
        const char* what;
        const char* text;
        bool keepsTheDay;
    };
    const Case cases[] = {
        {"truncated", "{\"fill\": [\"2027-01-10\"", false},
        {"not an object", "[1, 2]", false},
        {"a bad entry", "{\"fill\": [\"2027-01-10\", \"2027-02-30\", 7]}", true},
        {"a list that is not one", "{\"fill\": [\"2027-01-10\"], \"line\": 3}", true},
    };
    for (const Case& c : cases) {
        std::filesystem::create_directories(DataFile(""));
        // Removes the copy left by the previous case, so each case has to produce its own.
        std::filesystem::remove(DataFile(std::string(DailyRecord::FileName) + ".corrupt"));
        ASSERT_TRUE(engine::io::WriteFileAtomic(DataFile(DailyRecord::FileName), c.text));
        const DailyRecord r = DailyRecord::Load();
        // A text that cannot be parsed loses everything, but in a readable one only the bad parts
        // are dropped: 2027-02-30 is no real day and 7 is not a text, yet 2027-01-10 stays.
        EXPECT_EQ(r.Solved(DailyMode::Fill, kToday), c.keepsTheDay) << c.what;
        EXPECT_EQ(ReadData(std::string(DailyRecord::FileName) + ".corrupt"), c.text) << c.what;
        EXPECT_TRUE(LoggedLine("DailyFileName.json is damaged")) << c.what;
        // The repaired file reads clean.
        bool damaged = true;
        // Reads the file itself, so this passes only if Load has already written the repaired
        // record back.
        auto doc = engine::json::Parse(ReadData(DailyRecord::FileName));
        ASSERT_TRUE(doc) << c.what;
        // The flag starts as true, so the check below holds only if FromJson clears it.
        DailyRecord::FromJson(*doc, &damaged);
        EXPECT_FALSE(damaged) << c.what;
    }
}

}  // namespace

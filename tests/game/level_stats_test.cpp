// Level stats: bests kept per level, solves without a hint per pack, and the own file.
#include "game/stats/level_stats.h"

#include "level_fixture.h"
#include "platform/io/file_io.h"

using Stats::LevelKey;
using Stats::LevelStats;
using Stats::Solve;

namespace {

// Exercises the per-level bests in memory, then their round trip through the stats file. Record
// merges a solve into the best of its key, taking time, moves and the hintless mark independently,
// and returns whether a time or move best improved. Load has to cope with an absent file, with
// numbers past the limits and with damaged text, which it sets aside before writing a readable
// file in its place. The third value of a solve says a hint was used, while the stored best holds
// the opposite, withoutHint.
TEST(LevelStats, KeepsTheBestTimeAndTheFewestMovesApart) {
    LevelStats s;
    const LevelKey key{true, 2, 17};
    EXPECT_FALSE(s.Best(key));
    EXPECT_TRUE(s.Record(key, {50.0, 30, true}));
    EXPECT_TRUE(s.Record(key, {42.4, 35, true}));    // faster, more moves
    EXPECT_TRUE(s.Record(key, {60.0, 28, true}));    // slower, fewer moves
    EXPECT_FALSE(s.Record(key, {70.0, 40, false}));  // no new best, but the first hintless solve
    const auto best = s.Best(key);
    ASSERT_TRUE(best);
    EXPECT_DOUBLE_EQ(best->seconds, 42.4);
    EXPECT_EQ(best->moves, 28);
    EXPECT_TRUE(best->withoutHint);
    EXPECT_FALSE(s.Best({false, 2, 17}));  // the other mode's level 17 is another level
}

TEST(LevelStats, CountsLevelsOfAPackSolvedWithoutAHint) {
    LevelStats s;
    s.Record({true, 0, 1}, {10, 5, false});
    s.Record({true, 0, 2}, {10, 5, true});
    s.Record({true, 0, 3}, {10, 5, true});
    // Level 3 now counts although its first solve used a hint and this one is slower with more
    // moves. Level 2 never loses its hint mark, so pack 0 gives levels 1 and 3, a count of 2.
    s.Record({true, 0, 3}, {12, 6, false});  // solved again, without one
    s.Record({true, 1, 1}, {10, 5, false});
    s.Record({false, 0, 1}, {10, 5, false});
    EXPECT_EQ(s.SolvedWithoutHint(true, 0), 2);
    EXPECT_EQ(s.SolvedWithoutHint(true, 1), 1);
    EXPECT_EQ(s.SolvedWithoutHint(false, 0), 1);
    EXPECT_EQ(s.SolvedWithoutHint(false, 7), 0);
}

TEST(LevelStats, FormatsDurations) {
    // Fractions are cut, not rounded (42.9 gives 0:42), negatives become zero, and hours appear
    // only when needed: 3723 is 3600 + 2 * 60 + 3. The huge value is held at 10,000,000 seconds,
    // which is 2777 * 3600 + 46 * 60 + 40.
    const std::pair<double, const char*> cases[] = {
        {0, "0:00"},       {42.9, "0:42"}, {65, "1:05"},         {725, "12:05"},
        {3723, "1:02:03"}, {-3, "0:00"},   {1e300, "2777:46:40"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Stats::FormatDuration(seconds), text);
}

class LevelStatsFile : public test_support::LevelDataTest {};

TEST_F(LevelStatsFile, SavedBestsReadBack) {
    EXPECT_FALSE(LevelStats::Load().Best({true, 0, 1}));
    EXPECT_FALSE(std::filesystem::exists(DataFile(LevelStats::FileName)));  // nothing to write
    LevelStats s;
    // 83.25 has an exact binary form, so the comparison after reading back does not hinge on
    // decimal rounding.
    s.Record({false, 7, 200}, {83.25, 61, false});
    ASSERT_TRUE(s.Save());
    const auto best = LevelStats::Load().Best({false, 7, 200});
    ASSERT_TRUE(best);
    EXPECT_DOUBLE_EQ(best->seconds, 83.25);
    EXPECT_EQ(best->moves, 61);
    EXPECT_TRUE(best->withoutHint);
    // The progress files are not touched.
    EXPECT_FALSE(std::filesystem::exists(DataFile("FillFileName.json")));
}

TEST_F(LevelStatsFile, NumbersBeyondWhatASolveTakesAreKeptAtTheLimit) {
    // Both numbers are valid JSON and the move count still fits a 32-bit int, so the record is
    // clamped to the limits, not dropped.
    ASSERT_TRUE(engine::io::WriteFileAtomic(
        DataFile(LevelStats::FileName),
        R"({"Items": [{"mode":"fill","pack":1,"level":4,"seconds":1e300,"moves":2147483647,
            "withoutHint":true}]})"));
    LevelStats s = LevelStats::Load();
    auto best = s.Best({true, 1, 4});
    ASSERT_TRUE(best);
    EXPECT_EQ(best->seconds, Stats::kMaxSeconds);
    EXPECT_EQ(best->moves, Stats::kMaxMoves);
    EXPECT_EQ(Stats::FormatDuration(best->seconds), "2777:46:40");
    // A clamped best must still be beatable by an ordinary solve, or the level could never show a
    // new one.
    EXPECT_TRUE(s.Record({true, 1, 4}, {5, 3, false}));
    EXPECT_EQ(s.Best({true, 1, 4})->moves, 3);
}

TEST_F(LevelStatsFile, DamagedFileIsKeptAsideAndWholeRecordsKept) {
    const std::string good =
        R"({"mode":"fill","pack":1,"level":4,"seconds":9.5,"moves":12,"withoutHint":true})";
    struct Case {
        const char* what;
        std::string text;
        bool keepsTheRecord;
    };
    // In the truncated case the good record is complete but the closing brackets are absent, so
    // the document does not parse and nothing is recovered. In the last two cases the document
    // parses, and only the bad entry is dropped.
    const Case cases[] = {
        {"truncated", "{\"Items\": [" + good, false},
        {"Items not a list", R"({"Items": {"a": 1}})", false},
        {"a record out of range", "{\"Items\": [" + good + R"(, {"mode":"fill","pack":9,"level":1,
           "seconds":1,"moves":1,"withoutHint":true}]})",
         true},
        {"a record lacking its time", "{\"Items\": [" + good + R"(, {"mode":"line","pack":0,
           "level":1,"moves":1,"withoutHint":true}]})",
         true},
    };
    for (const Case& c : cases) {
        std::filesystem::create_directories(DataFile(""));
        // The copy from the previous case is removed, so each case has to produce its own.
        std::filesystem::remove(DataFile(std::string(LevelStats::FileName) + ".corrupt"));
        ASSERT_TRUE(engine::io::WriteFileAtomic(DataFile(LevelStats::FileName), c.text));
        const LevelStats s = LevelStats::Load();
        EXPECT_EQ(s.Best({true, 1, 4}).has_value(), c.keepsTheRecord) << c.what;
        // This key is the line record without a time: it must be absent, not read as a solve of
        // zero seconds.
        EXPECT_EQ(s.Best({false, 0, 1}).has_value(), false) << c.what;
        EXPECT_EQ(ReadData(std::string(LevelStats::FileName) + ".corrupt"), c.text) << c.what;
        EXPECT_TRUE(LoggedLine("StatsFileName.json is damaged")) << c.what;
        // Starting from true means FromJson itself has to clear the flag, which shows that Load
        // left a file that reads as whole.
        bool damaged = true;
        auto doc = engine::json::Parse(ReadData(LevelStats::FileName));
        ASSERT_TRUE(doc) << c.what;
        LevelStats::FromJson(*doc, &damaged);
        EXPECT_FALSE(damaged) << c.what;
    }
}

}  // namespace

/*
 * Exercises the preferences store through its static calls and, where the outcome on disk matters,
 * through the JSON file behind it. Each test gets a folder of its own: Configure points the engine
 * at it and Reload then makes the store take up what lies there, so the two must come in that
 * order. Tests either write through Preferences and reload, to prove that a change reached the
 * disk, or plant a file and reload, to see how the store takes it. The store is shared by the
 * whole process, so nothing may carry over from one test to the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>

#include "platform/io/file_io.h"
#include "platform/io/json.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"

namespace fs = std::filesystem;
using engine::Preferences;

namespace {
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps parallel runs apart and the test name keeps tests of one run apart,
        // so no two share a prefs.json.
        dir = fs::temp_directory_path() /
              ("strandix-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process may have had the same id and left its folder behind; the Reload below
        // would read that old file.
        fs::remove_all(dir);
        engine::paths::Configure(dir.string(), "");
        Preferences::Reload();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path File() const { return dir / "prefs.json"; }
    // Reads the preferences again from disk, as the next run of the game would.
    static void Restart() { Preferences::Reload(); }
    fs::path dir;
};
}  // namespace

TEST_F(PrefsTest, ValuesSurviveARestart) {
    Preferences::WriteInt("GameTimes", 3);
    Preferences::WriteFloat("Volume", 0.25f);
    Preferences::WriteText("Theme", "Night \xe5\xa4\x9c");
    Preferences::WriteInt("Negative", -7);
    Restart();
    EXPECT_EQ(Preferences::ReadInt("GameTimes"), 3);
    EXPECT_FLOAT_EQ(Preferences::ReadFloat("Volume"), 0.25f);
    EXPECT_EQ(Preferences::ReadText("Theme"), "Night \xe5\xa4\x9c");
    EXPECT_EQ(Preferences::ReadInt("Negative"), -7);
    EXPECT_TRUE(Preferences::Has("Volume"));
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    Preferences::WriteText("Name", "x");
    Preferences::WriteFloat("Half", 0.5f);
    Preferences::WriteInt("Whole", 2);
    EXPECT_EQ(Preferences::ReadInt("Absent"), 0);
    EXPECT_EQ(Preferences::ReadInt("Absent", 9), 9);
    EXPECT_EQ(Preferences::ReadText("Absent", "d"), "d");
    EXPECT_EQ(Preferences::ReadInt("Name", 5), 5);
    // 0.5 is not cut down to 0: a fraction counts as another type for ReadInt, so the default 5
    // comes back. The other way round works, as a whole number is read as a float below.
    EXPECT_EQ(Preferences::ReadInt("Half", 5), 5);
    EXPECT_EQ(Preferences::ReadText("Whole", "d"), "d");
    EXPECT_FLOAT_EQ(Preferences::ReadFloat("Whole"), 2.0f);
    EXPECT_FALSE(Preferences::Has("Absent"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    Preferences::WriteInt("A", 1);
    Preferences::WriteInt("B", 2);
    Preferences::Forget("A");
    // Reloading before the checks shows that the removal is in the file and not just in memory.
    Restart();
    EXPECT_FALSE(Preferences::Has("A"));
    EXPECT_EQ(Preferences::ReadInt("B"), 2);
    Preferences::ForgetAll();
    Restart();
    EXPECT_FALSE(Preferences::Has("B"));
}

TEST_F(PrefsTest, ABrokenFileIsKeptAsideAndReplacedByDefaults) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The garbage case passes its length, 10, because a string made from the bare literal would
    // end at the first of its two zero bytes. The nested case opens 100000 arrays, so a reader
    // that recursed without a limit could run out of stack.
    const Case cases[] = {
        {"truncated", "{\"GameTimes\": 3, \"Vol"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"not an object", "[1, 2, 3]"},
        {"empty", ""},
        {"nested deeper than any reader takes",
         "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
    };
    for (const auto& c : cases) {
        // A name already taken makes the next copy go to prefs.json.corrupt.2, and the comparison
        // below would then see the bytes of the case before.
        fs::remove(dir / "prefs.json.corrupt");
        ASSERT_TRUE(engine::io::WriteFileAtomic(File(), c.text)) << c.what;
        Restart();
        // The truncated text does contain GameTimes 3, so getting -1 shows that nothing is
        // salvaged from a file that fails to parse.
        EXPECT_EQ(Preferences::ReadInt("GameTimes", -1), -1) << c.what;
        EXPECT_EQ(engine::io::ReadFile(dir / "prefs.json.corrupt"), c.text) << c.what;
        // The game goes on: a new value is written to a fresh, readable file.
        Preferences::WriteInt("GameTimes", 1);
        Restart();
        EXPECT_EQ(Preferences::ReadInt("GameTimes"), 1) << c.what;
    }
}

TEST_F(PrefsTest, NumbersTooLargeForAnIntGiveTheDefault) {
    // Both ten-digit numbers lie outside a 32-bit int. They must give the default rather than wrap
    // or stop at the nearest limit, while 2147483647, the largest int, still reads as itself.
    ASSERT_TRUE(engine::io::WriteFileAtomic(
        File(), R"({"Big": 10000000000, "Small": -10000000000, "Max": 2147483647})"));
    Restart();
    EXPECT_EQ(Preferences::ReadInt("Big", 7), 7);
    EXPECT_EQ(Preferences::ReadInt("Small", 7), 7);
    EXPECT_EQ(Preferences::ReadInt("Max"), 2147483647);
}

TEST_F(PrefsTest, ValuesJsonCannotHoldNeverBreakTheFile) {
    Preferences::WriteInt("Kept", 4);
    // JSON has no notation for NaN or infinity, so such a value must not leave text behind that
    // would make the whole file unreadable and lose Kept with it.
    Preferences::WriteFloat("Nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::WriteFloat("Inf", std::numeric_limits<float>::infinity());
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. Just the presence of the key is
    // checked afterwards, not the text it comes back with.
    Preferences::WriteText("Bytes", "bad \xff\xfe utf-8");
    Restart();
    EXPECT_EQ(Preferences::ReadInt("Kept"), 4);
    EXPECT_FALSE(Preferences::Has("Nan"));
    EXPECT_TRUE(Preferences::Has("Bytes"));
    EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));
}

TEST_F(PrefsTest, ReloadFollowsANewDataFolder) {
    Preferences::WriteInt("Where", 1);
    const auto other = dir / "other";
    engine::paths::Configure(other.string(), "");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::Has("Where"));
    // Nothing in the test creates the folder "other", so this write succeeds only if the engine
    // makes it. The file in the first folder must keep its 1.
    Preferences::WriteInt("Where", 2);
    EXPECT_TRUE(fs::exists(other / "prefs.json"));
    engine::paths::Configure(dir.string(), "");
    Preferences::Reload();
    EXPECT_EQ(Preferences::ReadInt("Where"), 1);
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsKeptAsideNotOverwritten) {
    // A FIFO would block a reader for good; it is refused, and moved aside whole.
    ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
    Restart();
    EXPECT_EQ(Preferences::ReadInt("GameTimes", -1), -1);
    EXPECT_TRUE(fs::is_fifo(dir / "prefs.json.corrupt"));
    Preferences::WriteInt("GameTimes", 1);
    Restart();
    EXPECT_EQ(Preferences::ReadInt("GameTimes"), 1);
}

TEST_F(PrefsTest, AByteOrderMarkIsReadAndASecondBrokenFileKeepsTheFirstCopy) {
    ASSERT_TRUE(engine::io::WriteFileAtomic(File(), "\xEF\xBB\xBF{\"GameTimes\": 3}"));
    Restart();
    EXPECT_EQ(Preferences::ReadInt("GameTimes"), 3);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));
    // Neither word is JSON, so each reload moves the file aside; the second finds the first name
    // taken and gets the suffix .2.
    for (const char* broken : {"first", "second"}) {
        ASSERT_TRUE(engine::io::WriteFileAtomic(File(), broken));
        Restart();
    }
    EXPECT_EQ(engine::io::ReadFile(dir / "prefs.json.corrupt"), "first");
    EXPECT_EQ(engine::io::ReadFile(dir / "prefs.json.corrupt.2"), "second");
}

// Two games on one data folder: each change goes over the file as it is now, key by key.
TEST_F(PrefsTest, AChangeKeepsTheKeysAnotherGameWroteMeanwhile) {
    Preferences::WriteInt("FillTeach", 1);
    Preferences::WriteInt("Prompt", 3);
    // The other game, which read the file before, writes its own keys.
    ASSERT_TRUE(engine::io::WriteFileAtomic(
        File(), R"({"FillTeach": 1, "Prompt": 3, "LineTeach": 1, "musicType": 0})"));
    Preferences::WriteInt("Prompt", 2);
    Preferences::Forget("FillTeach");
    const auto doc = engine::json::Parse(engine::io::ReadFile(File()).value_or(""));
    ASSERT_TRUE(doc);
    EXPECT_EQ(*doc, engine::json::Json::parse(R"({"Prompt": 2, "LineTeach": 1, "musicType": 0})"));
    EXPECT_EQ(Preferences::ReadInt("LineTeach"), 1) << "this game takes the other's keys";
}

// A key with a declared range is read and written inside it, whatever the file holds.
TEST_F(PrefsTest, AKeyWithARangeIsReadAndWrittenInsideIt) {
    ASSERT_TRUE(engine::io::WriteFileAtomic(
        File(), R"({"Count": 2147483647, "Low": -2147483648, "Huge": 1e300, "Float": 1e300})"));
    Restart();
    // The ranges are declared after the file was loaded, so the limits have to act on reading:
    // 2147483647 comes back as 1000 and -2147483648 as 0.
    Preferences::DeclareRange("Count", -1, 1000);
    Preferences::DeclareRange("Low", 0, 9);
    Preferences::DeclareRange("Huge", 0, 9);
    EXPECT_EQ(Preferences::ReadInt("Count"), 1000);
    EXPECT_EQ(Preferences::ReadInt("Low"), 0);
    EXPECT_EQ(Preferences::ReadInt("Huge", 4), 4) << "not a whole number: the default";
    EXPECT_EQ(Preferences::ReadFloat("Float", 2.5f), 2.5f) << "no float holds it";
    // The read gives 1000, so the sum is a harmless 1001 that is held to 1000 again. With the raw
    // 2147483647 from the file the addition would overflow.
    Preferences::WriteInt("Count", Preferences::ReadInt("Count") + 1);
    EXPECT_EQ(Preferences::ReadInt("Count"), 1000);
    Preferences::WriteInt("Low", -5);
    EXPECT_EQ(Preferences::ReadInt("Low"), 0);
}

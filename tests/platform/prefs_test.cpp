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
        dir = fs::temp_directory_path() /
              ("strandix-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
    Preferences::SetInt("GameTimes", 3);
    Preferences::SetFloat("Volume", 0.25f);
    Preferences::SetString("Theme", "Night \xe5\xa4\x9c");
    Preferences::SetInt("Negative", -7);
    Restart();
    EXPECT_EQ(Preferences::GetInt("GameTimes"), 3);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("Theme"), "Night \xe5\xa4\x9c");
    EXPECT_EQ(Preferences::GetInt("Negative"), -7);
    EXPECT_TRUE(Preferences::HasKey("Volume"));
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    Preferences::SetString("Name", "x");
    Preferences::SetFloat("Half", 0.5f);
    Preferences::SetInt("Whole", 2);
    EXPECT_EQ(Preferences::GetInt("Absent"), 0);
    EXPECT_EQ(Preferences::GetInt("Absent", 9), 9);
    EXPECT_EQ(Preferences::GetString("Absent", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("Name", 5), 5);
    EXPECT_EQ(Preferences::GetInt("Half", 5), 5);
    EXPECT_EQ(Preferences::GetString("Whole", "d"), "d");
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Whole"), 2.0f);
    EXPECT_FALSE(Preferences::HasKey("Absent"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    Preferences::SetInt("A", 1);
    Preferences::SetInt("B", 2);
    Preferences::DeleteKey("A");
    Restart();
    EXPECT_FALSE(Preferences::HasKey("A"));
    EXPECT_EQ(Preferences::GetInt("B"), 2);
    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("B"));
}

TEST_F(PrefsTest, ABrokenFileIsKeptAsideAndReplacedByDefaults) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"truncated", "{\"GameTimes\": 3, \"Vol"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"not an object", "[1, 2, 3]"},
        {"empty", ""},
        {"nested deeper than any reader takes",
         "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
    };
    for (const auto& c : cases) {
        fs::remove(dir / "prefs.json.corrupt");
        ASSERT_TRUE(engine::io::WriteFileAtomic(File(), c.text)) << c.what;
        Restart();
        EXPECT_EQ(Preferences::GetInt("GameTimes", -1), -1) << c.what;
        EXPECT_EQ(engine::io::ReadFile(dir / "prefs.json.corrupt"), c.text) << c.what;
        // The game goes on: a new value is written to a fresh, readable file.
        Preferences::SetInt("GameTimes", 1);
        Restart();
        EXPECT_EQ(Preferences::GetInt("GameTimes"), 1) << c.what;
    }
}

TEST_F(PrefsTest, NumbersTooLargeForAnIntGiveTheDefault) {
    ASSERT_TRUE(engine::io::WriteFileAtomic(
        File(), R"({"Big": 10000000000, "Small": -10000000000, "Max": 2147483647})"));
    Restart();
    EXPECT_EQ(Preferences::GetInt("Big", 7), 7);
    EXPECT_EQ(Preferences::GetInt("Small", 7), 7);
    EXPECT_EQ(Preferences::GetInt("Max"), 2147483647);
}

TEST_F(PrefsTest, ValuesJsonCannotHoldNeverBreakTheFile) {
    Preferences::SetInt("Kept", 4);
    Preferences::SetFloat("Nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("Inf", std::numeric_limits<float>::infinity());
    Preferences::SetString("Bytes", "bad \xff\xfe utf-8");
    Restart();
    EXPECT_EQ(Preferences::GetInt("Kept"), 4);
    EXPECT_FALSE(Preferences::HasKey("Nan"));
    EXPECT_TRUE(Preferences::HasKey("Bytes"));
    EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));
}

TEST_F(PrefsTest, ReloadFollowsANewDataFolder) {
    Preferences::SetInt("Where", 1);
    const auto other = dir / "other";
    engine::paths::Configure(other.string(), "");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("Where"));
    Preferences::SetInt("Where", 2);
    EXPECT_TRUE(fs::exists(other / "prefs.json"));
    engine::paths::Configure(dir.string(), "");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Where"), 1);
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsKeptAsideNotOverwritten) {
    // A FIFO would block a reader for good; it is refused, and moved aside whole.
    ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
    Restart();
    EXPECT_EQ(Preferences::GetInt("GameTimes", -1), -1);
    EXPECT_TRUE(fs::is_fifo(dir / "prefs.json.corrupt"));
    Preferences::SetInt("GameTimes", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("GameTimes"), 1);
}

TEST_F(PrefsTest, AByteOrderMarkIsReadAndASecondBrokenFileKeepsTheFirstCopy) {
    ASSERT_TRUE(engine::io::WriteFileAtomic(File(), "\xEF\xBB\xBF{\"GameTimes\": 3}"));
    Restart();
    EXPECT_EQ(Preferences::GetInt("GameTimes"), 3);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));
    for (const char* broken : {"first", "second"}) {
        ASSERT_TRUE(engine::io::WriteFileAtomic(File(), broken));
        Restart();
    }
    EXPECT_EQ(engine::io::ReadFile(dir / "prefs.json.corrupt"), "first");
    EXPECT_EQ(engine::io::ReadFile(dir / "prefs.json.corrupt.2"), "second");
}

// Two games on one data folder: each change goes over the file as it is now, key by key.
TEST_F(PrefsTest, AChangeKeepsTheKeysAnotherGameWroteMeanwhile) {
    Preferences::SetInt("FillTeach", 1);
    Preferences::SetInt("Prompt", 3);
    // The other game, which read the file before, writes its own keys.
    ASSERT_TRUE(engine::io::WriteFileAtomic(
        File(), R"({"FillTeach": 1, "Prompt": 3, "LineTeach": 1, "musicType": 0})"));
    Preferences::SetInt("Prompt", 2);
    Preferences::DeleteKey("FillTeach");
    const auto doc = engine::json::Parse(engine::io::ReadFile(File()).value_or(""));
    ASSERT_TRUE(doc);
    EXPECT_EQ(*doc, engine::json::Json::parse(R"({"Prompt": 2, "LineTeach": 1, "musicType": 0})"));
    EXPECT_EQ(Preferences::GetInt("LineTeach"), 1) << "this game takes the other's keys";
}

// A key with a declared range is read and written inside it, whatever the file holds.
TEST_F(PrefsTest, AKeyWithARangeIsReadAndWrittenInsideIt) {
    ASSERT_TRUE(engine::io::WriteFileAtomic(
        File(), R"({"Count": 2147483647, "Low": -2147483648, "Huge": 1e300, "Float": 1e300})"));
    Restart();
    Preferences::DeclareRange("Count", -1, 1000);
    Preferences::DeclareRange("Low", 0, 9);
    Preferences::DeclareRange("Huge", 0, 9);
    EXPECT_EQ(Preferences::GetInt("Count"), 1000);
    EXPECT_EQ(Preferences::GetInt("Low"), 0);
    EXPECT_EQ(Preferences::GetInt("Huge", 4), 4) << "not a whole number: the default";
    EXPECT_EQ(Preferences::GetFloat("Float", 2.5f), 2.5f) << "no float holds it";
    Preferences::SetInt("Count", Preferences::GetInt("Count") + 1);
    EXPECT_EQ(Preferences::GetInt("Count"), 1000);
    Preferences::SetInt("Low", -5);
    EXPECT_EQ(Preferences::GetInt("Low"), 0);
}

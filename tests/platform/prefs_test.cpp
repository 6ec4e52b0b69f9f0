/*
 * Tests the key-value preferences against a real JSON file in a temporary folder. The store is
 * static and shared by the tests, so each one points the paths at its own folder and reloads
 * before use. Reloading again in mid-test plays the part of a restart and shows what really
 * reached the disk. A file that cannot be used is moved aside instead of being overwritten, and
 * the store carries on with defaults.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>

#include "platform/io/file_io.h"
#include "platform/io/paths.h"
#include "platform/io/player_prefs.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {
// Gives each test an empty folder, named after the process and the test so that parallel runs do
// not collide.
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("strandix-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        engine::paths::Configure(dir.string(), "");
        // Must come after Configure, since it reads from the configured folder, and it drops the
        // values a previous test left in memory.
        PlayerPrefs::Reload();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path File() const { return dir / "prefs.json"; }
    // Reads the preferences again from disk, as the next run of the game would.
    static void Restart() { PlayerPrefs::Reload(); }
    fs::path dir;
};
}  // namespace

TEST_F(PrefsTest, ValuesSurviveARestart) {
    PlayerPrefs::SetInt("GameTimes", 3);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    PlayerPrefs::SetString("Theme", "Night \xe5\xa4\x9c");
    PlayerPrefs::SetInt("Negative", -7);
    // No save call comes first: the setters alone must have brought the values to disk.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("GameTimes"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Theme"), "Night \xe5\xa4\x9c");
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -7);
    EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    PlayerPrefs::SetString("Name", "x");
    PlayerPrefs::SetFloat("Half", 0.5f);
    PlayerPrefs::SetInt("Whole", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Absent", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("Absent", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("Name", 5), 5);
    // A fraction is not cut down to 0 for an int reader; it counts as the wrong type and gives the
    // default.
    EXPECT_EQ(PlayerPrefs::GetInt("Half", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("Whole", "d"), "d");
    // The one conversion accepted here is a whole number read as a float.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Whole"), 2.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("Absent"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetInt("B", 2);
    PlayerPrefs::DeleteKey("A");
    // Without the reload, the check would pass even if the deletion had changed nothing but
    // memory.
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);
    PlayerPrefs::DeleteAll();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(PrefsTest, ABrokenFileIsKeptAsideAndReplacedByDefaults) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The garbage text is given an explicit length because it holds zero bytes, which would
    // otherwise end the string. The deeply nested text has balanced brackets, but must be refused
    // without exhausting the stack.
    const Case cases[] = {
        {"truncated", "{\"GameTimes\": 3, \"Vol"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"not an object", "[1, 2, 3]"},
        {"empty", ""},
        {"nested deeper than any reader takes",
         "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
    };
    for (const auto& c : cases) {
        // Clears the previous case's copy; otherwise this one would be stored under a numbered
        // name and the check below would read the wrong file.
        fs::remove(dir / "prefs.json.corrupt");
        ASSERT_TRUE(engine::io::WriteFileAtomic(File(), c.text)) << c.what;
        Restart();
        // The truncated text still contains a readable GameTimes of 3, yet nothing is salvaged
        // from a broken file.
        EXPECT_EQ(PlayerPrefs::GetInt("GameTimes", -1), -1) << c.what;
        EXPECT_EQ(engine::io::ReadFile(dir / "prefs.json.corrupt"), c.text) << c.what;
        // The game goes on: a new value is written to a fresh, readable file.
        PlayerPrefs::SetInt("GameTimes", 1);
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("GameTimes"), 1) << c.what;
    }
}

TEST_F(PrefsTest, NumbersTooLargeForAnIntGiveTheDefault) {
    // Written directly, because SetInt could not produce numbers outside the int range. They must
    // give the default, neither wrapped nor clamped, while the largest int still reads back
    // exactly.
    ASSERT_TRUE(engine::io::WriteFileAtomic(
        File(), R"({"Big": 10000000000, "Small": -10000000000, "Max": 2147483647})"));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Big", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Small", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Max"), 2147483647);
}

TEST_F(PrefsTest, ValuesJsonCannotHoldNeverBreakTheFile) {
    PlayerPrefs::SetInt("Kept", 4);
    // JSON has no notation for NaN or infinity, and its strings must be valid Unicode. Such values
    // may be lost or altered, but must not cost the other keys.
    PlayerPrefs::SetFloat("Nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("Inf", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("Bytes", "bad \xff\xfe utf-8");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("Nan"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Bytes"));
    // No copy was set aside, so the file was accepted as valid on reload.
    EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));
}

TEST_F(PrefsTest, ReloadFollowsANewDataFolder) {
    PlayerPrefs::SetInt("Where", 1);
    // Lies inside the test's folder, so TearDown removes it as well.
    const auto other = dir / "other";
    engine::paths::Configure(other.string(), "");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("Where"));
    PlayerPrefs::SetInt("Where", 2);
    // The first write creates the new folder along with the file.
    EXPECT_TRUE(fs::exists(other / "prefs.json"));
    engine::paths::Configure(dir.string(), "");
    PlayerPrefs::Reload();
    // The value in the first folder is unchanged, so the write of 2 went to the new folder alone.
    EXPECT_EQ(PlayerPrefs::GetInt("Where"), 1);
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsKeptAsideNotOverwritten) {
    // A FIFO would block a reader for good; it is refused, and moved aside whole.
    ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("GameTimes", -1), -1);
    // It is still a FIFO, so it was moved as it stood and not copied by content.
    EXPECT_TRUE(fs::is_fifo(dir / "prefs.json.corrupt"));
    PlayerPrefs::SetInt("GameTimes", 1);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("GameTimes"), 1);
}

TEST_F(PrefsTest, AByteOrderMarkIsReadAndASecondBrokenFileKeepsTheFirstCopy) {
    ASSERT_TRUE(engine::io::WriteFileAtomic(File(), "\xEF\xBB\xBF{\"GameTimes\": 3}"));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("GameTimes"), 3);
    // The mark at the start counts as part of a valid file, not as damage.
    EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));
    for (const char* broken : {"first", "second"}) {
        ASSERT_TRUE(engine::io::WriteFileAtomic(File(), broken));
        // Each reload moves the broken file away, so the next round writes to a free name. The
        // second copy gets the suffix ".2" and leaves the first intact.
        Restart();
    }
    EXPECT_EQ(engine::io::ReadFile(dir / "prefs.json.corrupt"), "first");
    EXPECT_EQ(engine::io::ReadFile(dir / "prefs.json.corrupt.2"), "second");
}

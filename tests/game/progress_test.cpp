// Progress records and files: first start, passes, unlocking, and damaged files.
#include "game/level/change_or_check_data_manager.h"
#include "game/level/json_helper.h"
#include "level_fixture.h"
#include "support/log_capture.h"

using DataManager::ConstData::ConstDataParameter;
using DataManager::RuntimeData::LevelClassDataManager;
using LoadDataManager::ChangeOrCheckDataManager;
using LoadDataManager::LoadFileManager;
using LoadDataManager::PackProgress;

namespace {
// Follows the eight pack records from the first start through passed levels to damaged files. The
// records in memory belong to the LoadFileManager singleton, and a pass goes through
// SaveChangeData, which updates them and writes the file. Tests therefore compare three things:
// the memory, the file parsed afresh, and what LoadingFillLevelsData makes of a file. Most tests
// call Start first, and those that need earlier progress then set it directly in memory.
constexpr const char* kFill = "FillFileName.json";

// Passed and Pass differ: Passed only writes a finished state into memory, without saving or
// unlocking the next pack, while Pass runs the game's own code for one level.
class ProgressTest : public test_support::LevelDataTest {
  protected:
    PackProgress& Fill() { return Store().FillLevels; }
    void Start() { LoadFileManager::InitialzationFillLevelsData(kFill, Fill()); }
    // The player has passed the first `passed` levels of pack `pack`.
    void Passed(int pack, int passed) {
        auto& r = Fill()[static_cast<std::size_t>(pack)];
        r.PassLevel = r.Star = passed;
        // The next level to play is one past the last passed, so 10 passed means level 11 is open.
        r.OpenLevel = passed + 1;
        r.Lock = false;
    }
    void Pass(int pack, int level) {
        // SaveChangeData is given only the pack; the level just played reaches it through this
        // shared setting.
        ConstDataParameter::Instance().CurrentLevel = level;
        ChangeOrCheckDataManager::SaveChangeData(pack, Fill(), kFill);
    }
    // Parses the file itself, so a change that reached memory but not the disk is noticed.
    // Unreadable text fails the test and gives back default records.
    PackProgress FromFile() {
        PackProgress p{};
        auto items = JsonHelper::FromJson<LevelClassDataManager>(ReadData(kFill));
        EXPECT_TRUE(items);
        if (!items) return p;
        EXPECT_EQ(items->size(), 8u);
        // Bounded by both sizes, so a file with too few or too many records fails the count above
        // but does not index out of range.
        for (std::size_t i = 0; i < std::min<std::size_t>(8, items->size()); ++i)
            p[i] = (*items)[i];
        return p;
    }
    std::vector<bool> Locks() const {
        std::vector<bool> out;
        for (const auto& r : LoadFileManager::Instance().FillLevels) out.push_back(r.Lock);
        return out;
    }
};
}  // namespace

TEST_F(ProgressTest, FirstStartOpensLevelOneOfEasyOnly) {
    Start();
    const auto onFile = FromFile();
    for (int i = 0; i < 8; ++i) {
        const auto& r = Fill()[static_cast<std::size_t>(i)];
        EXPECT_EQ(r, LoadFileManager::InitialRecord(i));
        EXPECT_EQ(r.OpenLevel, 1);
        EXPECT_EQ(r.TotalLevel, 200);
        EXPECT_EQ(r.Lock, i > 0) << i;
        EXPECT_EQ(onFile[static_cast<std::size_t>(i)], r);
    }
}

TEST_F(ProgressTest, PassingLevel100UnlocksTheNextPackAnd99Or101DoNot) {
    struct Case {
        int pack;
        int passedBefore;
        bool nextUnlocked;
    };
    // Level 100 unlocks the next pack at the moment it is passed. In the third case 100 levels
    // count as passed already and level 101 is played, yet pack 3 stays locked. Pack 6 is the last
    // one with a successor.
    const Case cases[] = {{0, 99, true}, {0, 98, false}, {2, 100, false}, {6, 99, true}};
    for (const auto& c : cases) {
        // Starting over in each case puts the locks back; otherwise pack 1, unlocked by the first
        // case, would spoil the second.
        Start();
        Passed(c.pack, c.passedBefore);
        Pass(c.pack, c.passedBefore + 1);
        const auto next = static_cast<std::size_t>(c.pack) + 1;
        EXPECT_EQ(!Fill()[next].Lock, c.nextUnlocked)
            << "pack " << c.pack << " level " << c.passedBefore + 1;
        EXPECT_EQ(FromFile()[next].Lock, Fill()[next].Lock);
        for (std::size_t other = next + 1; other < 8; ++other) EXPECT_TRUE(Fill()[other].Lock);
    }
}

TEST_F(ProgressTest, TheLastPackUnlocksNothing) {
    Start();
    Passed(7, 99);
    const auto before = Locks();
    // There is no record after index 7, so the unlock must be skipped while the pass itself still
    // counts.
    Pass(7, 100);
    EXPECT_EQ(Locks(), before);
    EXPECT_EQ(Fill()[7].PassLevel, 100);
}

TEST_F(ProgressTest, APassCountsAStarAndOpensTheNextLevel) {
    Start();
    Pass(0, 1);
    EXPECT_EQ(Fill()[0].PassLevel, 1);
    EXPECT_EQ(Fill()[0].Star, 1);
    EXPECT_EQ(Fill()[0].OpenLevel, 2);
    EXPECT_EQ(FromFile()[0], Fill()[0]);
}

TEST_F(ProgressTest, AReplayChangesNothingAndWritesNothing) {
    Start();
    Passed(0, 10);
    const auto before = Fill();
    // With the file removed, any write at all would show up as the file coming back.
    std::filesystem::remove(DataFile(kFill));
    // Level 10 is the edge, equal to PassLevel, and level 1 lies well below it. Neither may count
    // a second time.
    for (int level : {1, 10}) Pass(0, level);
    EXPECT_EQ(Fill(), before);
    EXPECT_FALSE(std::filesystem::exists(DataFile(kFill)));
}

TEST_F(ProgressTest, PassingLevel200StillRaisesOpenLevel) {
    Start();
    Passed(1, 199);
    Pass(1, 200);
    EXPECT_EQ(Fill()[1].PassLevel, 200);
    // The value goes one past the pack's 200 levels, so code that turns OpenLevel into a page or a
    // button must allow for 201.
    EXPECT_EQ(Fill()[1].OpenLevel, 201);
}

TEST_F(ProgressTest, AFileIsReadBackWhole) {
    Start();
    Passed(0, 120);
    Passed(1, 3);
    LoadFileManager::Save(Fill(), kFill);
    // A separate, empty set of records, so that equality can only come from the file.
    PackProgress read{};
    LoadFileManager::LoadingFillLevelsData(kFill, read);
    EXPECT_EQ(read, Fill());
    EXPECT_FALSE(std::filesystem::exists(DataFile(std::string(kFill) + ".corrupt")));
}

TEST_F(ProgressTest, ADamagedFileIsKeptAsideAndTheMissingPacksStartAfresh) {
    Start();
    Passed(0, 120);
    Passed(1, 100);
    Passed(2, 7);
    const std::string whole = JsonHelper::ToJson(Fill(), true);
    // Five records: the three the player played and two more.
    std::vector<LevelClassDataManager> five(Fill().begin(), Fill().begin() + 5);
    struct Case {
        const char* what;
        std::string text;
        int kept;  // records of the file that survive
    };
    // Text cut in the middle is no longer valid JSON and saves no record, while a short but
    // complete list keeps all five. Packs without a record get their first-start values.
    const Case cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2), 0},
        {"five records", JsonHelper::ToJson(five, true), 5},
        {"garbage", "\x01\x02 not json", 0},
    };
    for (const auto& c : cases) {
        // Removed so that this case's copy gets the plain name again; with an older copy present
        // it would be numbered.
        std::filesystem::remove(DataFile(std::string(kFill) + ".corrupt"));
        ASSERT_TRUE(LoadFileManager::SaveData(kFill, c.text));
        PackProgress read{};
        LoadFileManager::LoadingFillLevelsData(kFill, read);
        EXPECT_TRUE(LoggedLine("progress file FillFileName.json is damaged")) << c.what;
        EXPECT_EQ(ReadData(std::string(kFill) + ".corrupt"), c.text) << c.what;
        for (int i = 0; i < 8; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const auto expected = i < c.kept ? Fill()[at] : LoadFileManager::InitialRecord(i);
            EXPECT_EQ(read[at], expected) << c.what << " pack " << i;
        }
        EXPECT_EQ(FromFile(), read) << c.what;  // the repaired file holds 8 records
    }
}

TEST_F(ProgressTest, APackThatStartsAfreshAfterAHalfPassedPackIsOpen) {
    Start();
    Passed(0, 100);
    Passed(1, 100);
    // Pack 2 has no record here, but pack 1 before it has 100 of 200 levels passed, so the fresh
    // record must start unlocked. Pack 3 follows a pack with nothing passed and stays locked.
    std::vector<LevelClassDataManager> two(Fill().begin(), Fill().begin() + 2);
    ASSERT_TRUE(LoadFileManager::SaveData(kFill, JsonHelper::ToJson(two, true)));
    PackProgress read{};
    LoadFileManager::LoadingFillLevelsData(kFill, read);
    EXPECT_FALSE(read[2].Lock);
    EXPECT_EQ(read[2].OpenLevel, 1);
    EXPECT_TRUE(read[3].Lock);
}

TEST_F(ProgressTest, FileNamesFromOutsideStayInTheDataFolder) {
    // A name that climbs out of the data folder is refused, and the next line checks the parent
    // folder to make sure nothing was written there.
    EXPECT_FALSE(LoadFileManager::SaveData("../escape.json", "x"));
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.json"));
    EXPECT_FALSE(LoadFileManager::IfFileExists("../data/prefs.json"));
    EXPECT_FALSE(LoadFileManager::LoadPerstentFile("missing.json"));
    EXPECT_TRUE(LoggedLine("persistent file can't read : "));
}

TEST_F(ProgressTest, ValuesOfTheWrongTypeOrOutOfRangeAreRepairedLoggedAndKeptAside) {
    Start();
    Passed(0, 12);
    const std::string whole = JsonHelper::ToJson(Fill(), true);
    // Pack 0 of the saved file with one member changed.
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
        LevelClassDataManager expected;  // pack 0 as read
    };
    const LevelClassDataManager played = Fill()[0];
    // Takes the record as played and changes one member through a member pointer, so the other
    // fields are expected to survive the repair.
    auto with = [&](auto member, int value) {
        LevelClassDataManager r = played;
        r.*member = value;
        return r;
    };
    // Numbers out of range are pulled to the nearest limit: -5 becomes 0 and 1000000 becomes 200,
    // even when the number does not fit an int. A word or a fraction gives the starting value,
    // here 1. A number as lock reads back as played but still counts as damage.
    const Case cases[] = {
        {"negative", changed("\"Star\": 12", "\"Star\": -5"),
         with(&LevelClassDataManager::Star, 0)},
        {"above the pack", changed("\"PassLevel\": 12", "\"PassLevel\": 1000000"),
         with(&LevelClassDataManager::PassLevel, 200)},
        {"the largest int", changed("\"Star\": 12", "\"Star\": 2147483647"),
         with(&LevelClassDataManager::Star, 200)},
        {"past any int", changed("\"Star\": 12", "\"Star\": 99999999999"),
         with(&LevelClassDataManager::Star, 200)},
        {"a word", changed("\"OpenLevel\": 13", "\"OpenLevel\": \"ten\""),
         with(&LevelClassDataManager::OpenLevel, 1)},
        {"a fraction", changed("\"OpenLevel\": 13", "\"OpenLevel\": 2.5"),
         with(&LevelClassDataManager::OpenLevel, 1)},
        {"a number as lock", changed("\"Lock\": false", "\"Lock\": 0"), played},
    };
    for (const auto& c : cases) {
        for (const char* suffix : {".corrupt", ".corrupt.2"})
            std::filesystem::remove(DataFile(std::string(kFill) + suffix));
        test_support::LogCapture log;
        ASSERT_TRUE(LoadFileManager::SaveData(kFill, c.text));
        PackProgress read{};
        LoadFileManager::LoadingFillLevelsData(kFill, read);
        EXPECT_TRUE(log.HasLineContaining("progress file FillFileName.json is damaged")) << c.what;
        EXPECT_EQ(ReadData(std::string(kFill) + ".corrupt"), c.text) << c.what;
        EXPECT_EQ(read[0], c.expected) << c.what;
        // Damage in pack 0 must not cost the other seven packs their records.
        for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(read[i], Fill()[i]) << c.what << " " << i;
        // The total shown on the pack screen stays within what the packs hold.
        long long stars = 0;
        for (const auto& r : read) stars += r.Star;
        // Eight packs of 200 levels allow 1600 stars at most, which holds only if each count was
        // limited on reading.
        EXPECT_LE(stars, 8 * 200) << c.what;
    }
}

TEST_F(ProgressTest, AByteOrderMarkIsAcceptedAndEveryDamagedFileGetsItsOwnCopy) {
    Start();
    Passed(0, 40);
    const std::string whole = JsonHelper::ToJson(Fill(), true);
    // These three bytes are the UTF-8 byte order mark, which some editors put in front of a text.
    // The file must load as if they were absent and must not be set aside.
    ASSERT_TRUE(LoadFileManager::SaveData(kFill, "\xEF\xBB\xBF" + whole));
    PackProgress read{};
    LoadFileManager::LoadingFillLevelsData(kFill, read);
    EXPECT_EQ(read, Fill());
    EXPECT_FALSE(std::filesystem::exists(DataFile(std::string(kFill) + ".corrupt")));

    // Two damaged files in a row: the first copy, which may hold the only surviving progress,
    // is not replaced by the second.
    ASSERT_TRUE(LoadFileManager::SaveData(kFill, whole.substr(0, 100)));
    LoadFileManager::LoadingFillLevelsData(kFill, read);
    ASSERT_TRUE(LoadFileManager::SaveData(kFill, "garbage"));
    // The name ending in .corrupt is taken by the copy from the first load, so this one has to go
    // to .corrupt.2.
    LoadFileManager::LoadingFillLevelsData(kFill, read);
    EXPECT_EQ(ReadData(std::string(kFill) + ".corrupt"), whole.substr(0, 100));
    EXPECT_EQ(ReadData(std::string(kFill) + ".corrupt.2"), "garbage");
    EXPECT_TRUE(LoggedLine("kept as FillFileName.json.corrupt.2"));
}

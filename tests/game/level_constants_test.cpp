// The constants record, the run-time flags and the level file names.
#include "game/level/level_common.h"
#include "level_fixture.h"

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using DataManager::ConstData::LevelCommon;
using engine::Preferences;

namespace {
// Checks that creating the constants record seeds absent preferences without touching stored ones,
// that the run-time flags read those preferences, and that the tables indexed by difficulty agree.
// The singletons have to be created inside each test body, after the test has written its
// preferences, because creation is the moment under test.
class ConstantsTest : public test_support::LevelDataTest {};
}  // namespace

TEST_F(ConstantsTest, FirstCreationWritesTheMissingDefaultsOnly) {
    Preferences::WriteInt("isComment", -1);
    Preferences::WriteInt("sceneType", 0);
    const auto& c = ConstDataParameter::Instance();
    // The fallback 9 is neither a default nor a stored value, so getting 9 back would mean the key
    // was never written.
    EXPECT_EQ(Preferences::ReadInt("sceneType", 9), 0);
    EXPECT_EQ(Preferences::ReadInt("musicType", 9), 1);
    EXPECT_EQ(Preferences::ReadInt("isComment", 9), -1);
    EXPECT_EQ(c.CurrentLevel, -1);
    // Has tells an absent key from a stored zero; creation must leave these two absent.
    EXPECT_FALSE(Preferences::Has("languageSave"));
    EXPECT_FALSE(Preferences::Has("Prompt"));
}

TEST_F(ConstantsTest, FirstStartWithEmptyPreferences) {
    ConstDataParameter::Instance();
    EXPECT_EQ(Preferences::ReadInt("sceneType", 9), 1);
    EXPECT_EQ(Preferences::ReadInt("musicType", 9), 1);
    EXPECT_EQ(Preferences::ReadInt("isComment", 9), 0);
}

TEST_F(ConstantsTest, GameGlobalTakesSoundAndThemeFromThePreferences) {
    Preferences::WriteInt("musicType", 0);
    Preferences::WriteInt("sceneType", 0);
    auto& g = GameGlobal::instance();
    EXPECT_EQ(g.soundOpen, 0);
    EXPECT_EQ(g.sceneType, 0);
    EXPECT_TRUE(g.firstIntoLevel.empty());
    g.RefillFirstIntoLevel();
    EXPECT_EQ(g.firstIntoLevel, std::vector<bool>(200, true));
}

TEST_F(ConstantsTest, GameGlobalCreatedFirstStillSeesTheDefaults) {
    // The constants record is deliberately not requested first: the flags must come out as 1
    // whichever singleton is created first.
    auto& g = GameGlobal::instance();
    EXPECT_EQ(g.soundOpen, 1);
    EXPECT_EQ(g.sceneType, 1);
}

TEST_F(ConstantsTest, PackTablesLineUpByDifficulty) {
    const auto& c = ConstDataParameter::Instance();
    const auto supreme = static_cast<std::size_t>(ConstDataParameter::Difficulty::SupreMe);
    EXPECT_EQ(supreme, 7u);
    EXPECT_EQ(c.ColorsHexOfBg.size(), 9u);
    EXPECT_EQ(c.ColorsHexOfBg[0], "C3C3C3");
    // The nine colours are shifted by one against the eight difficulties, with grey at 0, so
    // difficulty 7 reads entry 8; widths and names use the difficulty unshifted.
    EXPECT_EQ(c.ColorsHexOfBg[supreme + 1], "9900CC");
    EXPECT_FLOAT_EQ(c.LineWidth[supreme], 0.15f);
    EXPECT_EQ(c.DifficultyEnglishLanguage[supreme], "Supreme");
    EXPECT_EQ(c.DifficultyChineseLanguage[supreme], "至尊");
    EXPECT_EQ(LevelCommon::VudoDoduFileName[supreme], "fill-supreme.json");
    EXPECT_EQ(LevelCommon::ZevAzizFileName[3], "line-advanced.json");
    EXPECT_EQ(LevelCommon::ZevAzizConnectFileName[0], "line-connect-easy.json");
}

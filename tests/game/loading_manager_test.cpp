// The start-up sequence of the loader: language, progress files, level reads, resources.
#include <cstdlib>
#include <optional>

#include "game/level/loading_manager.h"
#include "game/main_scene.h"
#include "level_fixture.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"

using DataManager::ConstData::ConstDataParameter;
using engine::Preferences;
using LoadDataManager::LoadFileManager;
using LoadDataManager::LoadingManager;

namespace {
// Sets the locale variables for one test and puts the old values back.
class LocaleScope {
  public:
    // The three variables are cleared before LANG is set because LC_ALL and LC_MESSAGES outrank
    // LANG in the usual locale lookup; a value left in the machine's environment would otherwise
    // decide the test.
    explicit LocaleScope(const char* lang) {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            // The value is copied into a string before unsetenv, since the pointer from getenv may
            // not outlive a change to the environment. An empty optional means the variable was
            // unset, which differs from set but empty.
            saved_.emplace_back(v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("LANG", lang, 1);
    }
    // saved_ was filled in the order of kNames, so index i pairs each value with its name.
    ~LocaleScope() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }

  private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

class LoadingManagerTest : public test_support::LevelDataTest {
  protected:
    // The returned pointer belongs to the scene in world and must not be used once that object is
    // destroyed.
    LoadingManager* StartScene() {
        strandix::LoadMainScene(world);
        return LoadingManager::Instance;
    }
    engine::World world;
};
}  // namespace

TEST_F(LoadingManagerTest, FirstStartCreatesBothProgressFilesWithOnlyEasyOpen) {
    StartScene();
    world.StepFrames(5);
    for (const char* name : {"FillFileName.json", "LineFileName.json"}) {
        auto items =
            JsonHelper::FromJson<DataManager::RuntimeData::LevelClassDataManager>(ReadData(name));
        ASSERT_TRUE(items) << name;
        // An assertion that stops the test, because the loop below indexes eight entries.
        ASSERT_EQ(items->size(), 8u) << name;
        for (std::size_t i = 0; i < 8; ++i) {
            // Only index 0 is unlocked; packs 1 to 7 are locked yet still carry OpenLevel 1.
            EXPECT_EQ((*items)[i].Lock, i > 0) << name << ' ' << i;
            EXPECT_EQ((*items)[i].OpenLevel, 1) << name << ' ' << i;
        }
    }
    EXPECT_EQ(Store().LineLevels[0].Lock, false);
    EXPECT_EQ(Store().LineLevels[1].Lock, true);
}

TEST_F(LoadingManagerTest, ExistingProgressIsReadNotReplaced) {
    auto played = LoadFileManager::InitialRecord(0);
    played.PassLevel = played.Star = 12;
    played.OpenLevel = 13;
    LoadDataManager::PackProgress progress{};
    LoadFileManager::InitialzationFillLevelsData("LineFileName.json", progress);
    progress[0] = played;
    // The file must be on disk before StartScene, which reads it while the scene loads: the checks
    // below run without a single frame stepped.
    LoadFileManager::Save(progress, "LineFileName.json");
    StartScene();
    EXPECT_EQ(Store().LineLevels[0], played);
    // Only the line file was written, so the fill packs still begin from the initial record.
    EXPECT_EQ(Store().FillLevels[0], LoadFileManager::InitialRecord(0));
}

TEST_F(LoadingManagerTest, TheLanguageComesFromTheLocaleOnlyWhenNotSaved) {
    struct Case {
        const char* lang;
        std::optional<int> saved;
        int language;
    };
    // The last two rows set the saved choice against the locale: a saved 0 wins over zh_CN and a
    // saved 1 over en_US.
    const Case cases[] = {{"zh_CN.UTF-8", std::nullopt, 1},
                          {"en_GB.UTF-8", std::nullopt, 0},
                          {"zh_CN.UTF-8", 0, 0},
                          {"en_US.UTF-8", 1, 1}};
    for (const auto& c : cases) {
        LocaleScope locale(c.lang);
        // Drops the choice written by the row before, which would otherwise hide the locale.
        Preferences::ForgetAll();
        if (c.saved) Preferences::WriteInt("languageSave", *c.saved);
        engine::World w;
        strandix::LoadMainScene(w);
        // The default of -1 is no language number, so a missing key can't pass for a saved 0.
        EXPECT_EQ(ConstDataParameter::Instance().Language, c.language) << c.lang;
        // Only a choice is stored: without one the next start asks the locale again.
        EXPECT_EQ(Preferences::ReadInt("languageSave", -1), c.saved.value_or(-1)) << c.lang;
    }
}

TEST_F(LoadingManagerTest, LevelFilesAreInTheStoreOnceTheFirstFrameIsOut) {
    auto* loader = StartScene();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->PendingLevelReads(), 24);
    EXPECT_TRUE(Store().FillDatas[0][0].Fills.empty());
    world.Step();  // the first frame does not wait for the files
    EXPECT_EQ(loader->PendingLevelReads(), 24);
    EXPECT_TRUE(Store().FillDatas[0][0].Fills.empty());
    world.Step();
    // The count reaches 0 although three files are logged as mistakes below, so a failed read is
    // also taken off the pending count.
    EXPECT_EQ(loader->PendingLevelReads(), 0);
    EXPECT_EQ(Store().FillDatas[0][0].Fills.size(), 4u);
    EXPECT_EQ(Store().LineDatas[0][0].Nodes.size(), 3u);
    EXPECT_EQ(Store().LineDatas[0][0].Lines.size(), 3u);
    EXPECT_TRUE(LoggedLine("fill file mistake : ", "fill-supreme.json"));
    EXPECT_TRUE(LoggedLine("line node mistake : ", "line-hard.json"));
    EXPECT_TRUE(LoggedLine("line connect mistake : ", "line-connect-master.json"));
}

TEST_F(LoadingManagerTest, ResourcesComeFromTheShippedFolderAndFollowTheLanguage) {
    UseAssets(std::filesystem::path(STRANDIX_SOURCE_DIR) / "assets");
    // Sprites cached by an earlier test would otherwise be served instead of those in the folder
    // just chosen.
    engine::Resources::ClearCache();
    Preferences::WriteInt("languageSave", 1);
    auto* loader = StartScene();
    ASSERT_TRUE(loader->Arrow);
    ASSERT_TRUE(loader->LineMat);
    for (const auto& sprite : loader->circleImg) EXPECT_TRUE(sprite);
    ASSERT_TRUE(loader->Logo);
    EXPECT_EQ(loader->Logo->path, "Sprites/chinese/logo");
    ConstDataParameter::Instance().Language = 0;
    // Changing Language alone doesn't swap the sprites already held; LoadResource picks the paths
    // again, so Logo_d now comes from the english folder.
    loader->LoadResource();
    EXPECT_EQ(loader->Logo_d->path, "Sprites/english/d_logo");
    EXPECT_TRUE(loader->Point);
    EXPECT_TRUE(loader->Square);
    EXPECT_TRUE(loader->Finger);
    for (const auto* sprite : {&loader->MusicOn, &loader->MusicOff_d, &loader->comment,
                               &loader->backBtn_d, &loader->moreGame, &loader->language_d})
        EXPECT_TRUE(*sprite);
    EXPECT_FALSE(LoggedLine("can't load resources file"));
    // Keeps the shipped sprites from reaching later tests through the cache.
    engine::Resources::ClearCache();
}

TEST_F(LoadingManagerTest, AResourceThatCannotBeLoadedIsLoggedAndLeftEmpty) {
    // With a cached arrow the load could succeed and nothing would be logged.
    engine::Resources::ClearCache();
    auto* loader = StartScene();  // the shipped folder here holds level files only
    EXPECT_FALSE(loader->Arrow);
    EXPECT_TRUE(LoggedLine("can't load resources file : Sprites/icon/arrow,Error is :"));
}

TEST_F(LoadingManagerTest, InstanceIsClearedWithItsObject) {
    auto* loader = StartScene();
    world.Destroy(loader->sceneObject());
    world.Step();
    // Reads the static pointer only, as loader itself dangles by now.
    EXPECT_EQ(LoadingManager::Instance, nullptr);
}

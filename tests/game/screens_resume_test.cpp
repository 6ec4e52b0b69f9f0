// Resuming through the game's own screens: a board left unfinished comes back as it was after
// a relaunch; a board saved on a level that changed is dropped; the preference turns it off.
#include "app/scripted_play.h"
#include "game/resume/saved_board.h"
#include "game/resume/saved_list.h"
#include "game/tutorial/teach_manager.h"
#include "platform/io/file_io.h"
#include "screens_fixture.h"
#include "support/log_capture.h"

namespace screens_test {
namespace {

class ScreensResume : public ScreensScene {
  protected:
    // A returning player whose passes are on file, as a relaunch reads them.
    void ReturningPlayerOnFile() {
        ReturningFillPlayer(2);
        LoadDataManager::LoadFileManager::Save(Store().FillLevels,
                                               LoadDataManager::LoadFileManager::FillFileName);
    }
    // One stroke over the first n cells of the solution.
    void DrawCells(const std::vector<int>& path, std::size_t n) {
        StrokeFillCells(path, 0, n);
        world.Step();
    }
    CtrlManager::ClickManager* Controller() {
        return world.FindFirstComponent<CtrlManager::ClickManager>();
    }
    // The game started again on the same data folder: fresh records, the scene loaded anew.
    void Relaunch() {
        ConstDataParameter::ResetForTests();
        GameGlobal::ResetForTests();
        LoadDataManager::LoadFileManager::ResetForTests();
        engine::Preferences::Reload();
        StartScene();
        world.StepFrames(5);
    }
};

TEST_F(ScreensResume, AnUnfinishedBoardComesBackAfterARelaunchAndCanBeFinished) {
    ReturningPlayerOnFile();
    OpenFillLevel(3);
    const std::vector<int> path = FillSolution();
    ASSERT_GT(path.size(), 4u);
    DrawCells(path, 3);
    const std::vector<int> drawn(path.begin(), path.begin() + 3);
    ASSERT_EQ(Controller()->BoardPath(), drawn);
    // Written at once, not only at a clean quit.
    const auto saved = Resume::LoadSavedBoard();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->path, drawn);
    EXPECT_EQ(saved->level, 3);

    Relaunch();
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_EQ(TitleText(), "Easy 003");
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->BoardPath(), drawn);
    // The drawn cells show as drawn: a segment between each pair.
    EXPECT_EQ(
        world.FindFirstComponent<GameClass::TotalFillLine>()->sceneObject()->children().size(), 2u);

    // Finishing from where it was: the rest of the stroke from the path's head.
    StrokeFillCells(path, 2, path.size());
    world.StepFrames(69);
    EXPECT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_FALSE(Resume::LoadSavedBoard());  // a solved board is not returned to

    // Its level list is: the last one the player reached.
    Relaunch();
    EXPECT_TRUE(PanelShown(DisplayPanel::SelectPanel));
    EXPECT_TRUE(LevelButton(1)->activeWithParents());
}

// The command line's door to a level and a saved board of another level: one board, the door's.
TEST_F(ScreensResume, ADoorToALevelDropsASavedBoardOfAnotherLevelSayingSo) {
    ReturningPlayerOnFile();
    OpenFillLevel(3);
    DrawCells(FillSolution(), 3);
    ASSERT_TRUE(Resume::LoadSavedBoard());

    test_support::LogCapture log;
    ConstDataParameter::ResetForTests();
    GameGlobal::ResetForTests();
    LoadDataManager::LoadFileManager::ResetForTests();
    engine::Preferences::Reload();
    std::string error;
    world.LoadScene(app::PlayScene("fill:easy:5", error));
    WaitForStartPanel();
    EXPECT_EQ(TitleText(), "Easy 005");
    EXPECT_EQ(world.FindAllComponents<CtrlManager::ClickManager>().size(), 1u);
    EXPECT_TRUE(world.FindAllComponents<CtrlManager::TeachManager>().empty());
    EXPECT_EQ(world.FindAllComponents<GameClass::TotalFillLine>().size(), 1u) << "one board laid";
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Controller()->BoardPath().size() <= 1u) << "the saved path is not laid on it";
    EXPECT_TRUE(log.HasLineContaining("saved board dropped: fill level 3 of pack 0"));
    const auto saved = Resume::LoadSavedBoard();
    EXPECT_TRUE(!saved || saved->level == 5) << "the board on file is the one shown";
}

TEST_F(ScreensResume, ABoardSavedOnALevelThatChangedIsDroppedWithALogLine) {
    ReturningPlayerOnFile();
    OpenFillLevel(3);
    DrawCells(FillSolution(), 3);
    auto saved = Resume::LoadSavedBoard();
    ASSERT_TRUE(saved);
    saved->levelDigest ^= 1;  // as if the level file had changed since
    ASSERT_TRUE(Resume::SaveBoard(*saved));

    test_support::LogCapture log;
    Relaunch();
    EXPECT_TRUE(log.HasLineContaining("saved board dropped: fill level 3 of pack 0 has changed"));
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
    EXPECT_FALSE(Resume::LoadSavedBoard());
}

TEST_F(ScreensResume, ADamagedSaveIsKeptAsideAndTheGameStartsAsUsual) {
    ReturningFillPlayer(2);
    std::filesystem::create_directories(dataDir_);
    ASSERT_TRUE(engine::io::WriteFileAtomic(std::filesystem::path(dataDir_) / Resume::kResumeFile,
                                            R"({"mode":"fill","pack":0,"level":3,"path":[0,)"));
    test_support::LogCapture log;
    Relaunch();
    EXPECT_TRUE(log.HasLineContaining("ResumeFileName.json is damaged"));
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
}

TEST_F(ScreensResume, ThePreferenceTurnsItOff) {
    SetPref(Resume::kResumePref, 0);
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    DrawCells(FillSolution(), 3);
    EXPECT_FALSE(Resume::LoadSavedBoard());
}

TEST_F(ScreensResume, TheSettingsSwitchTurnsItOffAndOnInBothLanguages) {
    ReturningFillPlayer(2);
    Tap(StartButton("Buttons/Setting"));
    engine::SceneObject* settings = PanelObject(DisplayPanel::SettingPanel);
    const auto label = [&] { return ui->settings.settingLabels_d.back()->text; };
    EXPECT_EQ(label(), "Resume: on");
    Tap(At(settings, "Resume"));
    EXPECT_EQ(engine::Preferences::ReadInt(Resume::kResumePref, 1), 0);
    EXPECT_EQ(label(), "Resume: off");
    ui->settings.ChangeLanguageToChinese();
    world.StepFrames(2);
    EXPECT_EQ(label(), "继续上局：关");
    ui->settings.ChangeLanguageToEnglish();
    world.StepFrames(2);

    // Off: a board played afterwards is not kept.
    Tap(At(settings, "Back"), 30);
    OpenFillLevel(3);
    DrawCells(FillSolution(), 3);
    EXPECT_FALSE(Resume::LoadSavedBoard());
    ui->BackToLevel();
    world.StepFrames(30);
    ui->completion.ReturnMain();
    world.StepFrames(30);

    // On again: the next board is.
    Tap(StartButton("Buttons/Setting"));
    Tap(At(settings, "Resume"));
    EXPECT_EQ(label(), "Resume: on");
    Tap(At(settings, "Back"), 30);
    OpenFillLevel(3);
    DrawCells(FillSolution(), 3);
    EXPECT_TRUE(Resume::LoadSavedBoard());
}

// A board with a hint shown comes back with the same hint shown, and the hint is not charged
// again; the cells drawn after the hint come back on top of it.
TEST_F(ScreensResume, TheHintsOfAResumedBoardAreShownAgainWithoutCharge) {
    ReturningPlayerOnFile();
    OpenFillLevel(3);
    const std::vector<int> path = FillSolution();
    ui->hintOffer.PressPromptBtn();
    world.StepFrames(120);  // the hint's strokes grow
    const std::size_t hinted = Controller()->promptObjects().size();
    ASSERT_GT(hinted, 0u);
    DrawCells(path, 3);
    const int hintsLeft = engine::Preferences::ReadInt(ConstDataParameter::Prompt);
    ASSERT_EQ(Resume::LoadSavedBoard()->hints, 1);

    Relaunch();
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->promptObjects().size(), hinted);
    EXPECT_EQ(Controller()->BoardPath(), std::vector<int>(path.begin(), path.begin() + 3));
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), hintsLeft);
    world.StepFrames(120);
    EXPECT_EQ(Controller()->BoardPath(), std::vector<int>(path.begin(), path.begin() + 3));
}

// On a line board, the numbers a hint put on the nodes come back with it.
TEST_F(ScreensResume, TheHintOfAResumedLineBoardShowsItsNumbersAgain) {
    SetPref(ConstDataParameter::LineTeach, 1);
    StartScene();
    Store().LineLevels[0].OpenLevel = 3;
    LoadDataManager::LoadFileManager::Save(Store().LineLevels,
                                           LoadDataManager::LoadFileManager::LineFileName);
    Tap(StartButton("Modes/LineMode"));
    world.StepFrames(20);
    Tap(Select("PackList/Pack0"));
    Tap(LevelButton(3));
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    ASSERT_NE(Controller(), nullptr);
    ui->hintOffer.PressPromptBtn();
    world.StepFrames(120);
    const auto numbered = [&] {
        std::vector<std::vector<int>> shown;
        for (auto* node : world.FindAllComponents<GameClass::AddLineNode>())
            if (!node->ShowList.empty()) shown.push_back(node->ShowList);
        return shown;
    };
    const auto before = numbered();
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(Resume::LoadSavedBoard()->hints, 1);

    Relaunch();
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(numbered(), before);
}

// The level list last reached comes back after a relaunch, the way back leads through the pack
// list to the start panel, and a player who went back there starts there again.
TEST_F(ScreensResume, TheLevelListLastReachedComesBackAndBackLeadsToTheStartPanel) {
    ReturningFillPlayer(2);
    Store().FillLevels[1].Lock = false;
    LoadDataManager::LoadFileManager::Save(Store().FillLevels,
                                           LoadDataManager::LoadFileManager::FillFileName);
    OpenFillPack(1);
    ASSERT_EQ(Resume::LoadSavedList(), (Resume::SavedList{true, 1}));

    test_support::LogCapture log;
    Relaunch();
    EXPECT_TRUE(log.HasLineContaining("returned to the level list of fill pack 1"));
    ASSERT_TRUE(PanelShown(DisplayPanel::SelectPanel));
    EXPECT_EQ(Const().ModeChoose, ConstDataParameter::Mode::Fill);
    EXPECT_EQ(Const().DifficultyChoose, ConstDataParameter::Difficulty::Normal);
    ASSERT_NE(LevelButton(1), nullptr);
    EXPECT_TRUE(LevelButton(1)->activeWithParents());

    Tap(Select("LevelGrid/Back"), 20);
    EXPECT_TRUE(Select("PackList/Pack1")->activeWithParents());
    Tap(Select("PackList/Back"), 30);
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
    EXPECT_FALSE(Resume::LoadSavedList());
    Relaunch();
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
}

// A list that cannot be returned to leaves the player on the start panel, as a first start does.
TEST_F(ScreensResume, AListThatCannotBeReturnedToStartsOnTheStartPanel) {
    struct Case {
        const char* name;
        const char* file;  // what is on file; nothing: the list reached in this run is kept
        int resumePref;
        const char* logLine;
    };
    const Case cases[] = {
        {"damaged", R"({"mode":"fill","pack":)", 1, "ResumeListFileName.json is damaged"},
        {"not a list", R"({"mode":"dots","pack":0})", 1, "it is not a saved level list"},
        {"locked pack", R"({"mode":"fill","pack":5})", 1, "saved level list dropped: fill pack 5"},
        {"untaught mode", R"({"mode":"line","pack":0})", 1, "line pack 0 is not reached yet"},
        {"resume off", nullptr, 0, ""},
    };
    ReturningFillPlayer(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPref(Resume::kResumePref, c.resumePref);
        if (c.file) {
            ASSERT_TRUE(engine::io::WriteFileAtomic(
                std::filesystem::path(dataDir_) / Resume::kListFile, c.file));
        } else {
            OpenFillPack(0);
            EXPECT_FALSE(Resume::LoadSavedList());  // nothing kept while resuming is off
            ASSERT_TRUE(
                engine::io::WriteFileAtomic(std::filesystem::path(dataDir_) / Resume::kListFile,
                                            R"({"mode":"fill","pack":0})"));
        }
        test_support::LogCapture log;
        Relaunch();
        EXPECT_TRUE(log.HasLineContaining(c.logLine));
        EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
        std::filesystem::remove(std::filesystem::path(dataDir_) / Resume::kListFile);
    }
}

}  // namespace
}  // namespace screens_test

// The colour-blind cues from the player's side: the settings switch (off at first, its label in
// both languages), a board played with it on, and that board again after a relaunch.
#include "game/board/board_cues.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

class ScreensColourCues : public ScreensScene {
  protected:
    // One stroke over the first n cells of the solution.
    void DrawCells(std::size_t n) {
        StrokeFillCells(FillSolution(), 0, n);
        world.Step();
    }
    // The cell patterns showing on the board.
    std::size_t PatternsShown() const {
        std::size_t n = 0;
        for (const auto* s : world.FindAllComponents<engine::SpriteView>())
            if (s->sprite && s->sprite->path.rfind("cue/cell", 0) == 0) ++n;
        return n;
    }
    std::string Label() const {
        return ui->settings.settingLabels_d[UIManager::SettingsPanel::CuesLabel]->text;
    }
};

TEST_F(ScreensColourCues, TheSettingsSwitchTurnsThemOnForTheBoardsPlayedAndResumed) {
    ReturningFillPlayer(2);
    LoadDataManager::LoadFileManager::Save(Store().FillLevels,
                                           LoadDataManager::LoadFileManager::FillFileName);
    // Off at first: a board shows no cues.
    OpenFillLevel(3);
    DrawCells(3);
    EXPECT_EQ(PatternsShown(), 0u);
    ui->BackToLevel();
    world.StepFrames(30);
    ui->completion.ReturnMain();
    world.StepFrames(30);

    Tap(StartButton("Buttons/Setting"));
    engine::SceneObject* settings = PanelObject(DisplayPanel::SettingPanel);
    EXPECT_EQ(Label(), "Colour cues: off");
    Tap(At(settings, "ColourCues"));
    EXPECT_EQ(engine::Preferences::ReadInt(CtrlManager::kColourCuesPref, 0), 1);
    EXPECT_EQ(Label(), "Colour cues: on");
    ui->settings.ChangeLanguageToChinese();
    world.StepFrames(2);
    EXPECT_EQ(Label(), "色盲辅助：开");
    ui->settings.ChangeLanguageToEnglish();
    world.StepFrames(2);
    // The resume switch keeps its own label.
    EXPECT_EQ(ui->settings.settingLabels_d[UIManager::SettingsPanel::ResumeLabel]->text,
              "Resume: on");
    Tap(At(settings, "Back"), 30);

    OpenFillLevel(3);
    DrawCells(4);
    EXPECT_EQ(PatternsShown(), 4u) << "one on each visited cell, the start cell too";

    // The board comes back after a relaunch with its cues.
    ConstDataParameter::ResetForTests();
    GameGlobal::ResetForTests();
    LoadDataManager::LoadFileManager::ResetForTests();
    engine::Preferences::Reload();
    StartScene();
    world.StepFrames(5);
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_EQ(PatternsShown(), 4u);

    // Off again: the open board drops them on the next frame.
    CtrlManager::SetColourCuesOn(false);
    world.StepFrames(1);
    EXPECT_EQ(PatternsShown(), 0u);
}

}  // namespace
}  // namespace screens_test

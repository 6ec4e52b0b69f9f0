// The screens drawn: the start panel by day and by night, the level grid, a level in play and
// the completion panel. With STRANDIX_SCREENSHOT_DIR set, each frame is also written there as
// a PNG to look at.
#include "tests/render/drawn_screens_fixture.h"

using namespace screens_test;

namespace {

class ScreensDrawn : public DrawnScreens {};

// One world goes through all the screens, so each call starts from the panel the previous ones
// left, and a step moved or removed changes every picture after it. Pixels are checked on only
// three of the frames; the rest are drawn to be looked at.
TEST_F(ScreensDrawn, StartPanelInBothThemesAndALevelToItsCompletion) {
    SetPref(ConstDataParameter::FillTeach, 1);
    StartScene();
    engine::RgbaImage day = Frame("start_day");
    EXPECT_TRUE(render_test::Near(day.At(10, 10), render_test::kWhite))
        << render_test::Describe(day.At(10, 10));

    ui->settings.ShowSetting();
    world.StepFrames(30);
    Frame("settings_day");
    ui->settings.ChangeSceneType();
    world.StepFrames(2);
    engine::RgbaImage settingsNight = Frame("settings_night");
    // Channels are 8-bit values over 255. Near allows 0.06 a channel, about 15 of 255, so small
    // rounding differences in drawing pass.
    const engine::Color nightBackground{50 / 255.0f, 59 / 255.0f, 77 / 255.0f, 1};
    EXPECT_TRUE(render_test::Near(settingsNight.At(10, 10), nightBackground))
        << render_test::Describe(settingsNight.At(10, 10));
    ui->settings.ChangeLanguage();
    world.StepFrames(2);
    Frame("language_night");
    ui->settings.LanguagePanelClose();
    ui->settings.PressBtnFromSettingToStart();
    world.StepFrames(30);
    Frame("start_night");

    // Twelve levels passed with a star each and the thirteenth open, so that the grid shows both
    // kinds and level 13 can be started below. The reference is used again when the pack is
    // reopened.
    auto& easy = Store().FillLevels[0];
    easy.PassLevel = easy.Star = 12;
    easy.OpenLevel = 13;
    ui->selection.EnterFillMode();
    world.StepFrames(30);
    Frame("packs_night");
    ui->selection.ClickSingleDifficultyBtn(easy, 0, DisplayPanel::SelectPanel);
    world.StepFrames(30);
    Frame("grid_night");
    // The theme changes while the grid is up, then the pack is left and opened again, so the
    // picture shows a grid opened by day.
    ui->settings.ChangeSceneType();
    ui->selection.PressDifficultyPanelBackBtn();
    ui->selection.ClickSingleDifficultyBtn(easy, 0, DisplayPanel::SelectPanel);
    world.StepFrames(30);
    Frame("grid_day");
    ui->SingleLevelBtn(13, 13, DisplayPanel::SelectPanel);
    world.StepFrames(40);
    engine::RgbaImage game = Frame("game_day");
    EXPECT_TRUE(render_test::Near(game.At(10, 400), render_test::kWhite));
    ui->hintOffer.PressPromptBtn();
    world.StepFrames(30);
    Frame("hint_day");
    ui->ShowPausePanel();
    world.StepFrames(2);
    Frame("pause_day");
    ui->ClosePausePanel();
    world.StepFrames(30);
    // The hint and pause panels have been open on this board, so the level is started again before
    // it is solved.
    ui->Restart();
    world.StepFrames(2);
    SolveFillBoard();
    // Two pictures follow one solved board: the celebration after 20 frames and the completion
    // panel after 75 in all.
    world.StepFrames(20);
    Frame("celebration_day");
    world.StepFrames(55);
    Frame("over_day");
    ui->settings.ChangeSceneType();
    world.StepFrames(2);
    Frame("over_night");
    ui->completion.NextLevel();
    ui->hintOffer.ShowTipsPanel();
    world.StepFrames(2);
    Frame("prompt_night");
    ui->hintOffer.CloseShowTips();
    // The language in use and the saved one are set together so that they agree, and before the
    // reload, which is what brings the texts up to date.
    Const().Language = 1;
    engine::Preferences::WriteInt(ConstDataParameter::LanguageSave, 1);
    ui->LoadResourcesAndText();
    ui->BackToLevel();
    ui->selection.PressDifficultyPanelBackBtn();
    world.StepFrames(30);
    Frame("packs_night_chinese");
    // The second pack was given no progress above, so the click ends at the unlock notice, which
    // CloseUnLock then dismisses.
    ui->selection.ClickSingleDifficultyBtn(Store().FillLevels[1], 1, DisplayPanel::SelectPanel);
    world.StepFrames(2);
    Frame("locked_night_chinese");
    ui->selection.CloseUnLock();
    ui->selection.PressDifficultyPanelBackBtn();
    world.StepFrames(30);
    Frame("start_night_chinese");
}

}  // namespace

// The screens on windows of other shapes: every button that shows lies wholly on screen, on the
// menus, the game panel and the floating panels, from a narrow 300 x 900 to a wide window.
#include <fmt/format.h>

#include "screens_fixture.h"

using namespace screens_test;

namespace {

class ScreensShapes : public ScreensScene, public ::testing::WithParamInterface<engine::Vec2> {
  protected:
    // Every shown button of the scene, with what is wrong with its place.
    void ExpectButtonsOnScreen(const std::string& where) {
        const float w = static_cast<float>(world.screenWidth());
        const float h = static_cast<float>(world.screenHeight());
        int seen = 0;
        for (engine::Button* button : world.FindAllComponents<engine::Button>(false)) {
            engine::UiFrame frame;
            if (!engine::ComputeUiFrame(*button->sceneObject(), frame)) continue;
            const engine::Rect r = frame.Bounds();
            ++seen;
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= w + 0.5f &&
                        r.y + r.height <= h + 0.5f)
                << where << ": " << button->sceneObject()->name
                << fmt::format(" at ({}, {}) {} x {} on a {} x {} screen", r.x, r.y, r.width,
                               r.height, w, h);
        }
        EXPECT_GT(seen, 0) << where;
    }
};

TEST_P(ScreensShapes, NoButtonIsClipped) {
    world.SetScreenSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    ReturningFillPlayer(12);
    ExpectButtonsOnScreen("start panel");
    ui->settings.ShowSetting();
    world.StepFrames(30);
    ExpectButtonsOnScreen("settings");
    ui->settings.PressBtnFromSettingToStart();
    world.StepFrames(30);
    ui->selection.EnterFillMode();
    world.StepFrames(30);
    ExpectButtonsOnScreen("pack list");
    ui->selection.ClickSingleDifficultyBtn(Store().FillLevels[0], 0, DisplayPanel::SelectPanel);
    world.StepFrames(30);
    ExpectButtonsOnScreen("level grid");
    ui->SingleLevelBtn(13, 13, DisplayPanel::SelectPanel);
    world.StepFrames(40);
    ExpectButtonsOnScreen("game panel");
    ui->ShowPausePanel();
    world.StepFrames(30);
    ExpectButtonsOnScreen("pause panel");
    ui->ClosePausePanel();
    world.StepFrames(30);
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    ExpectButtonsOnScreen("completion panel");
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ScreensShapes,
                         ::testing::Values(engine::Vec2{300, 900}, engine::Vec2{450, 800},
                                           engine::Vec2{720, 1280}, engine::Vec2{450, 1000}));

}  // namespace

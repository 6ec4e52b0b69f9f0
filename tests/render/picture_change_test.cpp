// Frames are drawn only when the picture changes: the game's screens, stepped at 60 frames a
// second through the backend's attachment, with a headless backend that counts the frames it
// is asked to draw.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/ui_helpers.h"
#include "platform/render/backend.h"
#include "platform/tween/transform_tweens.h"
#include "tests/game/screens_fixture.h"

namespace screens_test {
namespace {

class PictureChange : public ScreensScene {
  protected:
    void SetUp() override {
        backend = engine::CreateHeadlessBackend();
        ASSERT_TRUE(backend->Init(world, {}));
        attachment = std::make_unique<engine::BackendAttachment>(world, *backend);
    }
    void TearDown() override { attachment.reset(); }

    // Frames drawn while `frames` frames run.
    std::int64_t DrawnOver(int frames) {
        const std::int64_t before = attachment->framesDrawn();
        world.StepFrames(frames);
        return attachment->framesDrawn() - before;
    }
    // The level grid of Easy, its entrance over and the picture left still.
    void IdleLevelGrid() {
        ReturningFillPlayer(5);
        OpenFillPack(0);
        ASSERT_TRUE(PanelShown(DisplayPanel::SelectPanel));
        world.StepFrames(180);
    }

    std::unique_ptr<engine::RenderBackend> backend;
    std::unique_ptr<engine::BackendAttachment> attachment;
};

TEST_F(PictureChange, AStillLevelGridIsDrawnOnlyOnceASecond) {
    IdleLevelGrid();
    // Five seconds of frames: one still redraw a second, nothing else.
    const std::int64_t drawn = DrawnOver(300);
    EXPECT_GE(drawn, 4);
    EXPECT_LE(drawn, 6);
    // The clocks ran on all the same: the game's timers see every frame.
    EXPECT_NEAR(world.clock().realtimeExact(), world.clock().frameCount() / 60.0, 1e-6);
}

TEST_F(PictureChange, EachKindOfChangeDrawsTheNextFrameAndAShortWhileAfter) {
    IdleLevelGrid();
    engine::SceneObject* level3 = LevelButton(3);
    ASSERT_NE(level3, nullptr);
    struct Case {
        std::string what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"a finger down and lifted by the grid's edge",
         [&] {
             world.input().InjectDown(0, {3, 400});
             world.Step();
             world.input().InjectUp(0);
         }},
        {"a tween started",
         [&] {
             engine::tweens::LocalMove(level3, level3->positionInParent() + engine::Vec3{1, 0, 0},
                                       0.2f);
         }},
        {"an object hidden", [&] { level3->SetActiveFlag(false); }},
        {"an object shown", [&] { level3->SetActiveFlag(true); }},
        {"a text set to a new value",
         [&] { UIManager::SetText(ui->ModeAndLevelTxt_d, TitleText() + "!"); }},
        {"an object made", [&] { world.CreateObject("Marker"); }},
        {"the screen resized", [&] { world.SetScreenSize(460, 800); }},
    };
    for (const Case& c : cases) {
        world.StepFrames(120);  // still again
        ASSERT_EQ(DrawnOver(2), 0) << "before " << c.what;
        c.change();
        EXPECT_EQ(DrawnOver(1), 1) << c.what;
        // The frames that follow a change are drawn for the settling half second.
        EXPECT_EQ(DrawnOver(20), 20) << c.what;
    }
    // A text set to the value it has already is no change.
    world.StepFrames(120);
    ASSERT_EQ(DrawnOver(2), 0);
    UIManager::SetText(ui->ModeAndLevelTxt_d, TitleText());
    EXPECT_EQ(DrawnOver(1), 0);
}

TEST_F(PictureChange, ATweenIsDrawnEveryFrameUntilItEnds) {
    IdleLevelGrid();
    engine::SceneObject* level3 = LevelButton(3);
    ASSERT_NE(level3, nullptr);
    engine::tweens::LocalMove(level3, level3->positionInParent() + engine::Vec3{5, 0, 0}, 2.0f);
    EXPECT_EQ(DrawnOver(110), 110);
    world.StepFrames(60);  // over, and settled
    EXPECT_LE(DrawnOver(60), 1);
}

TEST_F(PictureChange, EveryFrameIsDrawnWhenAskedAndWhileTheAppIsInTheBackground) {
    IdleLevelGrid();
    attachment->SetDrawEveryFrame(true);
    EXPECT_EQ(DrawnOver(30), 30);
    attachment->SetDrawEveryFrame(false);
    world.StepFrames(60);
    // An ad card over the paused game counts down on its own.
    world.SetAppPaused(true);
    EXPECT_EQ(DrawnOver(90), 90);
    world.SetAppPaused(false);
    world.StepFrames(60);
    EXPECT_LE(DrawnOver(50), 1);
}

}  // namespace
}  // namespace screens_test

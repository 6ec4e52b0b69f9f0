// The state recorded when the app leaves and the pause panel on return; the loading overlay
// with its guard and the scene load behind it.
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "platform/ui/image.h"
#include "servicelib/ads/presentation/common_ui.h"
#include "servicelib/services/state/app_pause_handler.h"

namespace {

using namespace VantorLib;

// ResetLibrary does not reach AppPauseHandler, so this fixture resets it. That also drops
// callbacks which captured locals of the finished test by reference.
class AppPauseHandlerTest : public AdsTest {
  public:
    void TearDown() override {
        AppPauseHandler::Reset();
        AdsTest::TearDown();
    }
    AppPauseHandler& handler = AppPauseHandler::instance();
};

TEST_F(AppPauseHandlerTest, ThePausePanelComesBackOnlyWhenTheAppLeftInTheMiddleOfPlay) {
    struct Case {
        const char* what;
        bool unPlaying, popUp, ading;
        int state;
        bool pauseShown;
    };
    // The state is a set of bits, so several reasons can hold at once, as in the last case. The
    // pause panel is due only when the saved value is 0.
    const Case cases[] = {
        {"in the middle of a level", false, false, false, 0, true},
        {"from the level list", true, false, false, UNPLAYING, false},
        {"with the pause panel open", false, true, false, POPUPPANEL, false},
        {"because an interstitial opened", false, false, true, ADING, false},
        {"everything at once", true, true, true, UNPLAYING | POPUPPANEL | ADING, false},
    };
    for (const Case& c : cases) {
        int shown = 0;
        handler.SetOnUnPlaying([&] { return c.unPlaying; });
        handler.SetOnPopUpPanel([&] { return c.popUp; });
        handler.SetShowPause([&] { ++shown; });
        // The state is taken at departure: the lock is held while SaveBGScene runs and released
        // before BGSceneBack. ADING must still be found afterwards, so the return has to use the
        // saved value and not ask again.
        if (c.ading) AdBridge::LockAding();
        handler.SaveBGScene();
        AdBridge::UnlockAding();
        handler.BGSceneBack();
        EXPECT_EQ(handler.BGStateValue(), c.state) << c.what;
        EXPECT_EQ(shown, c.pauseShown ? 1 : 0) << c.what;
    }
    // The return does not clear the state, so the flags of the last case can still be read here.
    EXPECT_TRUE(handler.IsOnState(ADING));
    EXPECT_TRUE(LoggedLine("--BGState UNPLAYING"));
    EXPECT_TRUE(LoggedLine("--BGState ADING"));
}

TEST_F(AppPauseHandlerTest, WithoutTheGamesAnswersNoFlagIsSetAndNothingIsShown) {
    // A callback that was not set counts as a no, which leaves its bit clear.
    handler.SaveBGScene();
    handler.BGSceneBack();  // no showPause: nothing to run
    EXPECT_EQ(handler.BGStateValue(), 0);
    int shown = 0;
    handler.SetShowPause([&] { ++shown; });
    handler.BGSceneBack();  // a return without a departure: the state is still 0
    EXPECT_EQ(shown, 1);
}

// Builds VideoScreen with the overlay below it, hidden, and the image inside the overlay. The
// Loading and loadImage handles of the component stay unset, so a test can check the unconnected
// behaviour before it connects them.
class CommonUITest : public AdsTest {
  public:
    void SetUp() override {
        AdsTest::SetUp();
        engine::SceneObject* screen = world.CreateObject("VideoScreen");
        ui = screen->Attach<CommonUI>();
        overlay = world.CreateObject("Loading", screen);
        overlay->SetActiveFlag(false);
        image = world.CreateObject("Bar", overlay)->Attach<engine::Image>();
        world.Step();
    }
    void TearDown() override {
        // Registered scenes are static and would otherwise be known to later tests.
        CommonUI::ClearScenes();
        AdsTest::TearDown();
    }
    CommonUI* ui = nullptr;
    engine::SceneObject* overlay = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(CommonUITest, ProgressIsTheImagesFillInWholePercent) {
    EXPECT_EQ(ui->Value(), 0) << "no image yet";
    ui->SetValue(40);
    EXPECT_EQ(ui->Value(), 0);
    ui->loadImage = image->HandleOf<engine::Image>();
    ui->SetValue(37);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.37f);
    // The percentage is cut off, not rounded: 0.999 gives 99, so the bar does not report 100
    // before it is full.
    image->fillAmount = 0.999f;
    EXPECT_EQ(ui->Value(), 99);
}

TEST_F(CommonUITest, TheOverlayGuardTakesItDownAfterSixtySecondsIfNobodyElseDoes) {
    ui->LoadingActive();  // no overlay set: nothing
    EXPECT_FALSE(overlay->activeFlag());
    ui->Loading = overlay->GetHandle();
    ui->LoadingActive();
    EXPECT_TRUE(overlay->activeFlag());
    EXPECT_NE(world.Find("Wait60SecondFinishedTimer"), nullptr);
    // 59 * 60 frames are 59 s, just before the guard fires; the 120 frames after them bring the
    // total to 61 s, just past it.
    world.StepFrames(59 * 60);
    EXPECT_TRUE(overlay->activeFlag());
    world.StepFrames(2 * 60);
    EXPECT_FALSE(overlay->activeFlag());
    EXPECT_EQ(world.Find("Wait60SecondFinishedTimer"), nullptr) << "the guard destroys itself";
}

TEST_F(CommonUITest, TheNextSceneIsSwitchedOnAfterTheOverlayHasShown) {
    ui->Loading = overlay->GetHandle();
    // VideoScreen and its CommonUI go away with the old scene, so the load is started from a
    // component on an object that survives the switch.
    engine::SceneObject* keep = world.CreateObject("Library");
    world.KeepAcrossSceneLoads(keep);
    keep->Attach<CommonUI>()->Loading = overlay->GetHandle();
    CommonUI::RegisterScene("Main", [](engine::World& w) { w.CreateObject("MainRoot"); });
    ui->LoadNextScene("Nowhere");
    EXPECT_TRUE(LoggedContaining("no scene named \"Nowhere\""));
    keep->Get<CommonUI>()->LoadNextScene("Main");
    EXPECT_TRUE(overlay->activeFlag());
    // The new scene must not exist yet after one frame, which leaves the overlay time to be seen;
    // two frames later the switch is done.
    world.Step();
    EXPECT_EQ(world.Find("MainRoot"), nullptr);
    world.StepFrames(2);
    EXPECT_NE(world.Find("MainRoot"), nullptr);
    EXPECT_EQ(world.Find("VideoScreen"), nullptr) << "the old scene is gone";
}

}  // namespace

// The desktop host as a person sees it, through the app's own start: an interstitial card with
// the network, a countdown and a close button that sends the app to the background and back;
// a video card whose skip forfeits the reward; the banner strip; the service toasts.
#include <memory>

#include "app_start_fixture.h"
#include "game/screens/screen_services.h"
#include "platform/host/desktop_ad_cards.h"
#include "platform/host/simulated_host.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "servicelib/ads/presentation/video_ad.h"

using namespace app_start_test;

namespace {

class DesktopCards : public AppStart {
  protected:
    DesktopCards() {
        engine::HostProfile profile;
        // The frame counts in the tests rest on these values: loads take 0.2 seconds, an
        // interstitial counts down from 3 and a video lasts 4.
        profile.fallback.latency = 0.2;
        profile.interSeconds = 3;
        profile.videoSeconds = 4;
        desktop = std::make_unique<engine::SimulatedHost>(profile);
        engine::HostActivity::SetCurrent(desktop.get());
    }
    // HostActivity holds a plain pointer to the host. The destructor body runs before the members
    // are destroyed, so the pointer is cleared while the host still exists.
    ~DesktopCards() override { engine::HostActivity::SetCurrent(nullptr); }

    engine::SceneObject* Card(const std::string& name) const {
        // A hidden card is inactive and an ordinary search could miss it; Up then tells whether it
        // really shows.
        return world.FindIncludingInactive(name);
    }
    bool Up(const std::string& name) const {
        const engine::SceneObject* o = Card(name);
        return o && o->activeWithParents();
    }
    // Gives an empty string both when the object is missing and when it has no text, so a wrong
    // name shows up as a failed comparison and not a crash.
    std::string TextOf(const std::string& name) const {
        const engine::SceneObject* o = Card(name);
        const auto* t = o ? o->Get<engine::Text>() : nullptr;
        return t ? t->text : "";
    }
    // The app started, a while of play behind it: the built-in network has its ads loaded.
    void StartAndPlay(float seconds) {
        StartApp();
        world.StepFrames(static_cast<int>(seconds * 60));
    }

    std::unique_ptr<engine::SimulatedHost> desktop;
};

}  // namespace

TEST_F(DesktopCards, AnInterstitialIsACardWithItsNetworkACountdownAndAClose) {
    VantorLib::Configuration::InterShowPeriod = 5;
    StartAndPlay(6);
    ASSERT_FALSE(Up("InterCard"));
    UIManager::ScreenServices::Instance().InterShowTiming("Complete");
    world.StepFrames(70);  // the one-second ad break, then the ad
    ASSERT_TRUE(Up("InterCard"));
    EXPECT_EQ(TextOf("InterCardTitle"), "Advertisement · ironsrc");
    EXPECT_EQ(TextOf("InterCardCountdown"), "Closes in 3");
    EXPECT_TRUE(world.appPaused()) << "the ad takes the app to the background";
    EXPECT_TRUE(VantorLib::AdBridge::IsAding());

    world.StepFrames(20);  // past the card's first moments, in which it takes no touch
    Tap(Card("InterCardClose"));
    EXPECT_FALSE(Up("InterCard"));
    EXPECT_FALSE(world.appPaused()) << "and back when it closes";
    EXPECT_TRUE(VantorLib::AppPauseHandler::instance().IsOnState(VantorLib::BGSceneState::ADING))
        << "the trip was taken for an ad, so no pause panel follows";
    EXPECT_EQ(desktop->counts().at("Inter").shown, 1);
}

TEST_F(DesktopCards, AnInterstitialLeftAloneClosesAtTheEndOfItsCountdown) {
    VantorLib::Configuration::InterShowPeriod = 5;
    StartAndPlay(6);
    UIManager::ScreenServices::Instance().InterShowTiming("Complete");
    // The card comes up after about 60 frames, so at frame 130 it has run a little over one second
    // and shows the remaining time rounded up to 2.
    world.StepFrames(70 + 60);
    EXPECT_EQ(TextOf("InterCardCountdown"), "Closes in 2");
    // Another 125 frames bring the card to about 3.25 seconds, just past its countdown of 3.
    world.StepFrames(2 * 60 + 5);
    EXPECT_FALSE(Up("InterCard"));
    EXPECT_FALSE(world.appPaused());
}

TEST_F(DesktopCards, AVideoCardFillsItsBarAndASkipForfeitsTheReward) {
    StartAndPlay(6);
    auto& screens = UIManager::ScreenServices::Instance();
    int rewards = 0;
    screens.ShowADVideo(
        "get 1 hints", [&] { ++rewards; }, nullptr);
    world.StepFrames(2);
    ASSERT_TRUE(Up("VideoCard"));
    EXPECT_EQ(TextOf("VideoCardTitle"), "Rewarded video · ironsrc");
    world.StepFrames(120);
    const float half = Card("VideoCardProgress")->Get<engine::Image>()->fillAmount;
    // About 122 of the video's 240 frames have passed, roughly 0.51 of the bar.
    EXPECT_NEAR(half, 0.5f, 0.05f);
    Tap(Card("VideoCardSkip"));
    EXPECT_FALSE(Up("VideoCard"));
    // Gives a reward that arrives late the time to show up before the count is checked.
    world.StepFrames(5);
    EXPECT_EQ(rewards, 0) << "a skipped video grants nothing";

    world.StepFrames(60);  // ironSource loads its next video by itself
    screens.ShowADVideo(
        "get 1 hints", [&] { ++rewards; }, nullptr);
    // Runs 10 frames past the 4 seconds of the video, so it ends by itself without a tap.
    world.StepFrames(4 * 60 + 10);
    EXPECT_FALSE(Up("VideoCard"));
    EXPECT_EQ(rewards, 1) << "a video watched to the end grants its reward";
}

TEST_F(DesktopCards, TheBannerIsAStripAtTheBottomOnceShown) {
    StartAndPlay(19);
    EXPECT_FALSE(Up("BannerStrip"));
    // 90 frames take the clock from 19 to 20.5 seconds, across the moment of the first banner.
    world.StepFrames(90);
    ASSERT_TRUE(Up("BannerStrip")) << "the first banner show comes at 20 s";
    EXPECT_EQ(TextOf("BannerStripText"), "Banner · ironsrc");
}

// The level grid's page dots say which page shows: neither the banner strip nor the last row
// of levels may lie over them, on a narrow, the default and a wide window.
TEST_F(DesktopCards, TheBannerLeavesTheLevelGridsPageDotsInSight) {
    SetPref(screens_test::ConstDataParameter::FillTeach,
            1);  // past the first lesson: fill opens its packs
    StartAndPlay(21);
    ASSERT_TRUE(Up("BannerStrip"));
    ui = UIManager::UserInterfaceManager::instance;
    ASSERT_NE(ui, nullptr);
    const auto frameOf = [](const engine::SceneObject& object) {
        engine::UiFrame frame;
        EXPECT_TRUE(engine::ComputeUiFrame(object, frame)) << object.name;
        return frame.Bounds();
    };
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    ui->selection.EnterFillMode();
    world.StepFrames(30);
    ui->selection.ClickSingleDifficultyBtn(Store().FillLevels[0], 0,
                                           UIManager::DisplayPanel::SelectPanel);
    world.StepFrames(30);
    for (auto [w, h] : {std::pair{300, 900}, std::pair{450, 800}, std::pair{720, 1000}}) {
        world.SetScreenSize(w, h);
        world.StepFrames(2);
        const engine::Rect strip = frameOf(*Card("BannerStrip"));
        for (int page = 0; page < UIManager::UserInterfaceManager::PageCount; ++page) {
            const engine::SceneObject* dot =
                At(Shown(UIManager::DisplayPanel::SelectPanel), "LevelGrid/Dots")->GetChild(page);
            ASSERT_NE(dot, nullptr);
            const engine::Rect r = frameOf(*dot);
            EXPECT_FALSE(overlap(r, strip))
                << "dot " << page << " under the banner, " << w << " x " << h;
            for (int n = 1; n <= UIManager::UserInterfaceManager::LevelsPerPage; ++n)
                EXPECT_FALSE(overlap(r, frameOf(*LevelButton(n))))
                    << "dot " << page << " under level " << n << ", " << w << " x " << h;
        }
    }
}

TEST_F(DesktopCards, ServiceRequestsAnswerWithAToast) {
    StartAndPlay(1);
    auto& screens = UIManager::ScreenServices::Instance();
    for (auto [ask, expected] :
         {std::pair<std::function<void()>, std::string>{screens.ShowLeaderboard, "Leaderboard"},
          {screens.Share, "Share"},
          {screens.RateStar, "Store: a phone opens"}}) {
        // Calling an empty std::function throws, so an unset service has to stop the test here.
        ASSERT_TRUE(ask) << expected;
        ask();
        world.StepFrames(2);
        EXPECT_TRUE(Up("HostToast")) << expected;
        // Finding the expected text at position 0 means the toast starts with it; what follows is
        // left open.
        EXPECT_EQ(TextOf("HostToastText").rfind(expected, 0), 0u) << TextOf("HostToastText");
    }
    // Waits out the full toast time counted from the last request, with 5 frames to spare.
    world.StepFrames(static_cast<int>(engine::DesktopAdCards::kToastSeconds * 60) + 5);
    EXPECT_FALSE(Up("HostToast"));
}

// A card a player cannot mis-tap: its buttons take no touch in its first moments and lie away
// from the button that opened it, so a double tap on the hint offer's "+1" keeps the video.
TEST_F(DesktopCards, ASecondTapOnTheOpenerOrAnEarlyTapOnTheCardForfeitsNothing) {
    struct Case {
        const char* what;
        bool onOpener;  // the second tap lands where "+1" was, else on the card's own button
        int framesAfterOpen;
        bool closes;
    };
    const Case cases[] = {
        {"a double tap on +1", true, 4, false},
        {"a late second tap on +1", true, 40, false},
        {"the skip tapped at once", false, 4, false},
        {"the skip tapped after a moment", false, 40, true},
    };
    StartAndPlay(6);
    ui = UIManager::UserInterfaceManager::instance;
    ASSERT_NE(ui, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.StepFrames(90);  // ironSource has its next video loaded
        SetPref(screens_test::ConstDataParameter::RewardVideoTime, 0);  // no cooldown
        ui->hintOffer.ShowTipsPanel();
        ui->hintOffer.CountRewardTime();
        world.StepFrames(30);
        engine::SceneObject* plusOne = ui->hintOffer.RewardVideoBtn.Get();
        if (!plusOne || !plusOne->activeWithParents())
            plusOne = ui->hintOffer.RewardVideoBtn_d.Get();
        ASSERT_TRUE(plusOne && plusOne->activeWithParents());
        const engine::Vec2 opener = ScreenCentre(plusOne);
        Tap(plusOne, 0);
        ASSERT_TRUE(Up("VideoCard"));
        world.StepFrames(c.framesAfterOpen);
        const engine::Vec2 second = c.onOpener ? opener : ScreenCentre(Card("VideoCardSkip"));
        world.input().InjectDown(0, second);
        world.Step();
        world.input().InjectUp(0);
        world.Step();
        EXPECT_EQ(!Up("VideoCard"), c.closes);
        if (c.closes) {
            auto* video = VantorLib::VideoAD::instance();
            ASSERT_NE(video, nullptr);
            world.StepFrames(2);
            EXPECT_FALSE(video->Loading.Get() && video->Loading->activeWithParents())
                << "the loading overlay goes with the card, not after its guard";
            continue;
        }
        EXPECT_TRUE(engine::DesktopAdCards::AnyCardUp(world)) << "drawn at the full rate";
        const int rewarded = desktop->counts().at("Video").rewarded;
        world.StepFrames(4 * 60 + 10);
        EXPECT_FALSE(Up("VideoCard"));
        EXPECT_EQ(desktop->counts().at("Video").rewarded, rewarded + 1) << "the reward came";
    }
}

// Loaded ads go stale: one the desktop host has held past the served limit is dropped and
// loaded again instead of shown; a fresh one shows.
TEST_F(DesktopCards, AnAdHeldPastTheServedLimitIsLoadedAgainBeforeItIsShown) {
    struct Case {
        const char* kind;
        double aged;
        bool shown;
    };
    StartAndPlay(6);
    auto count = [&](const std::string& kind) {
        const auto it = desktop->counts().find(kind);
        return it == desktop->counts().end() ? engine::SimulatedHost::Counts{} : it->second;
    };
    for (Case c : {Case{"Inter", 10, true}, Case{"Inter", 3700, false}, Case{"Video", 3700, false},
                   Case{"Video", 10, true}}) {
        SCOPED_TRACE(std::string(c.kind) + " aged " + std::to_string(c.aged));
        VantorLib::Configuration::InterShowPeriod = 5;
        VantorLib::AdsManager::instance().PreLoadInter(VantorLib::AD_IRONSRC);
        world.StepFrames(8 * 60);  // loads settled, the period passed, any card gone
        if (!Up("InterCard") && !Up("VideoCard")) {
            desktop->AgeLoadedAds(c.aged);
            const int shownBefore = count(c.kind).shown;
            const int loadsBefore = count(c.kind).loadsAsked;
            auto& screens = UIManager::ScreenServices::Instance();
            if (std::string(c.kind) == "Inter")
                screens.InterShowTiming("Complete");
            else
                screens.ShowADVideo("get 1 hints", nullptr, nullptr);
            world.StepFrames(70);
            EXPECT_EQ(count(c.kind).shown - shownBefore, c.shown ? 1 : 0);
            if (!c.shown) {
                EXPECT_GT(count(c.kind).loadsAsked, loadsBefore) << "loaded again";
            }
            world.StepFrames(8 * 60);
        }
    }
}

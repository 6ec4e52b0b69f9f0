// The game with the services library behind its seams, against a scripted host: an
// interstitial at a completion behind the one-second ad break, a rewarded video that grants a
// hint when the host reports it watched, and the leaderboard and share reaching the host.
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/host/scripted_host.h"
#include "platform/io/web_request.h"
#include "screens_fixture.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/bridges/host_pump.h"
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/presentation/inter_timing.h"
#include "servicelib/ads/presentation/video_ad.h"
#include "servicelib/ads/requests/kesto_ad_request.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/services/state/ading.h"
#include "servicelib/services/state/configuration.h"

using namespace screens_test;

namespace {

// Runs the game against a host that records calls and gives prepared answers, covering
// interstitials, rewarded videos, scores, shares and a failing configuration request. Calls go out
// through the library to the host, and the events a test raises come back through the pump while
// frames are stepped, so results are checked only after stepping. The library keeps its state in
// statics shared by all tests, which the fixture resets on both sides of each one.
constexpr int kIronSource = VantorLib::AD_IRONSRC;  // the built-in distribution weighs it

class LibraryServices : public ScreensScene {
  protected:
    // The host is made current before the resets, so library objects created from here on find the
    // scripted one.
    LibraryServices() {
        engine::HostActivity::SetCurrent(&host);
        VantorLib::AdsManager::Reset();
        VantorLib::AdBridge::Reset();
        VantorLib::VideoAD::Reset();
        VantorLib::InterTiming::Reset();
    }
    ~LibraryServices() override {
        VantorLib::Ading::instance().DelayUnlock();  // an ad left open by a test is over
        VantorLib::Configuration::RestoreDefaults();
        VantorLib::AdsManager::Reset();
        VantorLib::AdBridge::Reset();
        VantorLib::VideoAD::Reset();
        // The host is a member and still exists while this body runs; clearing the pointer here
        // keeps it from dangling once the member is destroyed.
        engine::HostActivity::SetCurrent(nullptr);
    }
    // The scene as the app starts it: the host's callbacks pumped, the built-in distribution in
    // force (it switches on the networks it weighs).
    void StartWithLibrary() {
        StartScene();
        VantorLib::HostPump::Ensure(world);
        VantorLib::AdsManager::instance().SetAdValue({VantorLib::AdItem{}});
    }
    // The search includes inactive objects, so a hidden break is found and reported as not shown;
    // one that was never created counts as not shown too.
    bool AdBreakShown() const {
        const engine::SceneObject* b = world.FindIncludingInactive("AdBreak");
        return b && b->activeWithParents();
    }

    engine::ScriptedHost host;
};

TEST_F(LibraryServices, ACompletionPastThePeriodShowsTheAdBreakThenTheInterstitial) {
    // This is a library-wide setting; the fixture's destructor restores it for the tests that
    // follow.
    VantorLib::Configuration::InterShowPeriod = 1;
    host.Answer("isInterReady", kIronSource, true);
    ReturningFillPlayer(2);
    VantorLib::AdsManager::instance().SetAdValue({VantorLib::AdItem{}});
    VantorLib::HostPump::Ensure(world);
    OpenFillLevel(3);
    world.StepFrames(90);  // past the period of ad-free play
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_TRUE(AdBreakShown());
    EXPECT_EQ(host.CountCalls("showInter"), 0) << "the break shows for a second first";
    EXPECT_EQ(world.FindIncludingInactive("AdBreakText")->Get<engine::Text>()->text,
              "Advertisement");
    // 65 frames outlast the one-second break, so the ad is requested in this stretch, while the
    // break stays up behind it until the next one.
    world.StepFrames(65);
    EXPECT_EQ(host.CountCalls("showInter"), 1);
    EXPECT_TRUE(AdBreakShown());
    world.StepFrames(65);
    EXPECT_FALSE(AdBreakShown());
    // Without a restart the count would still include the 90 frames played before the solve and
    // the 130 after it.
    EXPECT_LT(VantorLib::InterTiming::Instance->GetCurrTime(), 1.5f) << "the ad-free time restarts";
}

TEST_F(LibraryServices, BeforeThePeriodACompletionShowsNoAd) {
    // An interstitial is ready, so only the period, left at its default here, can hold it back.
    host.Answer("isInterReady", kIronSource, true);
    ReturningFillPlayer(2);
    VantorLib::AdsManager::instance().SetAdValue({VantorLib::AdItem{}});
    OpenFillLevel(3);
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_FALSE(AdBreakShown());
    // This is longer than the 130 frames in which the test above shows its break and ad, so a
    // merely delayed one would be caught.
    world.StepFrames(150);
    EXPECT_EQ(host.CountCalls("showInter"), 0);
}

TEST_F(LibraryServices, AWatchedVideoGrantsAHintWhenTheHostReportsTheReward) {
    // With no hints left, tapping Hint leads to the panel that offers a video.
    SetPref(ConstDataParameter::Prompt, 0);
    ReturningFillPlayer(2);
    VantorLib::AdsManager::instance().SetAdValue({VantorLib::AdItem{}});
    VantorLib::HostPump::Ensure(world);
    host.Answer("isVideoReady", kIronSource, true);
    OpenFillLevel(3);
    Tap(At(Shown(DisplayPanel::GamePanel), "Hint"));
    ASSERT_TRUE(PanelShown(DisplayPanel::PromptPanel));
    Tap(At(PanelObject(DisplayPanel::PromptPanel), "Panel_d/Card/Video"));
    ASSERT_EQ(host.CountCalls("showVideo"), 1);
    // Showing the video must not pay out by itself; the hint depends on the Rewarded event.
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), 0) << "not before the host";
    host.Raise(engine::CallbackQueue::Kind::Opened, kIronSource);
    host.Raise(engine::CallbackQueue::Kind::Rewarded, kIronSource);
    host.Raise(engine::CallbackQueue::Kind::Closed, kIronSource);
    // The raised events are delivered as frames run, so the hint count and the panel change only
    // after some steps.
    world.StepFrames(5);
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), 1);
    EXPECT_FALSE(PanelShown(DisplayPanel::PromptPanel));
}

TEST_F(LibraryServices, ScoreAndShareReachTheHost) {
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    SolveAndWaitForCompletion();
    auto submitted = std::find_if(host.calls.begin(), host.calls.end(),
                                  [](const auto& c) { return c.method == "submitScore"; });
    ASSERT_NE(submitted, host.calls.end());
    // The second argument is the score, here the number of the level just solved; std::get throws
    // if the host received another type.
    EXPECT_EQ(std::get<std::int64_t>(submitted->args.at(1)), 3);
    EXPECT_GT(host.CountCalls("facebookTrack"), 0) << "the level-passed event";

    Const().Language = 1;
    UIManager::ScreenServices::Instance().Share();
    ASSERT_EQ(host.shares.size(), 1u);
    // A position of 0 means the shared text begins with the title, in the brackets used for
    // Chinese titles.
    EXPECT_EQ(host.shares[0].back().find("《Strandix》"), 0u);
}

}  // namespace

TEST_F(LibraryServices, ADistributionTestRequestShowsItsResultInTheTip) {
    StartWithLibrary();
    // A file address in a folder that does not exist makes the request fail without any network.
    VantorLib::ConfigServer::SetBaseAddress(engine::FileUrl(dataDir_ + "/no-server"));
    auto* request = world.CreateObject("KestoAd")->Attach<VantorLib::KestoAdRequest>();
    world.Step();
    request->GetAdConfigTest();
    const engine::SceneObject* tip = world.FindIncludingInactive("Tip");
    ASSERT_NE(tip, nullptr);
    // The request finishes on a worker thread: frames go on, with real time between them.
    for (int frame = 0; frame < 5000 && !tip->activeWithParents(); ++frame) {
        world.Step();
        // The sleep gives the worker real time; with the limit of 5000 frames the wait lasts at
        // least five seconds before giving up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The address is cleared before the assertion, because a failed ASSERT leaves the test at once
    // and would pass the address on to later tests.
    VantorLib::ConfigServer::SetBaseAddress("");
    ASSERT_TRUE(tip->activeWithParents()) << "the unreachable server is reported to the player";
    EXPECT_EQ(tip->FindChild("Text")->Get<engine::Text>()->text, "fail");
}

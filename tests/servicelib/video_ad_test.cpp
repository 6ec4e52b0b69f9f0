// The rewarded-video controller: the network chosen by group and weight, the show with its
// loading overlay, the host's reward and failure reports, and what the preload clocks and the
// interstitial timing get from it.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "ad_show_fixture.h"
#include "platform/ui/image.h"
#include "servicelib/ads/presentation/ad_presentation.h"
#include "servicelib/ads/requests/ad_request_timer.h"

using namespace VantorLib;
using Kind = engine::CallbackQueue::Kind;

namespace {

// Drives VideoAD from the choice of a network to the end of a show. Videos() sets the weights and
// groups, the fake host answers which networks are ready, and a show picks one, puts up the
// loading overlay and calls the host. The host's reports are raised into a queue and reach the
// controller on the next world step, where they run the reward or failure callback. The callbacks,
// the index and the name of the current video are static, so they outlive a single show and even a
// controller.
struct VideoSlot {
    int network, weight, group;
};

// Adds to the ad-show fixture a controller with an overlay, and helpers to set the video table and
// to read a choice back from the log.
class VideoADTest : public AdShowTest {
  public:
    void SetUp() override {
        AdShowTest::SetUp();
        BuildUi();
        loading = world.CreateObject("Loading", ui);
        // Hidden at first, so a visible overlay in a test comes from a show or from the test
        // itself.
        loading->SetActiveFlag(false);
        // The pump delivers the host's queued reports during world steps.
        HostPump::Ensure(world);
        video = world.CreateObject("VideoAD")->Attach<VideoAD>();
        video->Loading = loading->GetHandle();
        // One step lets the controller start before a test uses it.
        world.Step();
        // A network that is switched off is never ready, whatever the host answers, so the ones
        // the tests rely on are switched on here.
        AdBridge::SetAdEnable(AD_IRONSRC, 1);
        AdBridge::SetAdEnable(AD_CHARTBOOST, 1);
    }

    // A distribution whose video table weighs only these networks (every other one weighs 0,
    // in its built-in group).
    void Videos(const std::vector<VideoSlot>& slots) {
        AdItem item;
        for (int n = 0; n < AD_NUM; ++n) {
            // Starts with weight 0 in the built-in group, so a network a test does not name still
            // counts in the size of its group but cannot be drawn.
            VersionAd entry{n, std::string(kAdNames[static_cast<std::size_t>(n)]), 0,
                            BuiltinVideoTable()[static_cast<std::size_t>(n)].g};
            // Replaces weight and group and keeps the name. If a network is listed twice, the
            // later slot wins.
            for (const VideoSlot& s : slots)
                if (s.network == n) entry = {n, entry.n, s.weight, s.group};
            item.videos.push_back(entry);
        }
        // The distribution holds this one item, so its table is the one in use.
        AdsManager::instance().SetAdValue({item});
    }
    void VideoReadyFor(std::initializer_list<int> networks) { ReadyFor("isVideoReady", networks); }

    // The video shown and the draw behind it, from the log of one choice.
    struct Draw {
        AdType chosen;
        int r, total;
    };
    Draw Choose() {
        // Leaves just the lines of this choice in the log.
        ClearLog();
        // r and total stay -1 if no draw was logged, as when no network is ready.
        Draw d{video->GenRewardVideo(), -1, -1};
        // Lines that do not fit the pattern leave both numbers as they are.
        for (const std::string& line : Logged())
            std::sscanf(line.c_str(), "--video rand ad = %d val_add = %d", &d.r, &d.total);
        return d;
    }

    // The networks the host was asked to show, in call order.
    std::vector<int> Shown() const { return NetworksOf("showVideo"); }

    engine::SceneObject* loading = nullptr;
    VideoAD* video = nullptr;
    int rewards = 0, fails = 0;
};

}  // namespace

TEST_F(VideoADTest, WeightsThreeAndOneSplitTheDrawAtThree) {
    Videos({{AD_IRONSRC, 3, 1}, {AD_VUNGLE, 1, 1}});
    VideoReadyFor({AD_IRONSRC, AD_VUNGLE});
    std::map<int, AdType> byDraw;
    // Tries seeds until each of the four draws has come up, and gives up after 199.
    for (int seed = 1; seed < 200 && byDraw.size() < 4; ++seed) {
        world.random().Seed(static_cast<std::uint32_t>(seed));
        Draw d = Choose();
        // The total is the sum of the ready weights, 3 + 1.
        ASSERT_EQ(d.total, 4);
        byDraw[d.r] = d.chosen;
    }
    // The draw runs from 0 to 3 and is held against the running sum of the weights: 0, 1 and 2
    // fall to IronSource, 3 to Vungle.
    EXPECT_EQ(byDraw, (std::map<int, AdType>{
                          {0, AD_IRONSRC}, {1, AD_IRONSRC}, {2, AD_IRONSRC}, {3, AD_VUNGLE}}));
    // The size counts the networks of weight 0 as well; the ready count below holds just the two
    // that take part in the draw.
    EXPECT_TRUE(LoggedLine("--video group 1 size 6"));
    EXPECT_TRUE(LoggedLine("--video AD_ADMOB NOT ready!"));
    EXPECT_TRUE(LoggedLine("--ready count = 2"));
}

TEST_F(VideoADTest, TheChoiceWalksTheGroupsInKeyOrderAndSkipsUnweightedNetworks) {
    struct Case {
        const char* name;
        std::vector<VideoSlot> slots;
        std::vector<int> ready;
        AdType expected;
    };
    // Group keys are compared as strings, so "10" sorts before "2". The test network, Facebook,
    // jumps this order from any group, but it has to be ready and to have a weight.
    const std::vector<Case> cases = {
        {"group 1 has nothing ready, group 2 has",
         {{AD_IRONSRC, 5, 1}, {AD_VUNGLE, 5, 2}},
         {AD_VUNGLE},
         AD_VUNGLE},
        {"a ready network of weight 0 counts as not ready",
         {{AD_VUNGLE, 5, 2}},
         {AD_IRONSRC, AD_VUNGLE},
         AD_VUNGLE},
        {"group \"10\" comes before group \"2\"",
         {{AD_IRONSRC, 5, 2}, {AD_VUNGLE, 5, 10}},
         {AD_IRONSRC, AD_VUNGLE},
         AD_VUNGLE},
        {"the test network, when ready, comes first",
         {{AD_IRONSRC, 5, 1}, {AD_FACEBOOK, 1, 4}},
         {AD_IRONSRC, AD_FACEBOOK},
         AD_FACEBOOK},
        {"the test network not ready: group order",
         {{AD_IRONSRC, 5, 1}, {AD_FACEBOOK, 1, 4}},
         {AD_IRONSRC},
         AD_IRONSRC},
        {"the test network without weight: group order",
         {{AD_IRONSRC, 5, 1}},
         {AD_IRONSRC, AD_FACEBOOK},
         AD_IRONSRC},
        {"nothing ready", {{AD_IRONSRC, 5, 1}}, {}, AD_NONE},
        {"a switched-off network is never ready",
         {{AD_APPLOVIN, 5, 1}, {AD_UNITY, 5, 1}},
         {AD_APPLOVIN, AD_UNITY, AD_UPLTV},
         AD_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        // The host keeps its answers, so a network made ready by one case would stay ready in the
        // next.
        for (int n = 0; n < AD_NUM; ++n) host.Answer("isVideoReady", n, false);
        Videos(c.slots);
        for (int n : c.ready) host.Answer("isVideoReady", n, true);
        EXPECT_EQ(video->GenRewardVideo(), c.expected);
        // The readiness question and the choice must agree, or the game could offer a video that
        // cannot be shown.
        EXPECT_EQ(VideoAD::VideoReady(), c.expected != AD_NONE);
    }
}

TEST_F(VideoADTest, GroupQuestionsAnswerForTheGroupsThatExist) {
    Videos({{AD_IRONSRC, 5, 1}, {AD_VUNGLE, 2, 7}, {AD_ADMOB, 1, 12}});
    VideoReadyFor({AD_VUNGLE});
    EXPECT_TRUE(video->IsVideoGroupReady("7"));
    EXPECT_FALSE(video->IsVideoGroupReady("1"));
    // An unknown group is answered with false or an empty list, not with an error.
    EXPECT_FALSE(video->IsVideoGroupReady("99"));
    EXPECT_TRUE(video->IsVideoGroupContainsAdType("1", AD_IRONSRC));
    EXPECT_FALSE(video->IsVideoGroupContainsAdType("99", AD_IRONSRC));
    EXPECT_TRUE(video->GetVideoVersionAdsGroup("99").empty());
    std::vector<int> others;
    for (const VersionAd& ad : video->GetVideoVersionAdsOthers()) others.push_back(ad.i);
    // IronSource in group "1" is left out: these are the groups beyond the first ones, in string
    // order.
    EXPECT_EQ(others, (std::vector<int>{AD_ADMOB, AD_VUNGLE})) << "key order: \"12\" < \"7\"";
    // The amount is the network's weight in the table; 42 is no network and gives 0.
    EXPECT_EQ(VideoAD::GetVideoAmount(AD_VUNGLE), 2);
    EXPECT_EQ(VideoAD::GetVideoAmount(42), 0);
}

TEST_F(VideoADTest, AWatchedVideoRewardsHidesTheOverlayAndRestartsTheInterstitialWait) {
    InterTiming* timing = MakeInterTiming();
    // An interstitial is ready, so the refusal further down can come from the waiting time alone.
    InterReady();
    // Well into the wait, which makes the reset to 0 visible.
    timing->timing->CurrTime(90);
    Videos({{AD_IRONSRC, 5, 1}});
    VideoReadyFor({AD_IRONSRC});
    ASSERT_TRUE(AdPresentation::VideoReady());
    AdPresentation::ShowADVideo(
        "get 1 hints", [&] { ++rewards; }, [&] { ++fails; });
    // The overlay is up as soon as the call returns, before any frame has passed.
    EXPECT_TRUE(loading->activeFlag());
    EXPECT_EQ(Shown(), std::vector<int>{AD_IRONSRC});
    EXPECT_EQ(VideoAD::currVideoName, "IR");
    EXPECT_EQ(GeneralEvents("RewardedAdsPos"),
              (std::vector<ShownEvent>{{"RewardedAdsPos", "Position=get 1 hints"}}));
    ASSERT_EQ(GeneralEvents("show_video").size(), 1u);
    EXPECT_EQ(timing->GetCurrTime(), 0.0f);
    EXPECT_FALSE(timing->InterShowTiming("Complete")) << "the next break waits a full period";

    host.Raise(Kind::Rewarded, AD_IRONSRC, "rewarded");
    // The report waits in the queue until this step.
    world.Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_FALSE(loading->activeFlag());
    EXPECT_TRUE(LoggedLine("--exe reward callback"));

    // The callback is still set, but the show it belonged to has been rewarded already.
    host.Raise(Kind::Rewarded, AD_IRONSRC, "rewarded again");
    world.Step();
    EXPECT_EQ(rewards, 1) << "a host that reports the reward twice grants it once";

    // The next show grants again with the callback still set.
    VideoReadyFor({AD_IRONSRC});
    // Called on the controller with a position alone, the show uses the callbacks left from
    // before.
    video->ShowADVideo("get 1 hints");
    host.Raise(Kind::Rewarded, AD_IRONSRC, "rewarded");
    world.Step();
    EXPECT_EQ(rewards, 2) << "the callback stays set until replaced";
}

TEST_F(VideoADTest, TheLoadingBarFillsOverTheWait) {
    auto* bar = world.CreateObject("Bar", loading)->Attach<engine::Image>();
    video->loadImage = bar->HandleOf<engine::Image>();
    // Without a reset the bar would begin at 70.
    bar->fillAmount = 0.7f;  // left over from an earlier show
    Videos({{AD_IRONSRC, 5, 1}});
    VideoReadyFor({AD_IRONSRC});
    video->ShowADVideo("get 1 hints");
    // The fill as a percentage.
    EXPECT_EQ(video->Value(), 0) << "each show starts empty";
    std::vector<int> seen;
    for (int second = 0; second < 10; ++second) {
        StepSeconds(1.0f);
        seen.push_back(video->Value());
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Index 4 is the reading after 5 of the 10 seconds.
    EXPECT_NEAR(seen[4], 50, 2);
    EXPECT_GE(seen.back(), 99);
}

TEST_F(VideoADTest, AFailureReportRunsTheFailureCallback) {
    Videos({{AD_VUNGLE, 5, 1}});
    VideoReadyFor({AD_VUNGLE});
    AdPresentation::ShowADVideo(
        "get 3 hints", [&] { ++rewards; }, [&] { ++fails; });
    EXPECT_EQ(Shown(), std::vector<int>{AD_VUNGLE});
    host.Raise(Kind::Failed, AD_VUNGLE, "no fill");
    // The failure is queued like a reward and arrives here.
    world.Step();
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(loading->activeFlag()) << "the failure handler takes the overlay down";
    // What the game's failure handler has to call; the controller leaves the overlay up after a
    // failure.
    AdPresentation::HideVideoLoading();
    EXPECT_FALSE(loading->activeFlag());
}

TEST_F(VideoADTest, WithNoVideoReadyTheFailureRunsAtOnceAndTheOverlayGoesAfterTenSeconds) {
    InterTiming* timing = MakeInterTiming();
    timing->timing->CurrTime(30);
    Videos({{AD_IRONSRC, 5, 1}});
    // With no failure callback the show must get through without calling one.
    video->ShowADVideo("get 1 hints");  // no callbacks set: nothing to run
    VideoAD::SetFailCallback([&] { ++fails; });
    // The first show wrote the same line, so it is cleared to test the second.
    ClearLog();
    video->ShowADVideo("get 1 hints");
    // Run inside the call: no host report and no step are needed.
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(LoggedLine("--ALL VIDEO NOT READY!"));
    // The index and the name go back to their empty values, so no earlier video passes for the
    // current one.
    EXPECT_EQ(VideoAD::videoIndex, AD_NONE);
    EXPECT_EQ(VideoAD::currVideoName, "0");
    EXPECT_TRUE(Shown().empty());
    EXPECT_GT(timing->GetCurrTime(), 29.0f) << "no video shown, no reset";
    EXPECT_TRUE(GeneralEvents("RewardedAdsPos").empty());
    // The two steps end at 9.9 s and 10.1 s, on either side of the ten-second limit.
    StepSeconds(9.9f);
    EXPECT_TRUE(loading->activeFlag());
    StepSeconds(0.2f);
    EXPECT_FALSE(loading->activeFlag());
}

TEST_F(VideoADTest, TheOverlayAfterARewardDependsOnTheNetworkAndTheCallback) {
    struct Case {
        AdType network;
        bool withCallback;
        bool overlayAfter;
        const char* log;
    };
    // With a callback the overlay goes down. Without one it depends on the network: IronSource
    // still takes it down, AdMob leaves it up.
    for (Case c : {Case{AD_IRONSRC, false, false, "--reward callback null "},
                   Case{AD_ADMOB, false, true, "--reward callback null "},
                   Case{AD_ADMOB, true, false, "--exe reward callback"}}) {
        SCOPED_TRACE(AdTypeName(c.network) + (c.withCallback ? " with" : " without"));
        VideoAD::SetRewardCallback(c.withCallback ? VideoCallback([&] { ++rewards; }) : nullptr);
        // Set by hand, so that the reward can be tested for a network without a show.
        VideoAD::videoIndex = c.network;
        loading->SetActiveFlag(true);
        ClearLog();
        // Called directly, past the host's queue, so the result is there without a step.
        video->RewardedVideoCallback();
        EXPECT_EQ(loading->activeFlag(), c.overlayAfter);
        EXPECT_TRUE(LoggedLine(c.log));
    }
    // One of the three cases sets a callback.
    EXPECT_EQ(rewards, 1);
}

TEST_F(VideoADTest, TheReliveSettingRunsTheReliveCallbackInstead) {
    // This setting decides which of the two stored callbacks a reward runs.
    video->callbackType = CallbackType::ReliveCallBack;
    VideoAD::SetRewardCallback([&] { ++rewards; });
    loading->SetActiveFlag(true);
    video->RewardedVideoCallback();
    EXPECT_TRUE(LoggedLine("--rewardlive callback null "));
    // With no relive callback nothing runs, the reward callback included, and the overlay stays
    // up.
    EXPECT_TRUE(loading->activeFlag());
    int relived = 0;
    VideoAD::SetReliveCallback([&] { ++relived; });
    video->RewardedVideoCallback();
    EXPECT_EQ(relived, 1);
    // The ordinary reward callback was set all along and is still not used.
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(loading->activeFlag());
}

TEST_F(VideoADTest, TheHostListenerIsRegisteredOnceAndALaterControllerTakesOver) {
    // The listener is one shared object that outlives the controllers, so a second controller must
    // not register it again.
    EXPECT_EQ(host.CountCalls("setCallBackListener"), 1);
    EXPECT_EQ(host.listener, &AndroidPluginCallback::instance());
    // A name left from an earlier show, to make the reset by the new controller visible.
    VideoAD::currVideoName = "IR";
    auto* second = world.CreateObject("VideoAD2")->Attach<VideoAD>();
    world.Step();
    EXPECT_EQ(VideoAD::instance(), second);
    EXPECT_EQ(VideoAD::currVideoName, "0");
    EXPECT_EQ(host.CountCalls("setCallBackListener"), 1);
    world.Destroy(second->sceneObject());
    world.Step();
    // The first controller still exists but does not become current again.
    EXPECT_EQ(VideoAD::instance(), nullptr);
    // The front call must cope with a null instance and run the failure callback itself.
    AdPresentation::ShowADVideo(
        "get 1 hints", [&] { ++rewards; }, [&] { ++fails; });
    EXPECT_EQ(fails, 1) << "without a controller the offer fails at once";
}

TEST_F(VideoADTest, ThePreloadClocksLoadTheWeightedVideosOfTheirGroup) {
    // Two of these are there to be passed over: Vungle has no weight, and IronSource needs no
    // request.
    Videos({{AD_ADMOB, 5, 1}, {AD_VUNGLE, 0, 1}, {AD_FACEBOOK, 3, 8}, {AD_IRONSRC, 2, 1}});
    host.calls.clear();
    AdRequestTimer::AdRequest("1");
    EXPECT_EQ(NetworksOf("loadVideo"), std::vector<int>{AD_ADMOB})
        << "ironSource loads its videos itself";
    host.calls.clear();
    // Covers the groups without a clock of their own, here group "8".
    AdRequestTimer::AdOthersRequest();
    EXPECT_EQ(NetworksOf("loadVideo"), std::vector<int>{AD_FACEBOOK});
}

TEST_F(VideoADTest, PreloadingEveryNetworkReachesTheHostOnlyForThoseThatLoadOnRequest) {
    host.calls.clear();
    VideoAD::PreLoadVideo();
    EXPECT_TRUE(LoggedLine("--start preload video"));
    // In the order of the network table. The others either load by themselves or cannot be asked.
    EXPECT_EQ(NetworksOf("loadVideo"),
              (std::vector<int>{AD_ADMOB, AD_CHARTBOOST, AD_VUNGLE, AD_FACEBOOK}));
}

TEST_F(VideoADTest, TheVideoTableIsPrintedOnOneLine) {
    Videos({{AD_IRONSRC, 7, 1}});
    VideoAD::PrintVideoValue();
    // One name and weight for each network in table order, with a comma after the last entry too,
    // since the whole line is compared.
    EXPECT_TRUE(LoggedLine(
        "video:{gdt:0,admob:0,chartboost:0,applovin:0,ironsrc:7,vungle:0,unity:0,facebook:0,"
        "bytedance:0,upltv:0,competitor:0,}"));
}

// The network bridges, the facade and the host callback receiver, against a scripted host.
#include <thread>

#include "ads_fixture.h"
#include "servicelib/ads/bridges/absent_bridges.h"
#include "servicelib/ads/bridges/host_pump.h"
#include "servicelib/ads/bridges/hosted_bridges.h"

using namespace VantorLib;
using Kind = engine::CallbackQueue::Kind;

namespace {
using AdBridgesTest = AdsTest;
}  // namespace

// Both ready answers are scripted true before the first question, so a false result can only come
// from the bridge's own switch, which starts at 0.
TEST_F(AdBridgesTest, GuardedBridgesAskTheHostOnlyWhileSwitchedOn) {
    host.Answer("isInterReady", true);
    host.Answer("isBannerReady", true);
    EXPECT_FALSE(IronsrcBridge::instance().InterReady());
    EXPECT_FALSE(IronsrcBridge::instance().BannerReady());
    IronsrcBridge::instance().InterShow();
    IronsrcBridge::instance().BannerPreLoad();
    ChartboostBridge::instance().InterPreLoad();
    EXPECT_TRUE(host.calls.empty()) << "no host call while the switch is 0";
    // The switches are still 0 here, yet both Init calls reach the host, recorded in call order:
    // ironSource, then Chartboost.
    IronsrcBridge::instance().Init();
    ChartboostBridge::instance().Init();
    EXPECT_EQ(NetworksOf("initAds"), (std::vector<int>{AD_IRONSRC, AD_CHARTBOOST}))
        << "Init is not guarded";

    AdBridge::SetAdEnable(AD_IRONSRC, 1);
    EXPECT_TRUE(IronsrcBridge::instance().InterReady());
    IronsrcBridge::instance().BannerShow(-15);
    ASSERT_EQ(host.calls.back().method, "showBanner");
    EXPECT_EQ(host.calls.back().args, engine::HostArgs{std::int32_t{AD_IRONSRC}})
        << "only the network number is passed, not the offset";
    IronsrcBridge::instance().VideoPreLoad();
    EXPECT_EQ(host.CountCalls("loadVideo"), 0) << "ironSource videos load by themselves";
}

TEST_F(AdBridgesTest, UnguardedBridgesAlwaysAskTheHost) {
    host.Answer("isInterReady", AD_ADMOB, true);
    EXPECT_EQ(AdBridge::IsAdEnable(AD_ADMOB), 0);
    EXPECT_TRUE(AdmobBridge::instance().InterReady());
    VungleBridge::instance().VideoPreLoad();
    FBAudienceBridge::instance().InterShow();
    AdmobBridge::instance().VideoPreLoad();
    std::vector<std::string> methods;
    for (const auto& c : host.calls) methods.push_back(c.method);
    // Questions are recorded along with commands, so isInterReady opens the list. The two
    // loadVideo entries look alike here; NetworksOf then tells Vungle's from AdMob's by the
    // network number.
    EXPECT_EQ(methods,
              (std::vector<std::string>{"isInterReady", "loadVideo", "showInter", "loadVideo"}));
    EXPECT_EQ(NetworksOf("loadVideo"), (std::vector<int>{AD_VUNGLE, AD_ADMOB}));
    EXPECT_FALSE(AdmobBridge::instance().BannerReady()) << "no AdMob banners in this game";
    EXPECT_FALSE(FBAudienceBridge::instance().BannerReady());
}

TEST_F(AdBridgesTest, NetworksLeftOutAnswerFalseAndReachNoHost) {
    host.Answer("isInterReady", true);
    host.Answer("isVideoReady", true);
    // With the switches at 1 and the interstitial and video answers scripted true, neither the
    // switch nor the host can explain a false from those two questions: the bridge itself gives
    // it.
    for (int k = 0; k < AD_NUM; ++k) AdBridge::SetAdEnable(k, 1);
    EXPECT_FALSE(ApplovinBridge::instance().InterReady());
    EXPECT_FALSE(UnityAdsBridge::instance().VideoReady());
    EXPECT_FALSE(BytedanceBridge::instance().InterReady());
    EXPECT_FALSE(UPLTVBridge::instance().BannerReady());
    EXPECT_FALSE(CompetitorBridge::instance().InterReady());
    EXPECT_FALSE(CompetitorBridge::instance().FBInterReady(1));
    UnityAdsBridge::instance().Init();
    BytedanceBridge::instance().Init(1);
    UPLTVBridge::instance().InterShow();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(LoggedLine("--unity ads init!"));
}

TEST_F(AdBridgesTest, AppLovinShowRaisesTheAdFlagAndShowsNothing) {
    ApplovinBridge::instance().ShowInter();
    EXPECT_FALSE(AdBridge::IsAding()) << "switched off: nothing";
    AdBridge::SetAdEnable(AD_APPLOVIN, 1);
    ApplovinBridge::instance().ShowInter();
    EXPECT_TRUE(AdBridge::IsAding());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(AdBridgesTest, TheFacadeIgnoresNumbersOutsideTheTable) {
    // 11 lies one past the last network number and -1 before the first. Both the write and the
    // read have to check the range, or they would index outside the switch table.
    AdBridge::SetAdEnable(11, 1);
    AdBridge::SetAdEnable(-1, 1);
    EXPECT_EQ(AdBridge::IsAdEnable(11), 0);
    EXPECT_EQ(AdBridge::IsAdEnable(-1), 0);
    EXPECT_EQ(AdBridge::GetTestAdVideo(), AD_FACEBOOK);
    EXPECT_EQ(AdBridge::GetBuildNumber(), "0") << "a host without an answer";
    host.versionCode = 42;
    EXPECT_EQ(AdBridge::GetBuildNumber(), "42");
    // The comparison covers types as well as values: a list of 64-bit numbers {1, 20}, then a
    // 32-bit -1. The 3 passed in does not appear among the arguments.
    AdBridge::ImpactFeedBack(3);
    ASSERT_EQ(host.calls.back().method, "StartShock");
    EXPECT_EQ(host.calls.back().args,
              (engine::HostArgs{std::vector<std::int64_t>{1, 20}, std::int32_t{-1}}));
    // The load priorities go to the competitor setup once it is there.
    AdBridge::SetInterLoadPriority(2);
    EXPECT_TRUE(LoggedContaining("dropped: no competitor setup"));
    int got = -1;
    AdBridge::SetInterLoadPriorityTarget([&](int p) { got = p; });
    // The value sent before a target existed was dropped, not kept for later, so it is sent again
    // to reach the new target.
    AdBridge::SetInterLoadPriority(2);
    EXPECT_EQ(got, 2);
}

TEST_F(AdBridgesTest, TheAdFlagClearsHalfASecondOfRealTimeAfterTheClose) {
    AdBridge::LockAding();
    world.clock().SetTimeScale(0);  // the game's pause does not hold the flag
    AdBridge::UnlockAding();
    // At 60 frames per second 29 frames are 0.483 s, just short of the half second; the 3 more
    // below make 32 frames, or 0.533 s, just past it.
    world.StepFrames(29);
    EXPECT_TRUE(AdBridge::IsAding());
    world.StepFrames(3);
    EXPECT_FALSE(AdBridge::IsAding());
    EXPECT_EQ(world.FindIncludingInactive("AdUnlockTimer"), nullptr);
}

// The receiver, registered with the host, fed by callbacks raised on the host's own thread.
class AdCallbackTest : public AdsTest {
  public:
    // Registers the receiver as the host's listener and makes sure the world has a pump, so that
    // callbacks wait in a queue and reach these handlers when the world steps. The start and
    // finish handlers also note their thread, which lets a test check where they ran.
    void SetUp() override {
        AdsTest::SetUp();
        AndroidPluginCallback::Register();
        HostPump::Ensure(world);
        AndroidPluginCallback::SetOnAdStarted([this](const std::string& t) {
            started.push_back(t);
            threads.push_back(std::this_thread::get_id());
        });
        AndroidPluginCallback::SetOnAdFinished([this](const std::string& t) {
            finished.push_back(t);
            threads.push_back(std::this_thread::get_id());
        });
        AndroidPluginCallback::SetOnRewarded([this] { ++rewarded; });
        AndroidPluginCallback::SetOnRewardFailed([this] { ++failed; });
    }
    std::vector<std::string> started, finished;
    std::vector<std::thread::id> threads;
    int rewarded = 0, failed = 0;
};

TEST_F(AdCallbackTest, HostEventsReachTheGameOnTheMainThreadOnTheNextFrame) {
    ASSERT_EQ(host.listener, &AndroidPluginCallback::instance());
    std::thread([&] {
        host.Raise(Kind::Opened, AD_IRONSRC, "opened");
        host.Raise(Kind::Rewarded, AD_IRONSRC, "rewarded");
        host.Raise(Kind::Closed, AD_IRONSRC, "closed");
    }).join();
    // The thread has been joined, so the three callbacks are already raised; an empty list shows
    // that they wait for a frame instead of running at once.
    EXPECT_TRUE(started.empty());
    // One step delivers the whole batch. The handlers get the network number as text, so
    // AD_IRONSRC arrives as "4".
    world.Step();
    EXPECT_EQ(started, std::vector<std::string>{"4"});
    EXPECT_EQ(finished, std::vector<std::string>{"4"});
    EXPECT_EQ(rewarded, 1);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_TRUE(LoggedLine("--callback closed"));
    EXPECT_TRUE(AdBridge::IsAding()) << "lowered only half a second after the close";
    world.StepFrames(32);
    EXPECT_FALSE(AdBridge::IsAding());
}

TEST_F(AdCallbackTest, AHostThatCallsFromItsOwnThreadIsHandedOverToo) {
    // Calls the receiver directly, without the host's Raise, from a second thread. The receiver
    // has to queue the event itself: the failure count stays 0 and one entry waits until the step.
    std::thread([] { AndroidPluginCallback::instance().onFailed(AD_ADMOB, "no fill"); }).join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(AndroidPluginCallback::instance().Queued(), 1u);
    world.Step();
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(LoggedLine("--callback no fill"));
}

TEST_F(AdCallbackTest, OnePumpPerWorldAndMissingHandlersAreSkipped) {
    HostPump* pump = HostPump::instance;
    // The second pump finds one in place and removes its whole object, while instance keeps
    // pointing at the first.
    world.CreateObject("second")->Attach<HostPump>();
    world.Step();
    EXPECT_EQ(HostPump::instance, pump);
    EXPECT_EQ(world.Find("second"), nullptr);
    // With the finish handler cleared, the close is passed over without calling an empty function,
    // and the open raised before it is still delivered.
    AndroidPluginCallback::SetOnAdFinished(nullptr);
    host.Raise(Kind::Opened, 7, "o");
    host.Raise(Kind::Closed, 7, "c");
    world.Step();
    EXPECT_EQ(started, std::vector<std::string>{"7"});
    EXPECT_TRUE(finished.empty());
}

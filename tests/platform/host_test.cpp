/*
 * Drives the game's side of the host interface: commands and queries go out by name with a network
 * number, and callbacks come back to a registered listener. Tests that look at callbacks register
 * a Listener through setCallBackListener, issue calls, then Pump, which delivers what has queued
 * up; an expectation that something arrived therefore follows a Pump. The scripted host returns
 * answers set beforehand, while the simulated one plays out loads and shows and keeps counts of
 * them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/host/scripted_host.h"
#include "platform/host/simulated_host.h"

using namespace engine;

namespace {
// Turns each callback into text such as "closed:4", so that kind, network and order compare as one
// vector. The string argument is dropped, and thread holds only the thread of the latest callback.
struct Listener : PluginCallback {
    std::vector<std::string> seen;
    std::thread::id thread;
    void Note(const char* what, int n) {
        seen.push_back(std::string(what) + ":" + std::to_string(n));
        thread = std::this_thread::get_id();
    }
    void onOpened(int n, const std::string&) override { Note("opened", n); }
    void onFailed(int n, const std::string&) override { Note("failed", n); }
    void onRewarded(int n, const std::string&) override { Note("rewarded", n); }
    void onClosed(int n, const std::string&) override { Note("closed", n); }
};
}  // namespace

TEST(HostActivity, WithoutAHostQueriesAreFalseAndCommandsDoNothing) {
    // With the current host cleared, Current() must still give something callable: a query then
    // yields false and a command yields monostate.
    HostActivity::SetCurrent(nullptr);
    EXPECT_FALSE(HostActivity::Current().CallBool("isInterReady", {std::int32_t{3}}));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        HostActivity::Current().Call("showInter", {std::int32_t{3}})));
}

TEST(HostActivity, CallbacksFromAnotherThreadArriveOnThePumpingThread) {
    ScriptedHost host;
    Listener listener;
    host.Call("setCallBackListener", {&listener});
    // Joining first means Raise has certainly finished, so an empty list shows that the callback
    // is waiting in the queue and not that the thread was slow. It also keeps the unlocked vector
    // from being read while the other thread runs.
    std::thread([&] { host.Raise(CallbackQueue::Kind::Closed, 4); }).join();
    EXPECT_TRUE(listener.seen.empty());  // nothing reaches the game outside the pump
    host.Pump();
    EXPECT_EQ(listener.seen, std::vector<std::string>{"closed:4"});
    EXPECT_EQ(listener.thread, std::this_thread::get_id());
}

TEST(HostActivity, ScriptedAnswersPerNetworkOrForAll) {
    ScriptedHost host;
    host.Answer("isInterReady", false);
    // The answer for network 2 wins over the general one, and network 5 falls back to false.
    // CountCalls adds up both queries whatever their network.
    host.Answer("isInterReady", 2, true);
    EXPECT_TRUE(host.CallBool("isInterReady", {std::int32_t{2}}));
    EXPECT_FALSE(host.CallBool("isInterReady", {std::int32_t{5}}));
    EXPECT_EQ(host.CountCalls("isInterReady"), 2);
}

TEST(SimulatedHost, LoadsBecomeReadyAndAShownVideoOpensRewardsAndCloses) {
    SimulatedHost host(0.0, 0.0);
    Listener listener;
    host.Call("setCallBackListener", {&listener});
    EXPECT_FALSE(host.CallBool("isVideoReady", {std::int32_t{1}}));
    host.Call("loadVideo", {std::int32_t{1}});
    // This host runs on real time, so a short sleep lets the load come due. The query afterwards
    // sees it without a Pump in between.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(host.CallBool("isVideoReady", {std::int32_t{1}}));
    host.Call("showVideo", {std::int32_t{1}});
    EXPECT_FALSE(host.CallBool("isVideoReady", {std::int32_t{1}}));  // used up
    host.Pump();
    // One Pump delivers all three, and the reward must come before the close.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"opened:1", "rewarded:1", "closed:1"}));
    host.Call("showInter", {std::int32_t{2}});  // never loaded
    host.Pump();
    EXPECT_EQ(listener.seen.back(), "failed:2");
}

TEST(HostProfile, NetworksByNameOrNumberOverTheDefaultWithValuesClamped) {
    std::string error;
    auto profile = HostProfile::FromJson(
        R"({"default": {"latency": 2},
            "networks": {"admob": {"fill": 0.25}, "5": {"fill": 3, "failure": "error 3"},
                         "nosuch": {"fill": 0}},
            "videoSeconds": 999})",
        &error);
    ASSERT_TRUE(profile) << error;
    EXPECT_EQ(profile->For(1).fill, 0.25);
    EXPECT_EQ(profile->For(1).latency, 2) << "a network takes the default's other values";
    // A fill of 3 is cut to 1.0.
    EXPECT_EQ(profile->For(5).fill, 1.0);
    EXPECT_EQ(profile->For(5).failure, "error 3");
    EXPECT_EQ(profile->For(4).fill, 1.0);
    // The unknown name "nosuch" is dropped without failing the parse, which leaves networks 1 and
    // 5.
    EXPECT_EQ(profile->networks.size(), 2u);
    EXPECT_EQ(profile->videoSeconds, 120);
    for (const char* bad : {"[1, 2]", "{\"default\":", ""})
        EXPECT_FALSE(HostProfile::FromJson(bad, &error)) << bad;
}

TEST(SimulatedHost, ANetworkThatNeverFillsMissesItsShowsAndIronSourceVideosLoadThemselves) {
    HostProfile profile;
    profile.fallback.latency = 0;
    // A fill of zero makes the outcome certain, so the failed load does not depend on chance.
    profile.networks[1] = NetworkProfile{0.0, 0.0, "no fill"};
    SimulatedHost host(profile);
    Listener listener;
    host.Call("setCallBackListener", {&listener});
    host.Call("loadInter", {std::int32_t{1}});
    host.Pump();
    EXPECT_FALSE(host.CallBool("isInterReady", {std::int32_t{1}}));
    host.Call("showInter", {std::int32_t{1}});
    host.Pump();
    EXPECT_EQ(listener.seen.back(), "failed:1");
    // The failed load and the show with nothing to present are counted separately, one each.
    EXPECT_EQ(host.counts().at("Inter").loadsFailed, 1);
    EXPECT_EQ(host.counts().at("Inter").missed, 1);

    host.Call("initAds", {std::int32_t{4}});
    EXPECT_TRUE(host.CallBool("isVideoReady", {std::int32_t{4}})) << "no load asked";
}

TEST(SimulatedHost, ALoadAskedWhileOneIsLoadedKeepsItAndTheSummarySaysSo) {
    double now = 0;
    SimulatedHost host(0.5, 1.0);
    host.SetTimeSource([&] { return now; });
    host.Call("loadInter", {std::int32_t{4}});
    // Moving the test's own clock to 1 lets the first load complete on the next Pump with no real
    // waiting.
    now = 1;
    host.Pump();
    for (int k = 0; k < 3; ++k) host.Call("loadInter", {std::int32_t{4}});
    host.Pump();
    const SimulatedHost::Counts c = host.counts().at("Inter");
    EXPECT_EQ(c.loadsAsked, 4);
    EXPECT_EQ(c.loadsKept, 3);
    EXPECT_EQ(c.loadsFilled, 1) << "one ad, loaded once";
    EXPECT_NE(host.Summary().find("Inter: loads asked 4 (3 found one loaded), filled 1, failed 0, "
                                  "shown 0, missed 0"),
              std::string::npos)
        << host.Summary();
}

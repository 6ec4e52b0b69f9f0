#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/host/scripted_host.h"
#include "platform/host/simulated_host.h"

using namespace engine;

namespace {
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
    HostActivity::SetCurrent(nullptr);
    EXPECT_FALSE(HostActivity::Current().CallBool("isInterReady", {std::int32_t{3}}));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        HostActivity::Current().Call("showInter", {std::int32_t{3}})));
}

TEST(HostActivity, CallbacksFromAnotherThreadArriveOnThePumpingThread) {
    ScriptedHost host;
    Listener listener;
    host.Call("setCallBackListener", {&listener});
    std::thread([&] { host.Raise(CallbackQueue::Kind::Closed, 4); }).join();
    EXPECT_TRUE(listener.seen.empty());  // nothing reaches the game outside the pump
    host.Pump();
    EXPECT_EQ(listener.seen, std::vector<std::string>{"closed:4"});
    EXPECT_EQ(listener.thread, std::this_thread::get_id());
}

TEST(HostActivity, ScriptedAnswersPerNetworkOrForAll) {
    ScriptedHost host;
    host.Answer("isInterReady", false);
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
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(host.CallBool("isVideoReady", {std::int32_t{1}}));
    host.Call("showVideo", {std::int32_t{1}});
    EXPECT_FALSE(host.CallBool("isVideoReady", {std::int32_t{1}}));  // used up
    host.Pump();
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"opened:1", "rewarded:1", "closed:1"}));
    host.Call("showInter", {std::int32_t{2}});  // never loaded
    host.Pump();
    EXPECT_EQ(listener.seen.back(), "failed:2");
}

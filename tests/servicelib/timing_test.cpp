// The plain counter Timing: ticks, updates to an end time, and its events.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "servicelib/ads/timers/timing.h"

using VantorLib::Timing;

namespace {
// Counts how often a Timing raises its two events while the tests drive it by hand. UpdateTiming
// adds a given number of seconds and stops at the end time, while TickTiming adds one frame at the
// world's target rate. Neither moves the time unless counting has been begun, restarted or
// continued.
struct Counts {
    int handler = 0;
    int save = 0;
};

void Listen(Timing& t, Counts& c) {
    t.AddTimingHandler([&c] { ++c.handler; });
    t.AddSaveTiming([&c] { ++c.save; });
}
}  // namespace

TEST(Timing, UpdateStopsExactlyAtTheEndAndRaisesOnEveryLaterStep) {
    Timing t(1.0f);
    Counts c;
    Listen(t, c);
    t.BeginTiming();
    std::vector<float> seen;
    std::vector<int> handlers;
    // The steps add up to 0.4, 0.8 and then 1.2, which is cut to 1.0.
    for (int i = 0; i < 5; ++i) {
        t.UpdateTiming(0.4f);
        seen.push_back(t.CurrTime());
        handlers.push_back(c.handler);
    }
    EXPECT_NEAR(seen[0], 0.4f, 1e-6);
    EXPECT_NEAR(seen[1], 0.8f, 1e-6);
    EXPECT_EQ(seen[2], 1.0f) << "the third step stops at exactly the end";
    EXPECT_EQ(seen[3], 1.0f);
    EXPECT_EQ(seen[4], 1.0f);
    EXPECT_EQ(handlers, (std::vector<int>{0, 0, 1, 2, 3}));
    // Two steps before the end save once each and three at the end save twice each: 8 in all.
    EXPECT_EQ(c.save, 2 + 3 * 2) << "once per step, and again on each step at the end";
    EXPECT_FALSE(t.IfTimingPause()) << "counting stays on until the owner stops it";

    t.StopTiming();
    t.UpdateTiming(0.4f);
    EXPECT_EQ(c.handler, 3) << "a stopped counter raises nothing";
    EXPECT_EQ(c.save, 8);
}

TEST(Timing, TickAddsOneFrameOfTheTargetFramesPerSecond) {
    engine::World world;
    world.clock().SetTargetFramesPerSecond(30);
    // With no end time given, each tick raises the handler.
    Timing t;
    Counts c;
    std::vector<char> order;
    t.AddSaveTiming([&] { order.push_back('s'); });
    t.AddTimingHandler([&] { order.push_back('h'); });
    // A second listener on each event; both are called.
    Listen(t, c);
    t.TickTiming();
    EXPECT_EQ(t.CurrTime(), 0) << "not counting until begun";
    t.BeginTiming();
    for (int i = 0; i < 30; ++i) t.TickTiming();
    // 30 ticks of 1/30 s.
    EXPECT_NEAR(t.CurrTime(), 1.0f, 1e-5);
    EXPECT_EQ(c.handler, 30);
    // A tick saves before it calls the handler.
    EXPECT_EQ(order[0], 's');
    EXPECT_EQ(order[1], 'h');
}

TEST(Timing, ResetRestartAndListenerRemoval) {
    Timing t(2.0f);
    Counts c;
    int token = t.AddTimingHandler([&] { ++c.handler; });
    t.RestartTiming();
    // One step past the end of 2 s raises the handler once, however far it overshoots.
    t.UpdateTiming(3);
    EXPECT_EQ(c.handler, 1);
    t.RemoveTimingHandler(token);
    t.UpdateTiming(3);
    EXPECT_EQ(c.handler, 1);
    t.ResetTiming();
    EXPECT_EQ(t.CurrTime(), 0);
    // A reset also stops the counting, so it has to be continued before the next update.
    EXPECT_TRUE(t.IfTimingPause());
    t.ContinueTiming();
    t.ResetEndTime(0.5f);
    // With an argument CurrTime sets the time: 0.25 + 0.5 = 0.75, cut to the new end of 0.5.
    t.CurrTime(0.25f);
    t.UpdateTiming(0.5f);
    EXPECT_EQ(t.CurrTime(), 0.5f);
}

// The Timer component, stepped at 1/60 s on the real-time clock.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "servicelib/ads/timers/timer.h"

using VantorLib::Timer;

namespace {
// Arms timers with startTiming and counts how many 1/60 s frames pass until the callback runs, so
// times are checked as frame counts: 1 s is 60 frames, or 61 where float rounding leaves the sum
// just short. The arguments after the two callbacks choose real time over scaled time, repeating,
// and destroying the object at the end. Pauses, by the timer itself or by the app going to the
// background, must drop out of the count. Warnings are read from a log sink added for the test.
class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.clock().SetFixedStep(1.0f / 60.0f);
        // Keeps the last 32 messages.
        logged = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32);
        spdlog::default_logger()->sinks().push_back(logged);
    }
    void TearDown() override {
        auto& sinks = spdlog::default_logger()->sinks();
        // The default logger belongs to the whole process, so a sink left here would go on
        // collecting in later tests.
        std::erase(sinks, logged);
    }
    // Steps until the count changes or the limit passes; returns the frames stepped.
    int StepUntilFired(const int& fired, int limit) {
        // A copy of the count; fired is a reference that the timer's callback changes during Step.
        int before = fired;
        for (int i = 1; i <= limit; ++i) {
            world.Step();
            if (fired != before) return i;
        }
        // The limit passed without a firing, which fails the callers' frame checks.
        return -1;
    }
    std::vector<std::string> Logged() const { return logged->last_formatted(); }

    engine::World world;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> logged;
};
}  // namespace

TEST_F(TimerTest, CreateTimerMakesANamedObjectThatWaits) {
    Timer* t = Timer::createTimer("HiddenTimer");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->sceneObject()->name, "HiddenTimer");
    EXPECT_EQ(world.Find("HiddenTimer"), t->sceneObject());
    // A new timer does not run until startTiming; the flags below are the defaults a start without
    // further arguments relies on.
    EXPECT_FALSE(t->isTimer);
    EXPECT_TRUE(t->isLog);
    EXPECT_TRUE(t->isDestory);
    EXPECT_TRUE(t->isIgnoreTimeScale);
}

TEST_F(TimerTest, AOneShotTimerFiresAfterItsTimeAndDestroysItsObject) {
    Timer* t = Timer::createTimer("InterShowTimer");
    int fired = 0;
    std::vector<float> progress;
    t->startTiming(
        1.0f, [&] { ++fired; }, [&](float p) { progress.push_back(p); });
    int frames = StepUntilFired(fired, 120);
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 61) << "the first frame after 1 s";
    // The last progress is exactly 1 even when the final frame runs past the end.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_NEAR(progress.front(), 1.0f / 60, 1e-4);
    // From here t points at a destroyed timer and must not be used.
    EXPECT_EQ(world.FindIncludingInactive("InterShowTimer"), nullptr);
    world.StepFrames(120);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, ARepeatingTimerFiresAfterEachTwoSecondsOfUnpausedTimeAndKeepsItsObject) {
    Timer* t = Timer::createTimer("repeat");
    // A handle can tell whether the object is gone, which a plain pointer cannot.
    engine::Handle<engine::SceneObject> object = t->sceneObject()->GetHandle();
    int fired = 0;
    // Repeating wins over the last argument: the object is kept although destroying is on.
    t->startTiming(
        2.0f, [&] { ++fired; }, nullptr, true, true, true);
    int first = StepUntilFired(fired, 200);
    EXPECT_TRUE(first == 120 || first == 121) << first;
    int second = StepUntilFired(fired, 200);
    EXPECT_TRUE(second == 120 || second == 121) << second;

    // Half a second in, pause for three seconds: the next firing comes 1.5 s after continuing.
    world.StepFrames(30);
    t->pauseTimer();
    world.StepFrames(180);
    EXPECT_EQ(fired, 2);
    t->connitueTimer();
    int third = StepUntilFired(fired, 200);
    // 30 of the 120 frames were used before the pause, so 90 remain; the 180 paused frames count
    // for nothing.
    EXPECT_TRUE(third == 90 || third == 91) << third;
    EXPECT_FALSE(object.Empty());
    // A repeating timer starts its next round by itself and does not reach the ended state.
    EXPECT_TRUE(t->isTimer);
    EXPECT_FALSE(t->isEnd);
}

TEST_F(TimerTest, ATimerStartedBeforeTheBackgroundFiresAfterASecondOfForegroundTime) {
    Timer* t = Timer::createTimer("Wait");
    int fired = 0;
    t->startTiming(1.0f, [&] { ++fired; });
    world.StepFrames(6);  // 0.1 s
    world.SetAppPaused(true);
    world.StepFrames(600);  // ten seconds away
    EXPECT_EQ(fired, 0);
    world.SetAppPaused(false);
    int frames = StepUntilFired(fired, 120);
    // 6 of the 60 frames had run before the app went away, so 54 are left. If the time away
    // counted, the timer would fire on the first frame back.
    EXPECT_GE(frames, 54) << "not at once on the return";
    EXPECT_LE(frames, 55);
}

TEST_F(TimerTest, TheBackgroundLeavesTimersThatWereNotRunningAsTheyWere) {
    Timer* waiting = Timer::createTimer("waiting");  // made, not started
    Timer* held = Timer::createTimer("held");
    int fired = 0;
    held->startTiming(0.5f, [&] { ++fired; });
    held->pauseTimer();
    // Coming back may set going again just the timers that the background itself stopped: one not
    // yet started and one paused by hand must both stay still.
    world.SetAppPaused(true);
    world.SetAppPaused(false);
    EXPECT_FALSE(waiting->isTimer);
    EXPECT_FALSE(held->isTimer);
    // Twice the 0.5 s of the held timer, so a wrongly resumed one would have fired.
    world.StepFrames(60);
    EXPECT_EQ(fired, 0);
    EXPECT_NE(world.Find("waiting"), nullptr);
}

TEST_F(TimerTest, LeftTimeWhilePausedAndAfterTheEnd) {
    Timer* t = Timer::createTimer("left");
    // Both callbacks may be null; the timer still runs to its end.
    t->startTiming(1.0f, nullptr, nullptr, true, false, false);
    world.StepFrames(24);  // 0.4 s
    t->pauseTimer();
    // 24 frames are 0.4 s, which leaves 0.6 s, and the value must stand still during the pause.
    EXPECT_NEAR(t->GetLeftTime(), 0.6f, 1e-4);
    world.StepFrames(60);
    EXPECT_NEAR(t->GetLeftTime(), 0.6f, 1e-4);
    t->connitueTimer();
    world.StepFrames(12);
    // 12 more frames take off another 0.2 s.
    EXPECT_NEAR(t->GetLeftTime(), 0.4f, 1e-4);
    world.StepFrames(60);
    EXPECT_TRUE(t->isEnd);
    // Held at zero, although far more than the rest of the time has passed.
    EXPECT_EQ(t->GetLeftTime(), 0);
    EXPECT_NE(world.Find("left"), nullptr) << "kept: it was told not to destroy its object";
}

TEST_F(TimerTest, PausingOrContinuingAFinishedTimerWarnsAndChangesNothing) {
    Timer* t = Timer::createTimer("done");
    // 0.1 s is 6 frames, so 10 bring it to its end; the object is kept so that it can still be
    // called.
    t->startTiming(0.1f, nullptr, nullptr, true, false, false);
    world.StepFrames(10);
    ASSERT_TRUE(t->isEnd);
    // The time the timer has set aside for pauses; a late pause and continue must not add to it.
    const float offset = t->offsetTime;
    t->pauseTimer();
    t->connitueTimer();
    EXPECT_EQ(t->offsetTime, offset);
    EXPECT_FALSE(t->isTimer);
    auto lines = Logged();
    ASSERT_GE(lines.size(), 2u);
    // The pause wrote the line before last, the continue the last one.
    EXPECT_NE(lines[lines.size() - 2].find("计时已经结束！"), std::string::npos);
    EXPECT_NE(lines.back().find("计时已经结束！请从新计时！"), std::string::npos);

    t->isLog = false;
    t->pauseTimer();
    EXPECT_EQ(Logged().size(), lines.size());
}

TEST_F(TimerTest, ScaledTimeFollowsTheTimeScale) {
    Timer* t = Timer::createTimer("scaled");
    int fired = 0;
    // The false selects scaled time.
    t->startTiming(
        0.5f, [&] { ++fired; }, nullptr, false);
    // At half speed 0.5 s of game time takes 1 s, or 60 frames.
    world.clock().SetTimeScale(0.5f);
    int frames = StepUntilFired(fired, 200);
    EXPECT_TRUE(frames == 60 || frames == 61) << frames;
}

TEST_F(TimerTest, StartTimingKeepsTheOldCallbackWhenGivenNoneAndChangeTargetAdds) {
    Timer* t = Timer::createTimer("again");
    int fired = 0;
    t->startTiming(
        0.2f, [&] { ++fired; }, nullptr, true, false, false);
    world.StepFrames(20);
    EXPECT_EQ(fired, 1);
    // The null leaves the callback of the first start in place, so fired can still change. That
    // start kept the object, which makes a second one possible.
    t->startTiming(0.2f, nullptr);
    // Added to the target and not put in its place: 0.2 + 0.3 = 0.5 s, or 30 frames.
    t->changeTargetTime(0.3f);
    EXPECT_FLOAT_EQ(t->timeTarget, 0.5f);
    int frames = StepUntilFired(fired, 60);
    EXPECT_TRUE(frames == 30 || frames == 31) << frames;
}

TEST_F(TimerTest, ACallbackThatStartsItsTimerAgainIsNotCutShort) {
    Timer* t = Timer::createTimer("chain");
    int fired = 0;
    t->startTiming(0.2f, [&] {
        // The restart happens inside the firing, so the ending code that runs after the callback
        // must notice it and neither stop the timer nor destroy its object.
        if (++fired == 1) t->startTiming(0.2f, nullptr);
    });
    // Two rounds of 12 frames fit in 40; after the second one the object goes.
    world.StepFrames(40);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(world.Find("chain"), nullptr);
}

TEST_F(TimerTest, GamePauseHooksPauseAndContinue) {
    Timer* t = Timer::createTimer("game");
    t->startTiming(1.0f, nullptr);
    t->OnPauseGame();
    // The hook sets its own flag and also stops the clock; resuming undoes both.
    EXPECT_TRUE(t->paused);
    EXPECT_FALSE(t->isTimer);
    t->OnResumeGame();
    EXPECT_FALSE(t->paused);
    EXPECT_TRUE(t->isTimer);
}

// Delayed calls and routines: timing in scaled and real time, cancellation, and their tie to
// the life of their component.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"

using namespace engine;

namespace {
class Plain : public ComponentOf<Plain> {};

class SchedulingTest : public ::testing::Test {
  protected:
    // Steps of 0.1 s let the tests count time in frames: three frames make 0.3 s.
    SchedulingTest() {
        world.clock().SetFixedStep(0.1f);
        owner = world.CreateObject("owner")->Attach<Plain>();
    }
    World world;
    // Belongs to the world through its object, so it must not be used once that object has been
    // destroyed and freed.
    Plain* owner;
};

// Counts once before its first wait and once per resumption, so n frames after the start the count
// is n + 1. The reference is kept in the coroutine, so the variable must outlive it.
Routine Counter(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame{};
    }
}

Routine WaitThenMark(bool& done, float seconds, bool real) {
    if (real)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    done = true;
}
}  // namespace

TEST_F(SchedulingTest, CallLaterFiresOnceAfterItsDelay) {
    int calls = 0;
    owner->CallLater("Tick", 0.3f, [&] { ++calls; });
    EXPECT_TRUE(owner->HasPendingCall("Tick"));
    world.StepFrames(2);  // t = 0.2
    EXPECT_EQ(calls, 0);
    world.StepFrames(1);  // t = 0.3
    EXPECT_EQ(calls, 1);
    world.StepFrames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(owner->HasPendingCall("Tick"));
}

TEST_F(SchedulingTest, CallRepeatedlyKeepsItsRateUntilCancelledByName) {
    int ticks = 0, other = 0;
    owner->CallRepeatedly("Tick", 0.2f, 0.5f, [&] { ++ticks; });
    // Runs beside "Tick" to show that cancelling by name leaves calls with other names alone.
    owner->CallRepeatedly("Other", 0.0f, 1.0f, [&] { ++other; });
    world.StepFrames(12);  // t = 1.2: ticks at 0.2, 0.7, 1.2
    EXPECT_EQ(ticks, 3);
    owner->CancelCalls("Tick");
    world.StepFrames(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(owner->HasPendingCall("Other"));
    owner->CancelCalls();
    EXPECT_FALSE(owner->HasPendingCall("Other"));
}

TEST_F(SchedulingTest, DelayedCallsDieWithTheirComponent) {
    int calls = 0;
    owner->CallRepeatedly("Tick", 0.1f, 0.1f, [&] { ++calls; });
    world.StepFrames(2);
    EXPECT_EQ(calls, 2);
    world.Destroy(owner->sceneObject());
    world.StepFrames(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulingTest, ScaledWaitsStopWithTimeScaleZeroRealWaitsDoNot) {
    bool scaledDone = false, realDone = false;
    owner->StartRoutine(WaitThenMark(scaledDone, 0.5f, false));
    owner->StartRoutine(WaitThenMark(realDone, 0.5f, true));
    world.clock().SetTimeScale(0);
    // Ten frames are 1 s of real time, enough for the real wait of 0.5 s, while scaled time does
    // not move at all.
    world.StepFrames(10);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    // Each 0.1 s step now counts as 0.2 s: two frames give 0.4, short of 0.5, and the third gives
    // 0.6.
    world.clock().SetTimeScale(2);
    world.StepFrames(2);  // 0.4 s of scaled time
    EXPECT_FALSE(scaledDone);
    world.StepFrames(1);
    EXPECT_TRUE(scaledDone);
}

TEST_F(SchedulingTest, RoutineRunsToItsFirstWaitAtOnceThenOncePerFrame) {
    int count = 0;
    owner->StartRoutine(Counter(count));
    EXPECT_EQ(count, 1);
    world.StepFrames(3);
    EXPECT_EQ(count, 4);
}

TEST_F(SchedulingTest, WaitUntilResumesOnTheFrameTheConditionHolds) {
    bool flag = false, done = false;
    // The variables come in as parameters because a coroutine keeps its parameters in its own
    // frame. Captures would live in the lambda object, a temporary that is gone before the routine
    // resumes.
    owner->StartRoutine([](bool& f, bool& d) -> Routine {
        co_await WaitFor{[&f] { return f; }};
        d = true;
    }(flag, done));
    world.StepFrames(3);
    EXPECT_FALSE(done);
    flag = true;
    world.Step();
    EXPECT_TRUE(done);
}

TEST_F(SchedulingTest, RoutinesStopWhenStoppedDeactivatedOrDestroyed) {
    int a = 0, b = 0, c = 0;
    RoutineId ida = owner->StartRoutine(Counter(a));
    auto* other = world.CreateObject("other")->Attach<Plain>();
    other->StartRoutine(Counter(b));
    auto* third = world.CreateObject("third")->Attach<Plain>();
    third->StartRoutine(Counter(c));
    // Each counter went to 1 when it was started and goes to 2 here, so a final 2 means that no
    // resumption happened after the three ways of stopping below.
    world.Step();
    owner->StopRoutine(ida);
    other->sceneObject()->SetActiveFlag(false);
    world.Destroy(third->sceneObject());
    world.StepFrames(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);  // nothing runs on an object marked for destruction
}

TEST_F(SchedulingTest, RoutineMayStopItselfWhileRunning) {
    int count = 0;
    owner->StartRoutine([](Plain* self, int& n) -> Routine {
        for (;;) {
            ++n;
            // The routine stops itself while it is still executing, so its frame has to stay alive
            // until control reaches the co_await below. The count is 1 at the start and 2 in the
            // first frame; the four frames left add nothing.
            if (n == 2) self->StopAllRoutines();
            co_await NextFrame{};
        }
    }(owner, count));
    world.StepFrames(5);
    EXPECT_EQ(count, 2);
}

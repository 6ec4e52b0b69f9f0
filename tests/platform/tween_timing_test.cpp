// Durations, delays, loops, clocks and callbacks of single tweens, stepped at 1/60 s.
#include <string>
#include <vector>

#include "tests/platform/tween_fixture.h"

using namespace engine;

TEST_F(TweenTest, ATweenMadeBetweenFramesEndsAfterItsDurationWithEase) {
    // Starts outside the range 0 to 10, so even a write of the start value would show.
    float v = -1;
    bool done = false;
    tweens::Value(world, 0.0f, 10.0f, 1.0f, [&](float x) { v = x; })
        ->Easing(Ease::Linear)
        .WhenDone([&] { done = true; });
    EXPECT_EQ(v, -1) << "nothing is written before the first frame";
    world.StepFrames(30);
    EXPECT_NEAR(v, 5, 1e-3);
    world.StepFrames(29);
    EXPECT_FALSE(done);
    world.Step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0;
    auto t = tweens::Value(world, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; });
    EXPECT_EQ(t->ease(), Ease::OutQuad);
    world.StepFrames(30);
    // Out-quad at half time is 1 - (1 - 0.5)² = 0.75, where a linear tween would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-3);
}

namespace {
// Starts a tween from its first Update, as game code does.
class Starter : public ComponentOf<Starter> {
  public:
    // Both pointers refer to variables of the test and must be set after Attach but before the
    // first Update, which copies them into the tween's callbacks.
    float* value = nullptr;
    bool* done = nullptr;
    void Update() override {
        if (started_) return;
        started_ = true;
        tweens::Value(world(), 0.0f, 1.0f, 0.5f, [v = value](float x) {
            *v = x;
        })->WhenDone([d = done] { *d = true; });
    }

  private:
    bool started_ = false;
};
}  // namespace

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNext) {
    float v = -1;
    bool done = false;
    auto* s = world.CreateObject("starter")->Attach<Starter>();
    s->value = &v;
    s->done = &done;
    world.Step();  // the tween is made in this frame's Update
    EXPECT_EQ(v, -1);
    // The frame that made the tween does not count towards its 0.5 s, so 29 more leave it one
    // short and the next one completes it.
    world.StepFrames(29);
    EXPECT_FALSE(done);
    world.Step();
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, DelayWaitsBeforeTheStartValueIsRead) {
    auto* o = world.CreateObject("o");
    tweens::LocalMoveX(o, 10, 0.5f)->StartAfter(0.5f).Easing(Ease::Linear);
    world.StepFrames(15);
    o->SetPositionInParent({4, 0});  // moved during the delay: the tween starts from here
    world.StepFrames(15);
    EXPECT_FLOAT_EQ(o->positionInParent().x, 4);
    // Halfway from 4 to 10 is 7; a start value read when the tween was made would have been 0 and
    // given 5.
    world.StepFrames(15);
    EXPECT_NEAR(o->positionInParent().x, 7, 1e-3);
    world.StepFrames(15);
    EXPECT_FLOAT_EQ(o->positionInParent().x, 10);
}

TEST_F(TweenTest, LoopsRestartFromTheBeginningAndCountDown) {
    std::vector<float> ends;
    int steps = 0, completes = 0;
    float v = 0;
    tweens::Value(world, 0.0f, 1.0f, 0.5f, [&](float x) { v = x; })
        ->Repeat(3)
        .Easing(Ease::Linear)
        .WhenLoopEnds([&] {
            // The value is recorded here to show that the setter has already received the end of
            // the loop, 1, before the callback runs.
            ++steps;
            ends.push_back(v);
        })
        .WhenDone([&] { ++completes; });
    world.StepFrames(31);
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(v, 1.0f / 30, 1e-3) << "the second loop starts again from 0";
    world.StepFrames(59);
    // Three loops have two ends between them: the last one reports through WhenDone and not
    // through WhenLoopEnds.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(ends, (std::vector<float>{1, 1}));
    EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int steps = 0;
    bool done = false;
    // The setter may be null; the tween then just keeps time and calls its callbacks.
    auto t = tweens::Value(world, 0.0f, 1.0f, 0.25f, nullptr);
    t->Repeat(-1).WhenLoopEnds([&] { ++steps; }).WhenDone([&] { done = true; });
    world.StepFrames(Frames(10));
    // Ten seconds are 600 frames, and a loop of 0.25 s takes 15 of them, hence 40.
    EXPECT_EQ(steps, 40);
    EXPECT_FALSE(done);
    EXPECT_TRUE(t->IsPlaying());
}

TEST_F(TweenTest, ScaledTimeFollowsTheTimeScaleAndRealTimeIgnoresIt) {
    float scaled = 0, real = 0;
    tweens::Value(world, 0.0f, 1.0f, 1.0f, [&](float x) { scaled = x; })->Easing(Ease::Linear);
    tweens::Value(world, 0.0f, 1.0f, 1.0f, [&](float x) { real = x; })
        ->Easing(Ease::Linear)
        .UseRealTime(true);
    world.clock().SetTimeScale(0.5f);
    // Half a second of real time is 0.25 s of scaled time. With the scale at 0 below, the first
    // tween stays there while the second finishes its 1 s.
    world.StepFrames(30);
    EXPECT_NEAR(scaled, 0.25f, 1e-3);
    EXPECT_NEAR(real, 0.5f, 1e-3);
    world.clock().SetTimeScale(0);
    world.StepFrames(30);
    EXPECT_NEAR(scaled, 0.25f, 1e-3);
    EXPECT_FLOAT_EQ(real, 1);
}

TEST_F(TweenTest, UpdateRunsEveryFrameAfterTheSetterAndOnceMoreBeforeComplete) {
    std::vector<std::string> calls;
    float v = 0;
    // Lasts three frames, so v is 1/3, 2/3 and 1. Multiplying by 3 and adding 0.5 before the cut
    // to int gives the frame's number in spite of rounding errors.
    tweens::Value(world, 0.0f, 1.0f, 3 * kStep, [&](float x) { v = x; })
        ->Easing(Ease::Linear)
        .OnUpdate(
            [&] { calls.push_back("update " + std::to_string(static_cast<int>(v * 3 + 0.5f))); })
        .WhenDone([&] { calls.push_back("complete"); });
    // Two frames more than the tween needs, to show that neither callback runs again after
    // completion.
    world.StepFrames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"update 1", "update 2", "update 3", "complete"}));
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTweenOrAllTweens) {
    int updates = 0;
    bool done = false;
    auto t = tweens::Value(world, 0.0f, 1.0f, 1.0f, nullptr);
    t->OnUpdate([&] {
         // Kills the tween from inside its own callback, while the manager is still working
         // through its tweens, so the running callback must not be destroyed under itself.
         if (++updates == 3) tweens().StopAll();
     }).WhenDone([&] { done = true; });
    // Twice the tween's duration, so it would have completed by now had the kill not held.
    world.StepFrames(Frames(2));
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(done);
    EXPECT_TRUE(t->IsKilled());
}

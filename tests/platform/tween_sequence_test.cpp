// Composition of sequences: append, join, insert, intervals, callbacks and loops.
#include <string>
#include <vector>

#include "tests/platform/tween_fixture.h"

using namespace engine;

namespace {
// A linear value tween that records what it is given.
std::shared_ptr<ValueTween<float>> Track(World& world, float& v, float from, float to,
                                         float duration) {
    // The setter holds a reference to v, so the variable must outlive the tween and any sequence
    // it is placed in.
    auto t = tweens::Value(world, from, to, duration, [&v](float x) { v = x; });
    t->Easing(Ease::Linear);
    return t;
}
}  // namespace

TEST_F(TweenTest, AppendPlaysOneAfterAnotherAndJoinAlongside) {
    float a = 0, b = 0, c = 0;
    bool done = false;
    auto seq = tweens::NewSequence(world);
    // The first tween fills 0 to 0.5 s, the joined one 0 to 0.25 s beside it, and the last 0.5 to
    // 1.0 s, which makes the duration 1.0.
    seq->Then(Track(world, a, 0, 1, 0.5f))
        .With(Track(world, b, 0, 1, 0.25f))
        .Then(Track(world, c, 0, 1, 0.5f));
    seq->WhenDone([&] { done = true; });
    EXPECT_DOUBLE_EQ(seq->Duration(), 1.0);
    EXPECT_EQ(tweens().ActiveCount(), 1) << "placed tweens belong to the sequence";

    world.StepFrames(15);
    EXPECT_NEAR(a, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(c, 0) << "the appended tween waits for the end of the longest before it";
    // Now at 0.75 s, halfway through the last tween. Fourteen more frames make 59, one short of
    // the end.
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(c, 0.5f, 1e-3);
    world.StepFrames(14);
    EXPECT_FALSE(done);
    world.Step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(c, 1);
}

TEST_F(TweenTest, InsertIntervalAndCallbacksKeepTheirTimes) {
    std::vector<std::string> calls;
    float v = 0;
    auto seq = tweens::NewSequence(world);
    // The wait ends at 0.5 s, where the first call is placed. The inserted tween runs from 0.25 to
    // 0.75 s and so lengthens the sequence; the last call goes to that new end, not to 0.5. CallAt
    // takes a time from the start and does not move the end.
    seq->ThenWait(0.5f)
        .ThenCall([&] { calls.push_back("after interval"); })
        .At(0.25f, Track(world, v, 0, 1, 0.5f))
        .CallAt(0.1f, [&] { calls.push_back("at 0.1"); })
        .ThenCall([&] { calls.push_back("end"); });
    seq->WhenDone([&] { calls.push_back("complete"); });
    EXPECT_DOUBLE_EQ(seq->Duration(), 0.75);

    world.StepFrames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.1"}));
    // Fourteen frames in all, about 0.23 s, just before the inserted tween begins. The next 16
    // reach 0.5 s, halfway through it.
    world.StepFrames(8);
    EXPECT_EQ(v, 0) << "the inserted tween starts at 0.25 s";
    world.StepFrames(16);
    EXPECT_NEAR(v, 0.5f, 1e-3);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.1", "after interval"}));
    // The end at 0.75 s is reached in this stretch; the call placed there must come before the
    // completion callback.
    world.StepFrames(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.1", "after interval", "end", "complete"}));
}

TEST_F(TweenTest, APlacedTweenReadsItsStartWhenItsPlaceIsReached) {
    auto* o = world.CreateObject("o");
    auto seq = tweens::NewSequence(world);
    seq->Then(tweens::LocalMoveX(o, 2, 0.5f)).Then(tweens::LocalMoveX(o, 5, 0.5f));
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(o->positionInParent().x, 2);
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(o->positionInParent().x, 5);
}

TEST_F(TweenTest, ALoopingSequenceRestartsItsTweensAndCallbacks) {
    auto* o = world.CreateObject("o");
    int calls = 0, updates = 0;
    auto seq = tweens::NewSequence(world);
    seq->Then(tweens::Scale(o, 2.0f, 1.0f)->Easing(Ease::Linear)).ThenCall([&] { ++calls; });
    seq->Repeat(-1).OnUpdate([&] { ++updates; });
    world.StepFrames(30);
    EXPECT_NEAR(o->scaleInParent().x, 1.5f, 1e-3);
    // Frame 61 is the first of the second loop, so the scale has moved 1/60 on from 1.
    world.StepFrames(31);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(o->scaleInParent().x, 1 + 1.0f / 60, 1e-3) << "each loop starts from scale 1";
    world.StepFrames(60);
    EXPECT_EQ(calls, 2);
    // One update for each of the 30 + 31 + 60 frames, so passing from one loop to the next neither
    // skips nor doubles one.
    EXPECT_EQ(updates, 121);
}

TEST_F(TweenTest, APlacedTweenCannotBePlacedTwiceNorAfterTheStart) {
    float v = 0;
    auto inner = Track(world, v, 0, 1, 0.5f);
    auto first = tweens::NewSequence(world);
    auto second = tweens::NewSequence(world);
    first->Then(inner);
    // The tween already belongs to the first sequence, so this is ignored and the second stays
    // empty with duration 0.
    second->Then(inner);
    EXPECT_DOUBLE_EQ(second->Duration(), 0);
    world.Step();
    // The step above started the first sequence, so a tween of 5 s is no longer taken in and the
    // duration stays at 0.5.
    first->Then(Track(world, v, 0, 1, 5));
    EXPECT_DOUBLE_EQ(first->Duration(), 0.5);
}

// Control by id and for all, and tweens whose targets are destroyed.
#include "platform/render/sprite_view.h"
#include "tests/platform/tween_fixture.h"

using namespace engine;

namespace {
class TweenControlTest : public TweenTest {
  protected:
    // Three linear tweens of 1 s: two with id "a", one with id "b".
    void SetUp() override {
        TweenTest::SetUp();
        // The index is captured by value because the setter runs long after the loop has ended.
        // Easing is called through the pointer and returns a reference, hence the dot before Tag.
        for (int i = 0; i < 3; ++i)
            tweens::Value(world, 0.0f, 1.0f, 1.0f, [this, i](float x) { v[i] = x; })
                ->Easing(Ease::Linear)
                .Tag(i < 2 ? "a" : "b");
        // Thirty frames are 0.5 s, so each test below starts with all three values at about 0.5.
        world.StepFrames(30);
    }
    float v[3] = {0, 0, 0};
};
}  // namespace

TEST_F(TweenControlTest, PauseAndPlayById) {
    // The calls by id return how many tweens they affected: two carry "a", and an unknown id gives
    // 0.
    EXPECT_EQ(tweens().Pause("a"), 2);
    EXPECT_TRUE(tweens().IsTweening("a"));
    EXPECT_FALSE(tweens().IsTweening("a", true)) << "paused tweens exist but do not play";
    // A further 0.25 s takes "b" from 0.5 to 0.75, while the paused pair stays at 0.5.
    world.StepFrames(15);
    EXPECT_NEAR(v[0], 0.5f, 1e-3);
    EXPECT_NEAR(v[1], 0.5f, 1e-3);
    EXPECT_NEAR(v[2], 0.75f, 1e-3);
    EXPECT_EQ(tweens().Play("a"), 2);
    world.StepFrames(15);
    EXPECT_NEAR(v[0], 0.75f, 1e-3);
    EXPECT_EQ(tweens().Pause("none"), 0);
}

TEST_F(TweenControlTest, KillById) {
    EXPECT_EQ(tweens().Kill("b"), 1);
    EXPECT_FALSE(tweens().IsTweening("b"));
    world.StepFrames(15);
    EXPECT_NEAR(v[2], 0.5f, 1e-3) << "a killed tween stays where it was";
    EXPECT_EQ(tweens().ActiveCount(), 2);
    // The second argument asks for completion: the end value 1 is written during the call itself,
    // with no frame in between.
    EXPECT_EQ(tweens().Kill("a", true), 2);
    EXPECT_FLOAT_EQ(v[0], 1) << "kill with completion jumps to the end";
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenControlTest, RestartByIdGoesBackToTheStartValuesAndPlays) {
    tweens().Pause("b");
    // Restarting also ends the pause. The start value is written at once, so v[2] is 0 before any
    // frame runs, and 30 frames later it is at 0.5 again.
    EXPECT_EQ(tweens().Restart("b"), 1);
    EXPECT_FLOAT_EQ(v[2], 0);
    EXPECT_TRUE(tweens().IsTweening("b", true));
    world.StepFrames(30);
    EXPECT_NEAR(v[2], 0.5f, 1e-3);
    EXPECT_NEAR(v[0], 1.0f, 1e-3);
}

TEST_F(TweenControlTest, PausePlayKillAndRestartAll) {
    EXPECT_EQ(tweens().PauseAll(), 3);
    world.StepFrames(10);
    EXPECT_NEAR(v[1], 0.5f, 1e-3);
    EXPECT_EQ(tweens().PlayAll(), 3);
    EXPECT_EQ(tweens().RestartAll(), 3);
    EXPECT_FLOAT_EQ(v[0], 0);
    // Six frames are 0.1 s, which puts the restarted linear tweens at 0.1.
    world.StepFrames(6);
    EXPECT_NEAR(v[1], 0.1f, 1e-3);
    EXPECT_EQ(tweens().StopAll(), 3);
    EXPECT_FALSE(tweens().IsTweening("a"));
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, RestartOfASequenceRestoresTheFirstStartOfEachValue) {
    auto* o = world.CreateObject("o");
    o->SetPositionInParent({1, 0});
    auto seq = tweens::NewSequence(world);
    seq->Then(tweens::LocalMoveX(o, 3, 0.5f)).Then(tweens::LocalMoveX(o, 8, 0.5f));
    seq->Tag("move");
    // At 0.75 s the sequence is halfway through its second move, which began at 3. The restart has
    // to go back past that to 1, the value the first move began from.
    world.StepFrames(45);
    tweens().Restart("move");
    EXPECT_FLOAT_EQ(o->positionInParent().x, 1);
    world.StepFrames(60);
    EXPECT_FLOAT_EQ(o->positionInParent().x, 8);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedIsKilledWithoutCallbacks) {
    auto* o = world.CreateObject("o");
    bool done = false;
    int updates = 0;
    auto t = tweens::LocalMoveX(o, 10, 1.0f);
    // One update per frame gives 10 before the object is marked. The count must stay at 10, so
    // even the frame in which the object still exists runs no update.
    t->OnUpdate([&] { ++updates; }).WhenDone([&] { done = true; }).Tag("mark");
    world.StepFrames(10);
    world.Destroy(o);  // marked now, freed at the end of the next frame
    world.StepFrames(60);
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(done);
    EXPECT_TRUE(t->IsKilled());
    EXPECT_FALSE(tweens().IsTweening("mark"));
}

namespace {
// Destroys an object from its Update, before the tweens of that frame run.
class Destroyer : public ComponentOf<Destroyer> {
  public:
    // Not owned; while it is null, Update does nothing.
    SceneObject* victim = nullptr;
    // Compared for equality with the frame count, so the victim is destroyed in a single frame and
    // the pointer is not used again later.
    int atFrame = 0;
    void Update() override {
        if (victim && world().clock().frameCount() == atFrame) world().Destroy(victim);
    }
};
}  // namespace

TEST_F(TweenTest, ASequenceStopsAsAWholeWhenOneTargetDies) {
    auto* keep = world.CreateObject("keep");
    auto* doomed = world.CreateObject("doomed");
    auto* sprite = doomed->Attach<SpriteView>();
    auto* d = world.CreateObject("destroyer")->Attach<Destroyer>();
    d->victim = doomed;
    d->atFrame = 20;
    bool done = false, called = false;
    auto seq = tweens::NewSequence(world);
    // The fade on the doomed sprite runs alongside the scaling of an object that lives on. Losing
    // the one target must stop the other tween too, as well as the call placed after them.
    seq->Then(tweens::Scale(keep, 2.0f, 0.5f)).With(tweens::Fade(sprite, 0.0f, 0.5f)).ThenCall([&] {
        called = true;
    });
    seq->WhenDone([&] { done = true; });
    // Stops short of frame 20. The destroyer acts before the tweens of its frame run, so the scale
    // read next must be the last one ever written.
    world.StepFrames(19);
    float scaleWhenKilled = keep->scaleInParent().x;
    world.StepFrames(60);
    EXPECT_TRUE(seq->IsKilled());
    EXPECT_FALSE(done);
    EXPECT_FALSE(called);
    EXPECT_FLOAT_EQ(keep->scaleInParent().x, scaleWhenKilled) << "nothing in it runs again";
}

TEST_F(TweenTest, AComponentTargetDestroyedAloneKillsItsTween) {
    auto* o = world.CreateObject("o");
    auto* sprite = o->Attach<SpriteView>();
    auto t = tweens::Fade(sprite, 0.0f, 1.0f);
    world.StepFrames(5);
    // The object itself lives on; the tween is tied to the component it fades and not to the
    // object that carries it.
    world.Destroy(sprite);
    world.StepFrames(5);
    EXPECT_TRUE(t->IsKilled());
}

TEST_F(TweenTest, HelpersGivenNoTargetReturnAStoppedTween) {
    auto t = tweens::Move(nullptr, {1, 1}, 1);
    // A bare nullptr has no component type from which the helper could be chosen, so the cast
    // supplies one.
    auto f = tweens::Fade(static_cast<SpriteView*>(nullptr), 0.5f, 1);
    // The helpers return a real tween even without a target, so callers can chain settings without
    // testing for null. Those settings do not bring it back to life.
    t->Tag("x").Repeat(3);
    EXPECT_TRUE(t->IsKilled());
    EXPECT_TRUE(f->IsKilled());
    EXPECT_FALSE(tweens().IsTweening("x"));
}

TEST_F(TweenTest, TheManagerKeepsItsObjectAcrossSceneLoads) {
    float v = 0;
    tweens::Value(world, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; })->Tag("keep");
    world.LoadScene(nullptr);
    world.StepFrames(60);
    EXPECT_FLOAT_EQ(v, 1);
}

namespace {
// Makes a tween while it is being destroyed, as a board's teardown might.
class TweensOnDestroy : public ComponentOf<TweensOnDestroy> {
  public:
    // Runs while the world is being torn down, when asking for a tween may come after the manager
    // itself has gone.
    void OnDestroy() override { tweens::Value(world(), 0.0f, 1.0f, 1.0f, nullptr); }
};
}  // namespace

TEST(TweenManagerLifetime, AWorldTornDownWhileMakingTweensLeavesNoStaleManager) {
    // The world is a local of the loop, so a later round may well get the same address as the one
    // before. A manager remembered for a dead world would then turn up here.
    for (int round = 0; round < 3; ++round) {
        World world;
        world.clock().SetFixedStep(1.0f / 60.0f);
        float v = 0;
        tweens::Value(world, 0.0f, 1.0f, 0.5f, [&](float x) { v = x; });
        world.CreateObject("board")->Attach<TweensOnDestroy>();
        world.StepFrames(30);
        EXPECT_FLOAT_EQ(v, 1) << "round " << round;
        EXPECT_EQ(TweenManager::Find(world), &TweenManager::Of(world));
    }
}

TEST_F(TweenTest, AFinishedTweenKeptForRestartsPlaysAgainById) {
    auto* hand = world.CreateObject("hand");
    int completes = 0;
    auto t = tweens::Move(hand, {4, 0, 0}, 0.5f);
    // With ReleaseWhenDone(false) the manager keeps the finished tween, so Restart can still find
    // it by id although IsTweening no longer reports it.
    t->Tag("move").ReleaseWhenDone(false).WhenDone([&] { ++completes; });
    world.StepFrames(30);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tweens().IsTweening("move")) << "finished: no longer active";
    EXPECT_EQ(tweens().Restart("move"), 1);
    // The restart puts the object back at its start at once, before the next frame.
    EXPECT_EQ(hand->position(), (Vec3{0, 0, 0}));
    world.StepFrames(30);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(hand->position(), (Vec3{4, 0, 0}));

    EXPECT_EQ(tweens().Kill("move"), 1);
    EXPECT_EQ(tweens().Restart("move"), 0) << "a killed tween is gone";

    // With auto-kill on (the default) a finished tween is gone too.
    auto once = tweens::Move(hand, {0, 0, 0}, 0.1f);
    once->Tag("once");
    world.StepFrames(6);
    EXPECT_EQ(tweens().Restart("once"), 0);
    // The shared pointer still reaches the tween, but once it has been released a restart does
    // nothing and it stays complete.
    once->Restart();
    EXPECT_TRUE(once->IsComplete());
}

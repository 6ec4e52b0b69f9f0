// The play effects: their timings, easing and the moments their callbacks run, stepped at
// 1/60 s on stand-in cells and nodes.
#include "game/board/animation_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/board/board_palette.h"
#include "game/board/templates.h"
#include "game/level/const_data_parameter.h"
#include "game/level/person_utlity.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"
#include "platform/render/line_view.h"
#include "platform/render/sprite_view.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "tests/game/level_fixture.h"

using engine::SceneObject;
using engine::Vec3;
using Tool::AnimationManager;

namespace {

// Cells and nodes are copies of the board's own template; the pack is the fourth (12D7BA).
class AnimationManagerTest : public test_support::LevelDataTest {
  protected:
    // The asset root has to be set and the cache cleared before the board templates are registered
    // and loaded, so the point template comes from this test's own assets. ASSERT_NE leaves only
    // this method, but gtest skips the test body after a fatal failure in SetUp, so NewCell can
    // dereference point without a check.
    void SetUp() override {
        LevelDataTest::SetUp();
        UseAssets(std::filesystem::path(STRANDIX_SOURCE_DIR) / "assets");
        engine::Resources::ClearCache();
        CtrlManager::RegisterBoardTemplates();
        point = engine::Resources::LoadTemplate(world, CtrlManager::kPointTemplate);
        ASSERT_NE(point, nullptr);
        // With a fixed step, frame counts stand for exact times: 60 calls of Step are one second,
        // 12 are 0.2 s. Every frame number in these tests depends on this.
        world.clock().SetFixedStep(1.0f / 60.0f);
        Data().ColorHexIndex = 3;
        // Starts false so that the fill hint test can see the very frame on which it turns true.
        // The data is a shared instance, so each test sets its own start values.
        Data().CanPress = false;
    }
    static DataManager::ConstData::ConstDataParameter& Data() {
        return DataManager::ConstData::ConstDataParameter::Instance();
    }
    // Copies the loaded template, so tests can change or destroy a cell without touching the
    // template itself. A two-number position such as {1, 2} leaves z at 0.
    SceneObject* NewCell(Vec3 at = {}) {
        SceneObject* cell = world.CopyObject(*point);
        cell->SetPosition(at);
        return cell;
    }
    engine::TweenManager& tweens() { return engine::TweenManager::Of(world); }
    // The index must name an existing child that has a SpriteView; nothing is checked here, so a
    // wrong index fails in the helper and not in an expectation.
    static engine::SpriteView* Part(SceneObject* object, int part) {
        return object->GetChild(part)->Get<engine::SpriteView>();
    }
    // Reads x alone and lets it stand for the whole scale, so a stretch in y or z would go
    // unnoticed.
    static float ScaleOf(SceneObject* cell, int part) {
        return cell->GetChild(part)->scaleInParent().x;
    }
    static float AlphaOf(SceneObject* cell, int part) { return Part(cell, part)->color.a; }
    // Alpha is left out because the effects animate it separately. The expected colour is read
    // from the current palette, so it follows the pack index chosen in SetUp.
    static void ExpectPackColour(engine::Color c) {
        const engine::Color pack = CtrlManager::CurrentBoardPalette().pack;
        EXPECT_NEAR(c.r, pack.r, 1e-4);
        EXPECT_NEAR(c.g, pack.g, 1e-4);
        EXPECT_NEAR(c.b, pack.b, 1e-4);
    }
    static bool CanPress() { return Data().CanPress; }

    engine::World world;
    SceneObject* point = nullptr;
};

}  // namespace

// The one second is shared equally: 60 frames / 5 segments = 12 frames each, one after another.
// Segment 3 is flat up to frame 24, grows during frames 25 to 35 and is complete from frame 36.
TEST_F(AnimationManagerTest, AFillHintOfFiveSegmentsLastsOneSecondAndGivesInputBackAtItsEnd) {
    std::vector<engine::LineView*> segments;
    for (int i = 1; i <= 5; ++i) {
        auto* line = world.CreateObject("segment")->Attach<engine::LineView>();
        const Vec3 start{static_cast<float>(i), 0, 0};
        line->SetPosition(0, start);
        // Both ends begin at the same point, so the segment has no length yet and its growth can
        // be read from the y of point 1 alone, going from 0 to 1.
        line->SetPosition(1, start);
        segments.push_back(line);
        AnimationManager::FillPromptAnimation(line, {static_cast<float>(i), 1, 0}, start, i, 5);
    }
    for (int frame = 1; frame <= 60; ++frame) {
        world.Step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (int i = 1; i <= 5; ++i) {
            const float y = segments[static_cast<std::size_t>(i - 1)]->GetPosition(1).y;
            if (frame <= (i - 1) * 12) {
                EXPECT_NEAR(y, 0, 1e-5) << "segment " << i << " waits its turn";
            }
            if (frame >= i * 12) {
                // Compared exactly, unlike the waiting case: the last update has to land on the
                // target itself, and later frames must leave it there.
                EXPECT_EQ(y, 1) << "segment " << i << " grows in 0.2 s";
            }
            if (frame > (i - 1) * 12 && frame < i * 12) {
                EXPECT_GT(y, 0);
                EXPECT_LT(y, 1);
            }
        }
        // Checked on every frame, so input returning early, for example when segment 1 ends at
        // frame 12, fails as well as input that never returns.
        EXPECT_EQ(CanPress(), frame == 60) << "input comes back when segment 5 ends";
    }
}

TEST_F(AnimationManagerTest, FillFinishRunsItsCallbackBeforeTheBurstIsVisible) {
    SceneObject* cell = NewCell();
    // Hidden beforehand so that the later activeFlag check proves the effect itself shows this
    // child.
    cell->GetChild(2)->SetActiveFlag(false);
    int calls = 0;
    float scaleAtCall = 0;
    AnimationManager::FillFinishAnimation(cell, [&] {
        ++calls;
        // Records the scale as the callback sees it: 1.2 means the burst's first state was already
        // in place when the callback ran.
        scaleAtCall = ScaleOf(cell, 2);
    });
    EXPECT_EQ(calls, 1) << "at once, before any frame has shown the burst";
    EXPECT_FLOAT_EQ(scaleAtCall, 1.2f);
    EXPECT_TRUE(cell->GetChild(2)->activeFlag());
    ExpectPackColour(Part(cell, 2)->color);
    // Two runs of 21 frames make 42, or 0.7 s. The first stops half way, between 1.2 and 2.5; the
    // second must reach the end values without calling back again.
    world.StepFrames(21);
    EXPECT_GT(ScaleOf(cell, 2), 1.2f);
    EXPECT_LT(ScaleOf(cell, 2), 2.5f);
    world.StepFrames(21);
    EXPECT_FLOAT_EQ(ScaleOf(cell, 2), 2.5f);
    EXPECT_FLOAT_EQ(AlphaOf(cell, 2), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationManagerTest, AfterKillLoopRepeatAnimationResumesTheSamePulse) {
    SceneObject* mark = NewCell();
    SceneObject* first = NewCell({1, 2});
    SceneObject* second = NewCell({5, 6});
    AnimationManager::KillLoop();  // no pulse yet: nothing happens
    EXPECT_FALSE(tweens().IsTweening(AnimationManager::LoopId));

    AnimationManager::RepeatAnimation(mark, first);
    world.StepFrames(30);
    const float pausedAt = ScaleOf(mark, 0);
    EXPECT_GT(pausedAt, 1);
    EXPECT_LT(pausedAt, 2);
    AnimationManager::KillLoop();
    // A paused tween still counts under LoopId, and that is what lets the next RepeatAnimation
    // find and resume it.
    EXPECT_TRUE(tweens().IsTweening(AnimationManager::LoopId)) << "paused, not destroyed";
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(ScaleOf(mark, 0), pausedAt);

    // Hidden, and given another target below, so the resuming call has to show the mark and move
    // it as well as restart the pulse.
    mark->SetActiveFlag(false);
    AnimationManager::RepeatAnimation(mark, second);
    EXPECT_TRUE(mark->activeFlag());
    EXPECT_EQ(mark->position(), second->position());
    EXPECT_EQ(tweens().ActiveCount(), 1) << "no second pulse";
    world.Step();
    EXPECT_GT(ScaleOf(mark, 0), pausedAt) << "it goes on from where it stopped";

    // The pulse lasts 1 s, then starts again from its first state.
    world.StepFrames(29);
    // Only played frames count: 30 before the pause, 1 after it and these 29 make 60, one full
    // pulse. A scale near 1 instead of 2 shows that it wrapped to its first state; the tolerance
    // allows for a small step past the wrap.
    EXPECT_NEAR(ScaleOf(mark, 0), 1, 0.05f);
    EXPECT_NEAR(AlphaOf(mark, 0), 1, 0.05f);
    EXPECT_TRUE(tweens().IsTweening(AnimationManager::LoopId, true));
}

TEST_F(AnimationManagerTest, ThePulseShowsAHiddenMarkAndEndsWithItsMark) {
    SceneObject* mark = NewCell();
    // A null target is accepted: the mark pulses without an object to move to.
    AnimationManager::RepeatAnimation(mark, nullptr);
    world.StepFrames(2);
    mark->SetActiveFlag(false);
    world.Step();
    EXPECT_TRUE(mark->activeFlag()) << "every update shows the mark again";

    // The board goes away: its pulse is killed, and the next board's mark gets a new one.
    world.Destroy(mark);
    // The pulse shares one id across boards. If it outlived its mark, the next call would resume a
    // tween bound to a destroyed object instead of building one for the new mark.
    world.StepFrames(2);
    EXPECT_FALSE(tweens().IsTweening(AnimationManager::LoopId));
    SceneObject* next = NewCell();
    AnimationManager::RepeatAnimation(next, nullptr);
    world.StepFrames(30);
    EXPECT_GT(ScaleOf(next, 0), 1);

    // Killing every tween ends the pulse too; the next call builds it anew.
    tweens().StopAll();
    // RepeatAnimation must not rely on having built a pulse earlier: after StopAll nothing is left
    // to resume, so exactly one new tween is expected.
    AnimationManager::RepeatAnimation(next, nullptr);
    EXPECT_EQ(tweens().ActiveCount(), 1);
}

TEST_F(AnimationManagerTest, ACellAppearsAndSettles) {
    SceneObject* cell = NewCell();
    AnimationManager::FillStartAnimation(cell);
    world.StepFrames(27);  // 0.45 s
    // Child 1 has already reached its final size here, while child 2 is still visible and below
    // 1.6. Three frames later child 2 must be hidden, with scale 1.2 and alpha 0.2.
    EXPECT_FLOAT_EQ(ScaleOf(cell, 1), 1.2f);
    EXPECT_LT(ScaleOf(cell, 2), 1.6f);
    EXPECT_TRUE(cell->GetChild(2)->activeFlag());
    world.StepFrames(3);  // 0.5 s: all three are done, FillComplete has run
    EXPECT_FLOAT_EQ(ScaleOf(cell, 0), 1);
    EXPECT_FLOAT_EQ(ScaleOf(cell, 1), 1.2f);
    EXPECT_FALSE(cell->GetChild(2)->activeFlag());
    EXPECT_FLOAT_EQ(ScaleOf(cell, 2), 1.2f);
    EXPECT_FLOAT_EQ(AlphaOf(cell, 1), 1);
    EXPECT_FLOAT_EQ(AlphaOf(cell, 2), 0.2f);
}

TEST_F(AnimationManagerTest, ACellRemovedWhileAppearingIsLeftAlone) {
    SceneObject* cell = NewCell();
    // The raw pointer can't be used after Destroy, so the handle is what tells that the cell is
    // gone.
    engine::Handle<SceneObject> h = cell->GetHandle();
    AnimationManager::FillStartAnimation(cell);
    world.StepFrames(10);
    world.Destroy(cell);
    // 10 + 40 frames run well past the effect's 30, so an update or end callback still aimed at
    // the destroyed cell would have had its turn.
    world.StepFrames(40);
    EXPECT_TRUE(h.Empty());
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(AnimationManagerTest, ANodeGrowsAndFadesIn) {
    SceneObject* node = NewCell();
    AnimationManager::LineStartAnimation(node);
    // Checked before any step: the node must be at zero size and fully transparent at once, or it
    // would flash at full size for a frame.
    EXPECT_FLOAT_EQ(ScaleOf(node, 0), 0);
    EXPECT_FLOAT_EQ(AlphaOf(node, 0), 0);
    ExpectPackColour(Part(node, 0)->color);
    world.StepFrames(20);
    EXPECT_LT(ScaleOf(node, 0), 1);
    world.StepFrames(1);  // 0.35 s
    EXPECT_FLOAT_EQ(ScaleOf(node, 0), 1);
    EXPECT_FLOAT_EQ(AlphaOf(node, 0), 1);
    // Checked again at the end because the fade may change alpha only; red, green and blue must
    // still be the pack's.
    ExpectPackColour(Part(node, 0)->color);
}

TEST_F(AnimationManagerTest, TheStepEffectCallsBackWithTheCopyWhenItEnds) {
    SceneObject* plain = NewCell({1, 1});
    SceneObject* called = NewCell({2, 2});
    std::vector<SceneObject*> got;
    AnimationManager::FillClickAnimation(plain, nullptr);
    AnimationManager::FillClickAnimation(called, [&](SceneObject* o) { got.push_back(o); });
    ExpectPackColour(Part(called, 0)->color);
    // 23 frames are one short of 0.4 s (24 frames), so the callback is pinned to the exact frame.
    world.StepFrames(23);
    EXPECT_TRUE(got.empty());
    world.Step();  // 0.4 s
    // Comparing the whole list checks both that there was a single call and that it was handed the
    // animated copy, not the other one.
    EXPECT_EQ(got, std::vector<SceneObject*>{called});
    for (SceneObject* copy : {plain, called}) {
        EXPECT_FLOAT_EQ(ScaleOf(copy, 0), 2);
        EXPECT_FLOAT_EQ(AlphaOf(copy, 0), 0.2f);
    }
    EXPECT_TRUE(plain->activeFlag()) << "without a callback the copy stays where it is";
    EXPECT_EQ(plain->position(), (Vec3{1, 1, 0}));

    // Called directly, without a step: it puts scale and alpha back to 1 at once so the copy can
    // be used again, and it accepts a null callback.
    AnimationManager::FillClickAnimationCallback(called, nullptr);
    EXPECT_FLOAT_EQ(ScaleOf(called, 0), 1);
    EXPECT_FLOAT_EQ(AlphaOf(called, 0), 1);
    int restored = 0;
    AnimationManager::FillClickAnimationCallback(plain, [&](SceneObject* o) {
        EXPECT_EQ(o, plain);
        ++restored;
    });
    EXPECT_EQ(restored, 1);
}

TEST_F(AnimationManagerTest, TheLineStepEffectGrowsToThree) {
    SceneObject* node = NewCell();
    int calls = 0;
    // Runs for the same 24 frames as the cell's step effect but grows to 3 instead of 2. The
    // counter is shared with the completion call below, so 2 at the end means one call from each.
    AnimationManager::LineClickAnimation(node, [&](SceneObject*) { ++calls; });
    world.StepFrames(24);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(ScaleOf(node, 0), 3);
    EXPECT_FLOAT_EQ(AlphaOf(node, 0), 0.2f);
    AnimationManager::LineClickComplete(node, [&](SceneObject*) { ++calls; });
    EXPECT_FLOAT_EQ(ScaleOf(node, 0), 1);
    EXPECT_EQ(calls, 2);
}

TEST_F(AnimationManagerTest, ALineHintNodeWaitsItsDelayThenCallsBack) {
    SceneObject* copy = NewCell();
    SceneObject* real = NewCell({3, 3});
    struct Call {
        SceneObject* copy;
        SceneObject* real;
        int index;
    };
    std::vector<Call> calls;
    // The real node and the index 4 are only passed along: the copy is what gets animated, and the
    // callback must receive all three unchanged.
    AnimationManager::LinePromptAnimation(copy, real, 0.5f, 4,
                                          [&](SceneObject* c, SceneObject* r, int i) {
                                              calls.push_back({c, r, i});
                                          });
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(ScaleOf(copy, 0), 1) << "nothing before the delay";
    // 30 + 29 = 59 frames, one short of the 0.5 s delay plus 0.5 s of growth, so the call has to
    // come on the 60th.
    world.StepFrames(29);
    EXPECT_TRUE(calls.empty());
    world.Step();  // 0.5 s delay + 0.5 s
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].copy, copy);
    EXPECT_EQ(calls[0].real, real);
    EXPECT_EQ(calls[0].index, 4);
    EXPECT_FLOAT_EQ(ScaleOf(copy, 0), 2);
    EXPECT_FLOAT_EQ(AlphaOf(copy, 0), 0.5f);

    // The direct call resets the copy and runs its callback without any step, hence the second
    // entry in calls.
    AnimationManager::LinePormptCallback(copy, real, 4, [&](SceneObject* c, SceneObject* r, int i) {
        calls.push_back({c, r, i});
    });
    EXPECT_FLOAT_EQ(ScaleOf(copy, 0), 1);
    EXPECT_FLOAT_EQ(AlphaOf(copy, 0), 1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnimationManagerTest, APackItemSlidesInFromItsStart) {
    SceneObject* item = world.CreateObject("item");
    // The second argument is the x to slide to; y and z stay as in the start position. The item is
    // placed at its start at once, before the first frame.
    AnimationManager::SkipAnimation({-600, 40, 0}, -120, item);
    EXPECT_EQ(item->positionInParent(), (Vec3{-600, 40, 0}));
    world.StepFrames(15);  // 0.25 s
    EXPECT_EQ(item->positionInParent(), (Vec3{-120, 40, 0}));
}

TEST_F(AnimationManagerTest, PausingAllTweensFreezesTheEffects) {
    SceneObject* cell = NewCell();
    AnimationManager::FillClickAnimation(cell, nullptr);
    world.StepFrames(6);
    tweens().PauseAll();
    const float at = ScaleOf(cell, 0);
    // 30 frames are more than the 18 the effect still needs, so it would have reached 2 if the
    // pause had not held.
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(ScaleOf(cell, 0), at);
    tweens().PlayAll();
    // 6 + 18 = 24 frames, the effect's full 0.4 s: the time spent paused must not count.
    world.StepFrames(18);
    EXPECT_FLOAT_EQ(ScaleOf(cell, 0), 2);
}

TEST_F(AnimationManagerTest, APackItemOfTheInterfaceSlidesByItsAnchorOffset) {
    SceneObject* item = world.CreateObject("item");
    // With a LayoutRect attached, the slide has to drive anchorOffset, where the plain object in
    // the earlier slide test moves by positionInParent. The length is the same: 8 + 7 = 15 frames,
    // 0.25 s.
    auto* rect = item->Attach<engine::LayoutRect>();
    AnimationManager::SkipAnimation({-600, 40, 0}, -120, item);
    EXPECT_EQ(rect->anchorOffset, (engine::Vec2{-600, 40}));
    world.StepFrames(8);
    EXPECT_GT(rect->anchorOffset.x, -600);
    EXPECT_LT(rect->anchorOffset.x, -120);
    world.StepFrames(7);
    EXPECT_EQ(rect->anchorOffset, (engine::Vec2{-120, 40}));
}

TEST_F(AnimationManagerTest, TheStarFadesInAndShrinksLinearly) {
    SceneObject* star = world.CreateObject("Star");
    star->Attach<engine::LayoutRect>();
    auto* image = star->Attach<engine::Image>();
    image->color = engine::Color(1, 0.8f, 0.2f, 0);  // as the completion flow leaves it
    star->SetScaleInParent({1.5f, 1.5f, 1.5f});
    AnimationManager::PassAnimation(star);
    world.StepFrames(6);  // half way
    // The half-way values tell the two easings apart. Linear from 1.5 to 1 gives 1.25, where
    // out-quad would give 1.125; out-quad alpha gives 1 - 0.5 * 0.5 = 0.75, where linear would
    // give 0.5.
    EXPECT_NEAR(star->scaleInParent().x, 1.25f, 1e-3) << "linear";
    EXPECT_NEAR(image->color.a, 0.75f, 1e-3) << "out-quad, the default";
    world.StepFrames(6);
    EXPECT_FLOAT_EQ(star->scaleInParent().x, 1);
    // The whole colour is compared, so the fade must bring alpha to 1 and leave the star's own
    // tint alone.
    EXPECT_EQ(image->color, (engine::Color(1, 0.8f, 0.2f, 1)));
}

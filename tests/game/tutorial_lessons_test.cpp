// The lesson pop-ups of one-way edges, twice-drawn edges and reversing nodes: the variant of the
// theme animates, the hand and the strokes keep their timings, closing stops everything and
// reopening starts over.
#include <gtest/gtest.h>

#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/tutorial/edge_lessons.h"
#include "platform/core/world.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"

namespace {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;

// Builds a pop-up with two theme variants, opens it by activating it, and steps the world to set
// times after opening to read stroke fill, hand place and arrow angle. Times given to At are
// absolute, so Restart has to go with each reopening. The checks look at the variant chosen by the
// theme, which a test sets before Open.
class LessonPopup : public ::testing::Test {
  protected:
    // The theme is kept in a global that outlives a test, so it is reset here. The fixed step
    // makes 60 frames one second whatever the speed of the machine.
    LessonPopup() {
        ConstDataParameter::ResetForTests();
        GameGlobal::ResetForTests();
        world.clock().SetFixedStep(1.0f / 60.0f);
    }

    // A pop-up with both theme variants, hidden until Open.
    engine::SceneObject* Build(bool twice) {
        popup = world.CreateObject(twice ? "Twice" : "Directional");
        popup->Attach<engine::LayoutRect>();
        // Kept inactive while it is built, so the lesson attached last first becomes active in
        // Open, when both variants are in place.
        popup->SetActiveFlag(false);
        for (int v = 0; v < 2; ++v) {
            // The order of creation matters: Variant finds these by child index, 0 for scene type
            // 0 and 1 for the other theme.
            engine::SceneObject* variant =
                world.CreateObject(v == 0 ? "Panel_n" : "Panel_d", popup);
            variant->Attach<engine::LayoutRect>();
            CtrlManager::BuildEdgeLessonDrawing(variant, twice, v == 0);
        }
        if (twice)
            popup->Attach<CtrlManager::DrawTwiceTeaching>();
        else
            popup->Attach<CtrlManager::OneDirectionalTeaching>();
        return popup;
    }
    engine::SceneObject* BuildReversing() {
        popup = world.CreateObject("Reversing");
        popup->Attach<engine::LayoutRect>();
        popup->SetActiveFlag(false);
        for (int v = 0; v < 2; ++v) {
            engine::SceneObject* variant =
                world.CreateObject(v == 0 ? "Panel_n" : "Panel_d", popup);
            variant->Attach<engine::LayoutRect>();
            CtrlManager::BuildReversingLessonDrawing(variant, v == 0);
        }
        popup->Attach<CtrlManager::ReversingTeaching>();
        return popup;
    }
    void Open() { popup->SetActiveFlag(true); }
    void Close() { popup->SetActiveFlag(false); }
    // Time since the pop-up was opened.
    void At(float seconds) {
        const int frame = static_cast<int>(seconds * 60.0f + 0.5f);
        world.StepFrames(frame - frames_);
        frames_ = frame;
    }
    void Restart() { frames_ = 0; }

    engine::SceneObject* Variant(int v) { return popup->GetChild(v); }
    engine::SceneObject* Shown() { return Variant(GameGlobal::instance().sceneType == 0 ? 0 : 1); }
    // Looks at direct children only and returns the first match. The helpers below use the result
    // unchecked, so a renamed part of the drawing crashes the test rather than failing it.
    engine::SceneObject* Named(engine::SceneObject* root, const std::string& name) {
        for (engine::SceneObject* child : root->children())
            if (child->name == name) return child;
        return nullptr;
    }
    engine::SceneObject* Hand() { return Named(Shown(), "Hand"); }
    float Stroke(int k) {
        return Named(Shown(), "coverLine")->GetChild(k)->Get<engine::Image>()->fillAmount;
    }
    engine::Vec2 HandPlace() { return Hand()->Get<engine::LayoutRect>()->anchorOffset; }
    engine::Vec2 NodePlace(int k) {
        return Named(Shown(), "node")->GetChild(k)->Get<engine::LayoutRect>()->anchorOffset;
    }
    float Arrow() { return Named(Shown(), "arrow")->rotationInParent(); }
    // Sees tweens only, not a routine or call that is still waiting to start one.
    bool Busy(const char* id) { return engine::TweenManager::Of(world).IsTweening(id); }

    engine::World world;
    // Points to the pop-up built last; the world owns the object.
    engine::SceneObject* popup = nullptr;
    int frames_ = 0;
};

TEST_F(LessonPopup, TheDayThemeAnimatesTheDayVariant) {
    GameGlobal::instance().sceneType = 1;
    Build(false);
    // The wrong variant is switched on beforehand, so the check below proves that opening hides
    // it.
    Variant(0)->SetActiveFlag(true);
    Open();
    EXPECT_FALSE(Variant(0)->activeFlag());
    EXPECT_TRUE(Variant(1)->activeFlag());
    auto* lesson = popup->Get<CtrlManager::OneDirectionalTeaching>();
    EXPECT_EQ(lesson->hand.Get(), Named(Variant(1), "Hand"));
    At(2.6f);
    EXPECT_FLOAT_EQ(Stroke(0), 1.0f);
    EXPECT_FLOAT_EQ(Named(Variant(0), "coverLine")->GetChild(0)->Get<engine::Image>()->fillAmount,
                    0.0f);
}

TEST_F(LessonPopup, OneWayRunTracesFourStrokesInEightSeconds) {
    GameGlobal::instance().sceneType = 0;
    Build(false);
    Open();
    EXPECT_EQ(HandPlace(), NodePlace(0));
    At(1.4f);
    EXPECT_FLOAT_EQ(Stroke(0), 0.0f);  // the first run waits 1 s, then half a second
    // The first stroke starts at 1.5 s and takes one second, so at 2.0 s it is half drawn.
    At(2.0f);
    EXPECT_NEAR(Stroke(0), 0.5f, 0.05f);
    // A moment in the pause between strokes: the first is full, the hand rests on the second node
    // and the next stroke has not begun.
    At(2.7f);
    EXPECT_FLOAT_EQ(Stroke(0), 1.0f);
    EXPECT_EQ(HandPlace(), NodePlace(1));
    EXPECT_FLOAT_EQ(Stroke(1), 0.0f);
    At(7.5f);
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(Stroke(k), 1.0f) << k;
    // The fourth stroke closes the loop, so the hand ends where it began.
    EXPECT_EQ(HandPlace(), NodePlace(0));
    EXPECT_TRUE(Hand()->activeFlag());
    // The end of the run hides the hand and empties the strokes; the hand is back at 9.2 s for the
    // second run.
    At(8.5f);
    EXPECT_FALSE(Hand()->activeFlag());
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(Stroke(k), 0.0f) << k;
    At(9.2f);
    EXPECT_TRUE(Hand()->activeFlag());
    At(10.7f);  // the second run, one period after the first
    EXPECT_FLOAT_EQ(Stroke(0), 1.0f);
}

TEST_F(LessonPopup, TwiceRunGoesThereAndBackInFourSeconds) {
    GameGlobal::instance().sceneType = 0;
    Build(true);
    Open();
    // There is no extra half second here: the stroke starts at 1.0 s, so it is half drawn at 1.5
    // s.
    At(1.5f);
    EXPECT_NEAR(Stroke(0), 0.5f, 0.05f);
    At(2.2f);
    EXPECT_EQ(HandPlace(), NodePlace(1));
    EXPECT_FLOAT_EQ(Stroke(0), 1.0f);
    // The way back has a cover line of its own, which stays empty until the hand returns.
    EXPECT_FLOAT_EQ(Stroke(1), 0.0f);
    At(3.7f);
    EXPECT_EQ(HandPlace(), NodePlace(0));
    EXPECT_FLOAT_EQ(Stroke(1), 1.0f);
    At(4.2f);
    EXPECT_FALSE(Hand()->activeFlag());
    EXPECT_FLOAT_EQ(Stroke(0), 0.0f);
    EXPECT_FLOAT_EQ(Stroke(1), 0.0f);
    At(4.7f);
    EXPECT_TRUE(Hand()->activeFlag());
    // Four seconds after the first check at 1.5 s, so the same fill is expected.
    At(5.5f);  // the next run
    EXPECT_NEAR(Stroke(0), 0.5f, 0.05f);
}

TEST_F(LessonPopup, ClosingMidStrokeStopsEverythingAndReopeningStartsOver) {
    for (bool twice : {false, true}) {
        Build(twice);
        const char* id = twice ? CtrlManager::DrawTwiceTeaching::TweenId
                               : CtrlManager::OneDirectionalTeaching::TweenId;
        // The frame count still holds the time of the previous pop-up in the second pass, so it
        // goes back to zero before opening.
        Restart();
        Open();
        // In the middle of the first stroke for both lessons: about 0.3 drawn in the one-way
        // lesson and 0.8 in the other.
        At(1.8f);
        ASSERT_TRUE(Busy(id)) << twice;
        Close();
        world.Step();
        EXPECT_FALSE(Busy(id)) << twice;
        // Nothing moves while the pop-up is closed: no routine, call or tween is left.
        const float filled = Stroke(0);
        const engine::Vec2 place = HandPlace();
        // Five seconds is longer than a whole run of the twice lesson, so a routine still waiting
        // would have moved something by then.
        world.StepFrames(5 * 60);
        EXPECT_FLOAT_EQ(Stroke(0), filled) << twice;
        EXPECT_EQ(HandPlace(), place) << twice;
        EXPECT_TRUE(Hand()->activeFlag()) << twice;
        Restart();
        Open();
        EXPECT_FLOAT_EQ(Stroke(0), 0.0f) << twice;
        EXPECT_EQ(HandPlace(), NodePlace(0)) << twice;
        // The opening delay counts afresh from the reopening, so no stroke may be running yet.
        At(0.9f);
        EXPECT_FALSE(Busy(id)) << twice;
        At(2.2f);
        // At 2.2 s the twice stroke, begun at 1.0 s, is full, while the one-way stroke, begun at
        // 1.5 s, has run for 0.7 s.
        EXPECT_NEAR(Stroke(0), twice ? 1.0f : 0.7f, 0.02f) << twice;
        // Removed before the next pass builds its own pop-up in the same world.
        world.Destroy(popup);
        world.Step();
    }
}

TEST_F(LessonPopup, ReversingRunTurnsTheArrowWhenTheRingedNodeIsReached) {
    using R = CtrlManager::ReversingTeaching;
    GameGlobal::instance().sceneType = 0;
    BuildReversing();
    Open();
    EXPECT_EQ(HandPlace(), NodePlace(0));
    EXPECT_FLOAT_EQ(Arrow(), R::ArrowBefore);
    // The stroke runs from 1.0 to 2.0 s. The arrow is checked halfway and again after the end,
    // which ties the turn to reaching the node and not to the start of the stroke.
    At(1.5f);
    EXPECT_NEAR(Stroke(0), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Arrow(), R::ArrowBefore) << "turned before the stroke reached the node";
    At(2.2f);
    EXPECT_EQ(HandPlace(), NodePlace(1));
    EXPECT_FLOAT_EQ(Arrow(), R::ArrowAfter);
    EXPECT_FLOAT_EQ(Stroke(1), 0.0f);
    // The second stroke starts at 2.5 s, after a pause of half a second on the ringed node.
    At(3.0f);
    EXPECT_NEAR(Stroke(1), 0.5f, 0.05f);
    At(3.7f);
    EXPECT_EQ(HandPlace(), NodePlace(2));
    EXPECT_FLOAT_EQ(Stroke(1), 1.0f);
    At(4.2f);  // the end of the run: everything as it was, the hand back on the first node
    EXPECT_FALSE(Hand()->activeFlag());
    EXPECT_FLOAT_EQ(Stroke(0), 0.0f);
    EXPECT_FLOAT_EQ(Arrow(), R::ArrowBefore);
    EXPECT_EQ(HandPlace(), NodePlace(0));
    At(4.7f);
    EXPECT_TRUE(Hand()->activeFlag());
    // A run of this lesson takes five seconds, so 6.5 s matches the first check at 1.5 s.
    At(6.5f);  // the next run
    EXPECT_NEAR(Stroke(0), 0.5f, 0.05f);

    // Closed with the arrow turned, opened again: it points back at the ringed node.
    At(7.3f);
    // Must hold before closing, or the check after reopening would pass without the arrow having
    // been put back. At 7.3 s the second run is 2.3 s in, past the turn.
    ASSERT_FLOAT_EQ(Arrow(), R::ArrowAfter);
    Close();
    world.Step();
    EXPECT_FALSE(Busy(R::TweenId));
    Restart();
    Open();
    EXPECT_FLOAT_EQ(Arrow(), R::ArrowBefore);
    EXPECT_FLOAT_EQ(Stroke(0), 0.0f);
    EXPECT_EQ(HandPlace(), NodePlace(0));
}

TEST_F(LessonPopup, AOneWayRunWithFewerStrokesStopsAfterTheLast) {
    Build(false);
    // Taken from both variants, so the result does not depend on the theme, which this test leaves
    // at its reset value.
    for (int v = 0; v < 2; ++v) world.Destroy(Named(Variant(v), "coverLine")->GetChild(3));
    // The frame lets the removal take effect before the lesson opens and works through its
    // strokes.
    world.Step();
    Open();
    At(7.5f);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(Stroke(k), 1.0f) << k;
    // Three strokes lead from node 0 to node 3; the one that would return to the start is gone.
    EXPECT_EQ(HandPlace(), NodePlace(3));
    At(8.5f);
    // A full run has hidden the hand and emptied the strokes by 8.5 s; here both stay as the last
    // stroke left them.
    EXPECT_TRUE(Hand()->activeFlag());  // no end step
    EXPECT_FLOAT_EQ(Stroke(0), 1.0f);
}

}  // namespace

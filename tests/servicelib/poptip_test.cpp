// The pop-up tip: it rises for two seconds, then goes back to where it was and hides; its
// text fades out over a second and is opaque again once hidden.
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"
#include "servicelib/promo/poptip.h"

using VantorLib::PoptipAlfa;
using VantorLib::PoptipMove;

// Steps the two pop-up components frame by frame and checks their state before and just after
// their end. The clock advances a fixed 1/60 second per frame, so frame counts stand for exact
// times. Each tip is hidden, given its component and then shown, so that the effect starts from a
// known moment.
class Poptip : public ::testing::Test {
  protected:
    void SetUp() override { world.clock().SetFixedStep(1.0f / 60.0f); }
    engine::World world;
};

TEST_F(Poptip, AWorldTipRisesThreeUnitsThenReturnsHidden) {
    engine::SceneObject* tip = world.CreateObject("Tip");
    tip->SetPosition({1, 2, 0});
    tip->SetActiveFlag(false);
    auto* move = tip->Attach<PoptipMove>();
    tip->SetActiveFlag(true);
    EXPECT_FLOAT_EQ(move->backupPos.y, 2);
    world.StepFrames(60);
    EXPECT_GT(tip->position().y, 2.0f);
    EXPECT_LT(tip->position().y, 5.0f);
    // Together with the first 60 this makes 122 frames, two past the two seconds, which leaves
    // room for rounding in the summed time.
    world.StepFrames(62);
    EXPECT_FALSE(tip->activeFlag());
    EXPECT_FLOAT_EQ(tip->position().y, 2);
    EXPECT_FLOAT_EQ(tip->position().x, 1);
}

TEST_F(Poptip, TheTextFadesOutAndIsOpaqueAgainWhenHidden) {
    engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->Attach<engine::Canvas>();
    engine::SceneObject* tip = world.CreateObject("Tip", canvas);
    tip->Attach<engine::LayoutRect>();
    auto* text = tip->Attach<engine::Text>();
    tip->SetActiveFlag(false);
    tip->Attach<PoptipAlfa>();
    tip->SetActiveFlag(true);
    world.StepFrames(30);
    EXPECT_GT(text->color.a, 0.0f);
    EXPECT_LT(text->color.a, 1.0f);
    // Frame 62 is just past one second, so the fade has reached zero while the tip is still shown.
    world.StepFrames(32);
    EXPECT_FLOAT_EQ(text->color.a, 0);
    // Hiding is what restores the alpha; without that the next showing would start out invisible.
    tip->SetActiveFlag(false);
    EXPECT_FLOAT_EQ(text->color.a, 1);
}

// The typed helpers: transforms of scene objects, colours and alpha of sprites and texts, and
// the fill amount of any component that has one.
#include "platform/render/sprite_view.h"
#include "platform/render/world_text.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"
#include "tests/platform/tween_fixture.h"

using namespace engine;

namespace {
// Stands for an interface image: a component with a colour and a fill amount.
class FilledImage : public ComponentOf<FilledImage> {
  public:
    // The tween helpers are given this type although it is declared only in this test, so they
    // must reach the colour and fill amount through the names of these public members. Renaming
    // either breaks the Colour or Fill calls below.
    Color color = Color::White();
    float fillAmount = 1;
};

void ExpectVec(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}
}  // namespace

TEST_F(TweenTest, MovesInTheWorldAndRelativeToTheParent) {
    auto* parent = world.CreateObject("parent");
    // With the parent at (10, 20) and a scale of 2, the local place (1, 1) of each child is (12,
    // 22) in the world.
    parent->SetPositionInParent({10, 20});
    parent->SetScaleInParent({2, 2, 1});
    auto* a = world.CreateObject("a", parent);
    auto* b = world.CreateObject("b", parent);
    auto* c = world.CreateObject("c", parent);
    auto* d = world.CreateObject("d", parent);
    a->SetPositionInParent({1, 1});
    b->SetPositionInParent({1, 1});
    c->SetPositionInParent({1, 1});
    d->SetPositionInParent({1, 1});
    tweens::Move(a, {0, 0, 0}, 0.5f);
    tweens::LocalMove(b, {3, 4, 0}, 0.5f);
    // Works on the world's y and leaves x alone: c ends at (12, 30), which is y = 5 relative to
    // the parent. LocalMoveX below takes -1 as a value relative to the parent instead.
    tweens::MoveY(c, 30, 0.5f);
    tweens::LocalMoveX(d, -1, 0.5f);
    world.StepFrames(30);
    ExpectVec(a->position(), {0, 0, 0});
    ExpectVec(b->positionInParent(), {3, 4, 0});
    ExpectVec(c->position(), {12, 30, 0});
    ExpectVec(d->positionInParent(), {-1, 1, 0});
}

TEST_F(TweenTest, ScalesAndRotates) {
    auto* parent = world.CreateObject("parent");
    parent->SetRotationInParent(30);
    auto* a = world.CreateObject("a", parent);
    auto* b = world.CreateObject("b", parent);
    // From scale 1 the halfway values are 1.5, 2 and 1, each axis going to its own target. The
    // single number given for b applies to all three axes, z included.
    tweens::Scale(a, {2, 3, 1}, 0.5f)->Easing(Ease::Linear);
    tweens::Scale(b, 0.0f, 0.5f);
    // Turns to 90 degrees in the world. The parent contributes 30, so the object's own rotation
    // ends at 60, while LocalRotate sets -45 without regard to the parent.
    auto r = tweens::Rotate(a, 90, 0.5f);
    tweens::LocalRotate(b, -45, 0.5f);
    world.StepFrames(15);
    ExpectVec(a->scaleInParent(), {1.5f, 2, 1});
    world.StepFrames(15);
    ExpectVec(a->scaleInParent(), {2, 3, 1});
    ExpectVec(b->scaleInParent(), {0, 0, 0});
    EXPECT_NEAR(a->rotation(), 90, 1e-3);
    EXPECT_NEAR(a->rotationInParent(), 60, 1e-3);
    EXPECT_NEAR(b->rotationInParent(), -45, 1e-3);
    EXPECT_FLOAT_EQ(r->from(), 30) << "the world rotation is read at the start";
}

TEST_F(TweenTest, FadeChangesOnlyTheAlphaAndColourEverything) {
    auto* o = world.CreateObject("o");
    auto* sprite = o->Attach<SpriteView>();
    auto* text = o->Attach<WorldText>();
    auto* image = o->Attach<FilledImage>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1};
    text->color = {1, 1, 1, 0};
    // Alpha goes from 1 to 0.2, so it is 0.6 after half of the 0.5 s.
    tweens::Fade(sprite, 0.2f, 0.5f)->Easing(Ease::Linear);
    // Takes alpha along with the other channels: the text starts fully transparent and ends
    // opaque.
    tweens::Colour(text, Color{0, 0.5f, 1, 1}, 0.5f)->Easing(Ease::Linear);
    tweens::Colour(image, Color::Clear(), 0.5f);
    world.StepFrames(15);
    EXPECT_NEAR(sprite->color.a, 0.6f, 1e-3);
    // Something else may recolour the sprite while it fades: the fade keeps that colour.
    sprite->color.r = 0.9f;
    world.StepFrames(15);
    EXPECT_EQ(sprite->color, (Color{0.9f, 0.4f, 0.6f, 0.2f}));
    EXPECT_EQ(text->color, (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(image->color, Color::Clear());
}

TEST_F(TweenTest, FillAmountOfAnImage) {
    auto* image = world.CreateObject("o")->Attach<FilledImage>();
    image->fillAmount = 0;
    tweens::Fill(image, 1, 1)->Easing(Ease::Linear);
    world.StepFrames(30);
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-3);
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(image->fillAmount, 1);
}

TEST_F(TweenTest, VectorAndColourValueTweens) {
    Vec3 p;
    Color k;
    tweens::Value(world, Vec3{0, 0, 0}, Vec3{2, 4, 6}, 0.5f, [&](Vec3 v) {
        p = v;
    })->Easing(Ease::Linear);
    tweens::Value(world, Color::Black(), Color::White(), 0.5f, [&](Color c) {
        k = c;
    })->Easing(Ease::Linear);
    world.StepFrames(15);
    ExpectVec(p, {1, 2, 3});
    EXPECT_NEAR(k.r, 0.5f, 1e-3);
    // Black and white are both opaque, so alpha stays at 1 while the other channels are halfway.
    EXPECT_FLOAT_EQ(k.a, 1);
}

TEST_F(TweenTest, InterfaceImagesTextsAndPlaces) {
    auto* bar = world.CreateObject("bar");
    auto* rect = bar->Attach<LayoutRect>();
    auto* image = bar->Attach<Image>();
    auto* label = world.CreateObject("label")->Attach<Text>();
    image->type = Image::Type::Filled;
    image->fillAmount = 0;
    label->color = {0.2f, 0.2f, 0.2f, 1};
    rect->anchorOffset = {-550, 800};
    tweens::Fill(image, 1, 1)->Easing(Ease::Linear);
    tweens::Fade(label, 0, 1)->Easing(Ease::InSine);
    // Two tweens write to the same anchorOffset, one per axis, and neither may put back an old
    // value of the other. This one ends after 15 frames at y = 500; the one for x goes on for 15
    // more, and y must still be 500 then.
    tweens::AnchorPosY(rect, 500, 0.25f)->Easing(Ease::Linear);
    tweens::AnchorPosX(rect, -60, 0.5f);
    world.StepFrames(15);
    EXPECT_EQ(rect->anchorOffset.y, 500);
    world.StepFrames(15);
    EXPECT_EQ(rect->anchorOffset, (Vec2{-60, 500}));
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-3);
    // Alpha runs from 1 down to 0, so halfway it is 1 minus the eased fraction.
    EXPECT_NEAR(label->color.a, 1 - Evaluate(Ease::InSine, 0.5f), 1e-3);
    EXPECT_FLOAT_EQ(label->color.r, 0.2f);
    // Needs 6 frames for both axes. The 30 frames that follow also bring the fill and the fade to
    // the end of their 1 s.
    tweens::AnchorPos(rect, {0, 0}, 0.1f);
    world.StepFrames(30);
    EXPECT_EQ(rect->anchorOffset, (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(image->fillAmount, 1);
    EXPECT_FLOAT_EQ(label->color.a, 0);
}

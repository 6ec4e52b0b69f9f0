// Sprites made of run-time pixels (decoded animation frames) fill their rectangle, and a
// sprite with new pixels draws its new picture.
#include <memory>

#include "platform/render/assets.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "tests/render/render_fixture.h"

using namespace engine;
using render_test::Describe;
using render_test::Near;
using render_test::RenderTest;

namespace {
// A w x 1 picture of the given colours, left to right.
std::shared_ptr<Sprite> Stripe(std::initializer_list<Color> colours) {
    auto pixels = std::make_shared<PixelData>();
    pixels->width = static_cast<int>(colours.size());
    pixels->height = 1;
    for (Color c : colours)
        for (float v : {c.r, c.g, c.b, c.a})
            pixels->rgba.push_back(static_cast<std::uint8_t>(v * 255));
    auto sprite = std::make_shared<Sprite>();
    sprite->path = "stripe";
    sprite->pixelWidth = pixels->width;
    sprite->pixelHeight = 1;
    sprite->pixels = pixels;
    return sprite;
}
}  // namespace

TEST_F(RenderTest, PixelSpritesDrawTheirPixels) {
    constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->Attach<Canvas>();
    canvas->Attach<CanvasFit>();
    SceneObject* picture = world.CreateObject("Picture", canvas);
    picture->Attach<LayoutRect>()->Place({0.5f, 0.5f}, {400, 200});
    auto* image = picture->Attach<Image>();
    image->sprite = Stripe({kRed, kRed, kBlue, kBlue});
    // 400 x 200 canvas units in the middle: pixels 105..345 across, 340..460 down.
    RgbaImage frame = Frame();
    EXPECT_TRUE(Near(frame.At(150, 400), kRed)) << Describe(frame.At(150, 400));
    EXPECT_TRUE(Near(frame.At(300, 400), kBlue)) << Describe(frame.At(300, 400));

    image->sprite = Stripe({kGreen, kGreen});
    frame = Frame();
    EXPECT_TRUE(Near(frame.At(150, 400), kGreen)) << Describe(frame.At(150, 400));
}

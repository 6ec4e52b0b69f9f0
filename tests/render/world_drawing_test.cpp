// World drawing at the pixel level: sprites, strokes with round caps, drawing order, particles,
// the letterbox of wide windows and the PNG screenshot.
#include <fstream>

#include "platform/render/line_view.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_view.h"
#include "support/temp_path.h"
#include "tests/render/render_fixture.h"

using namespace engine;
using render_test::Near;
using render_test::RenderTest;

namespace {
// Builds small scenes from sprites, lines and bursts, draws one frame and compares single pixels
// with expected colours. Positions are given in world units and turned into pixels by Px and Py,
// which hold only for the 450 x 800 frame; the letterbox test therefore uses plain pixel numbers.
// Probes sit a little inside or outside an edge, so that smoothing along the edge does not decide
// the result.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The test sprites are one unit across at scale 1, so scale 2 gives 80 pixels. The component is
// returned for callers that change its layer, order or state before the frame is drawn.
SpriteView* AddSprite(World& world, const char* path, Vec3 at, float scale, Color color,
                      int order = 0) {
    auto* obj = world.CreateObject(path);
    obj->SetPositionInParent(at);
    obj->SetScaleInParent({scale, scale, 1});
    auto* r = obj->Attach<SpriteView>();
    r->sprite = Resources::LoadSprite(path);
    r->color = color;
    r->sortingOrder = order;
    return r;
}

// Width is in world units, so 1.0 is 40 pixels, half of it on each side of the line from a to b.
LineView* AddLine(World& world, Vec3 a, Vec3 b, float width, Color color) {
    auto* l = world.CreateObject("line")->Attach<LineView>();
    l->SetPosition(0, a);
    l->SetPosition(1, b);
    l->startWidth = l->endWidth = width;
    l->SetColors(color, color);
    return l;
}

struct Probe {
    const char* what;
    int x, y;
    Color expected;
};

// Uses EXPECT, not ASSERT, so one run reports every probe that is off, with the colour found
// there.
void ExpectPixels(const RgbaImage& image, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(image.At(p.x, p.y), p.expected))
            << p.what << " at (" << p.x << ", " << p.y << ") is "
            << render_test::Describe(image.At(p.x, p.y));
}
}  // namespace

TEST_F(RenderTest, GreyDiscSpriteIsRoundAndTinted) {
    // AddSprite does not check what it loads, so a missing file is caught here instead of showing
    // up as wrong pixels.
    ASSERT_NE(Resources::LoadSprite("Sprites/test/disc"), nullptr);
    AddSprite(world, "Sprites/test/disc", {0, 0}, 2.0f, render_test::kGrey);  // 80 px across
    AddSprite(world, "Sprites/test/disc", {-4, 6}, 1.0f, kRed);
    RgbaImage image = Frame();
    ASSERT_EQ(image.width, 450);
    ASSERT_EQ(image.height, 800);
    const Color grey = render_test::kGrey, white = render_test::kWhite;
    // The disc's radius is 1 unit. The point (0.8, 0.8) lies about 1.13 from the centre, outside
    // the disc but inside its square, so a sprite drawn as a plain square fails there.
    ExpectPixels(image, {{"centre", Px(0), Py(0), grey},
                         {"inside the rim", Px(0.9f), Py(0), grey},
                         {"outside the rim", Px(1.1f), Py(0), white},
                         {"corner of the square around it", Px(0.8f), Py(0.8f), white},
                         {"tinted disc", Px(-4), Py(6), kRed}});
}

TEST_F(RenderTest, StrokeHasRoundCapsAndCornersMeetWithoutGaps) {
    AddLine(world, {-6, 6}, {-2, 6}, 1.0f, kBlue);  // a lone stroke, 40 px thick
    // Two segments of a path turning at (0, 0).
    AddLine(world, {-3, 0}, {0, 0}, 1.0f, kRed);
    // Shares only the end point (0, 0) with the segment before; the round caps of the two separate
    // lines have to fill the corner between them.
    AddLine(world, {0, 0}, {0, 3}, 1.0f, kRed);
    RgbaImage image = Frame();
    const Color white = render_test::kWhite;
    // Caps have a radius of 0.5. The blue stroke ends at x = -2, so (-1.65, 6) is 0.35 beyond it
    // and painted, while (-1.6, 6.4) is about 0.57 away and empty. At the turn, (0.3, -0.3) is
    // 0.42 from the corner and covered, and (0.45, -0.45) is 0.64 away and not.
    ExpectPixels(image, {
                            {"stroke body", Px(-4), Py(6), kBlue},
                            {"round cap beyond the end", Px(-1.65f), Py(6), kBlue},
                            {"cap corner stays empty", Px(-1.6f), Py(6.4f), white},
                            {"near the body edge", Px(-4), Py(6.4f), kBlue},
                            {"outside the body", Px(-4), Py(6.6f), white},
                            {"outer corner of the turn", Px(0.3f), Py(-0.3f), kRed},
                            {"inner corner of the turn", Px(-0.4f), Py(0.4f), kRed},
                            {"beyond the rounded corner", Px(0.45f), Py(-0.45f), white},
                        });
}

TEST_F(RenderTest, SortingLayerThenOrderThenCreationDecideWhatIsOnTop) {
    // Created on top of each other in the reverse of the drawing order they ask for.
    AddSprite(world, "Sprites/test/square", {-3, 0}, 1.0f, kRed, 1);
    // Created after the red one but with a lower order, so creation order alone would wrongly put
    // blue on top.
    AddSprite(world, "Sprites/test/square", {-3, 0}, 1.0f, kBlue, 0);
    auto* under = AddLine(world, {2, -1}, {2, 1}, 0.5f, kBlue);
    // The layer outranks the order: this line has order 50 and the sprite below has -5, yet the
    // sprite must cover it.
    under->sortingLayer = kSortingLayerBackground;
    under->sortingOrder = 50;
    // Half a unit across, it covers y from -0.25 to 0.25 and leaves the line visible at 0.8.
    AddSprite(world, "Sprites/test/square", {2, 0}, 0.5f, kRed, -5);
    // Hiding is tried in two ways, by an inactive object and by a disabled component, each at a
    // spot with nothing else, so white there means it was not drawn.
    auto* hidden = AddSprite(world, "Sprites/test/square", {0, 5}, 1.0f, kRed);
    hidden->sceneObject()->SetActiveFlag(false);
    auto* disabled = AddSprite(world, "Sprites/test/square", {0, -5}, 1.0f, kRed);
    disabled->SetEnabled(false);
    RgbaImage image = Frame();
    const Color white = render_test::kWhite;
    ExpectPixels(image, {{"higher order on top", Px(-3), Py(0), kRed},
                         {"background layer under the default layer", Px(2), Py(0), kRed},
                         {"line beyond the sprite", Px(2), Py(0.8f), kBlue},
                         {"inactive object", Px(0), Py(5), white},
                         {"disabled renderer", Px(0), Py(-5), white}});
}

TEST_F(RenderTest, ParticleBurstsDrawDiscsOrSpritesThatFadeAway) {
    // Equal minimum and maximum values take the chance out of size, speed and lifetime, and zero
    // speed and gravity keep the particles where they start, so fixed pixels can be probed.
    // Without a sprite the burst draws discs.
    auto burst = [&](Vec3 at, Color color, const char* sprite) {
        auto* obj = world.CreateObject("burst");
        obj->SetPositionInParent(at);
        auto* ps = obj->Attach<ParticleBurst>();
        ps->startColors = {color};
        ps->startSizeMin = ps->startSizeMax = 0.5f;
        ps->startSpeedMin = ps->startSpeedMax = 0.0f;
        ps->gravity = 0;
        ps->lifetimeMin = ps->lifetimeMax = 0.5f;
        if (sprite) ps->sprite = Resources::LoadSprite(sprite);
        ps->Play();
    };
    burst({0, 0}, kRed, nullptr);
    burst({3, 3}, kBlue, "Sprites/test/disc");
    // Frame steps the world once before drawing, so the particles have already begun to fade. Over
    // white, fading red gains green and blue, hence the 0.1 in those channels and the wider
    // tolerance.
    RgbaImage image = Frame();
    // Still almost opaque after one frame.
    EXPECT_TRUE(Near(image.At(Px(0), Py(0)), Color{1, 0.1f, 0.1f, 1}, 0.15f))
        << render_test::Describe(image.At(Px(0), Py(0)));
    EXPECT_TRUE(Near(image.At(Px(3), Py(3)), Color{0.1f, 0.1f, 1, 1}, 0.15f))
        << render_test::Describe(image.At(Px(3), Py(3)));
    // 40 steps of 1/60 s are about 0.67 s, beyond the lifetime of 0.5 s.
    world.StepFrames(40);
    image = Frame();
    EXPECT_TRUE(Near(image.At(Px(0), Py(0)), render_test::kWhite));
    EXPECT_TRUE(Near(image.At(Px(3), Py(3)), render_test::kWhite));
}

TEST_F(RenderTest, WideWindowLetterboxesTheGameAreaInTheMiddle) {
    // Replaces the backend that SetUp opened but keeps the world and its camera.
    Open(1000, 600);
    AddSprite(world, "Sprites/test/square", {0, 0}, 1.0f, kRed);
    RgbaImage image = Frame();
    // The image covers the whole window, bars included, while the world's screen size is that of
    // the game area alone.
    ASSERT_EQ(image.width, 1000);
    // The game area keeps the portrait shape: 337 x 600 in the middle.
    EXPECT_EQ(world.screenWidth(), 337);
    EXPECT_EQ(world.screenHeight(), 600);
    const Color black{0, 0, 0, 1};
    // The game area starts at x = 331, so 340 is just inside its left edge, and 100 and 900 fall
    // in the bars.
    ExpectPixels(image, {{"left bar", 100, 300, black},
                         {"right bar", 900, 300, black},
                         {"game background", 340, 20, render_test::kWhite},
                         {"sprite in the middle", 500, 300, kRed}});
    // Back to the portrait window: no bars.
    backend->ResizeWindow(world, 450, 800);
    image = Frame();
    EXPECT_EQ(world.screenWidth(), 450);
    EXPECT_TRUE(Near(image.At(5, 5), render_test::kWhite));
}

TEST_F(RenderTest, ScreenshotIsWrittenAsPng) {
    AddSprite(world, "Sprites/test/disc", {0, 0}, 2.0f, kRed);
    // Draws a frame first, so that the screenshot has one to write.
    Frame();
    auto file = test_support::TempPath("strandix-render-shot", ".png");
    // Removes any leftover, so the file read below must come from this call.
    std::filesystem::remove(file);
    ASSERT_TRUE(backend->Screenshot(file.string()));
    std::ifstream in(file, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
    // A folder that does not exist must give false.
    EXPECT_FALSE(backend->Screenshot("/nonexistent-folder/shot.png"));
    std::filesystem::remove(file);
}

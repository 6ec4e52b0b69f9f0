// CPU time of one frame of an interface page with the software renderer offscreen: a panel
// card over a dimmed screen, a title, 40 level buttons (a disc and a number each) and page dots,
// as the level grid shows them, while a finger drags across it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/resources.h"
#include "platform/render/backend.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

using namespace engine;

namespace {
// Size and offset are in the parent's layout, placed about its centre point (0.5, 0.5), so an
// offset of zero centres the element. The object is returned so that the caller can attach an
// image, text or button to it.
SceneObject* Element(World& world, SceneObject* parent, Vec2 size, Vec2 at) {
    SceneObject* obj = world.CreateObject("element", parent);
    obj->Attach<LayoutRect>()->Place({0.5f, 0.5f}, size, at);
    return obj;
}

void BuildPage(World& world) {
    world.CreateObject("Main Camera")->Attach<Camera>()->backgroundColor = Color::White();
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->Attach<Canvas>();
    canvas->Attach<CanvasFit>();
    SceneObject* dim = world.CreateObject("dim", canvas);
    dim->Attach<LayoutRect>()->Stretch();
    dim->Attach<Image>()->color = {0, 0, 0, 0.4f};
    SceneObject* card = Element(world, canvas, {640, 1000}, {0, 0});
    card->Attach<Image>()->sprite = Resources::LoadSprite("Sprites/ui/d_panel");
    auto* title = Element(world, card, {600, 80}, {0, 440})->Attach<Text>();
    title->text = "Normal  普通";
    title->fontSize = 48;
    title->alignment = TextPlacement::MiddleCenter;
    auto disc = Resources::LoadSprite("Sprites/ui/level_d");
    for (int i = 0; i < 40; ++i) {
        // Five columns and eight rows, filled left to right and then downwards, centred on x = 0.
        // For i = 7 the column is 2 and the row 1, giving (0, 220). The pitch of 120 leaves a gap
        // of 10 between buttons 110 wide.
        SceneObject* button = Element(world, card, {110, 110},
                                      {-240.0f + 120.0f * static_cast<float>(i % 5),
                                       340.0f - 120.0f * static_cast<float>(i / 5)});
        auto* image = button->Attach<Image>();
        image->sprite = disc;
        // The first 12 buttons are green and the other 28 grey, so one shared sprite is drawn in
        // two tints.
        image->color = i < 12 ? Color{0.36f, 0.89f, 0.09f, 1} : Color{0.76f, 0.76f, 0.76f, 1};
        button->Attach<Button>();
        auto* number = Element(world, button, {110, 110}, {})->Attach<Text>();
        number->text = std::to_string(i + 1);
        number->fontSize = 40;
        number->alignment = TextPlacement::MiddleCenter;
        number->color = Color::White();
    }
    // Five dots 40 apart, from x = -80 to 80, in one row.
    for (int i = 0; i < 5; ++i)
        Element(world, card, {24, 24}, {-80.0f + 40.0f * static_cast<float>(i), -460})
            ->Attach<Image>()
            ->sprite = Resources::LoadSprite("Sprites/ui/dot");
}
}  // namespace

static void BM_InterfacePageFrameSoftwareRenderer(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment. This has to come before the
    // backend's Init, which starts SDL video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    paths::Configure((std::filesystem::temp_directory_path() / "strandix-bench").string(), "");
    // Sprites cached by a benchmark run earlier in this process are dropped, so the page loads its
    // own.
    Resources::ClearCache();
    World world;
    world.clock().SetFixedStep(1.0f / 60.0f);
    auto backend = CreateSdlBackend();
    WindowOptions options;
    options.offscreen = true;
    if (!backend->Init(world, options)) {
        state.SkipWithError("no SDL video");
        return;
    }
    // Declared after the world and the backend, so it is destroyed before either of them.
    BackendAttachment attachment(world, *backend);
    BuildPage(world);
    // The finger goes down once and is not lifted, so each later move is part of a drag.
    world.input().InjectDown(0, {100, 400});
    int frame = 0;
    for (int i = 0; i < 10; ++i) world.Step();  // textures made before timing
    for (auto _ : state) {
        // x runs from 100 to 299 one unit a frame, then jumps back to 100 at frame 200, while y
        // stays at 400.
        world.input().InjectMove(0, {100.0f + static_cast<float>(frame++ % 200), 400});
        world.Step();
    }
}
BENCHMARK(BM_InterfacePageFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

// Screen adaptation: tall screens match the interface to the width and widen the cameras'
// view in height; a tall window then shows the board as wide as the reference screen does.
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "servicelib/promo/adapt_screen.h"

using namespace engine;

namespace {
struct Adapted {
    float cameraSize;
    float match;
};

Adapted AdaptOn(int width, int height) {
    World world;
    world.SetScreenSize(width, height);
    auto* camera = world.CreateObject("Main Camera")->Attach<Camera>();
    auto* scaler = world.CreateObject("Canvas")->Attach<CanvasFit>();
    scaler->widthHeightMatch = 0.5f;
    SceneObject* adapter = world.CreateObject("adapter");
    adapter->SetActiveFlag(false);  // filled in before it wakes, as scene data would be
    auto* adapt = adapter->Attach<VantorLib::AdaptScreen>();
    adapt->orthographicsCamera = {camera->HandleOf<Camera>()};
    adapt->canvasScaler = scaler->HandleOf<CanvasFit>();
    adapter->SetActiveFlag(true);
    return {camera->baseHalfHeight, scaler->widthHeightMatch};
}
}  // namespace

TEST(AdaptScreen, TallScreensMatchTheWidthAndSeeMoreHeight) {
    struct Case {
        int width, height;
        float cameraSize, match;
    };
    const Case cases[] = {
        {1080, 2340, 12.1820f, 0},  // r = 2.1667
        {1080, 1920, 10.0f, 1},     // r = 1.7778, just under the reference shape
        {750, 1334, 10.0f, 1},     {450, 1000, 12.4938f, 0}, {1000, 600, 10.0f, 1},
    };
    for (const Case& c : cases) {
        Adapted a = AdaptOn(c.width, c.height);
        EXPECT_NEAR(a.cameraSize, c.cameraSize, 1e-3) << c.width << " x " << c.height;
        EXPECT_EQ(a.match, c.match) << c.width << " x " << c.height;
    }
}

TEST(AdaptScreen, AdaptedCameraKeepsTheBoardWidthOfTheReferenceScreen) {
    World world;
    world.SetScreenSize(450, 1000);
    auto* camera = world.CreateObject("Main Camera")->Attach<Camera>();
    const float referenceHalfWidth = 10.0f * 750.0f / 1334.0f;
    SceneObject* adapter = world.CreateObject("adapter");
    adapter->SetActiveFlag(false);
    adapter->Attach<VantorLib::AdaptScreen>()->orthographicsCamera = {camera->HandleOf<Camera>()};
    adapter->SetActiveFlag(true);
    EXPECT_NEAR(camera->HalfWidth(), referenceHalfWidth, 1e-3);
}

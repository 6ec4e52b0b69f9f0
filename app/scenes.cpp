#include "app/scenes.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace app {

namespace {
// The world camera keeps the board's coordinates: half-height 10 at the origin.
void AddMainCamera(engine::World& world) {
    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 10.0f;
    camera->backgroundColor = {1, 1, 1, 1};
}
}  // namespace

SceneSetup MainScene() {
    return [](engine::World& world) { AddMainCamera(world); };
}

SceneSetup PlayScene(const std::string& spec, std::string& error) {
    (void)spec;
    error = "playing a single level needs the board code, which this build does not have yet";
    return {};
}

}  // namespace app

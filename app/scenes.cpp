#include "app/scenes.h"

#include "game/play/headless_play.h"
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
    const auto target = CtrlManager::ParsePlayTarget(spec, &error);
    if (!target) return {};
    return [base = MainScene(), level = *target](engine::World& world) {
        base(world);
        CtrlManager::OpenLevel(world, level);
    };
}

}  // namespace app

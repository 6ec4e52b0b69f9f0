#include "app/scenes.h"

#include "app/window_play.h"
#include "game/app_start.h"
#include "game/board/line_lattice.h"
#include "game/board/templates.h"
#include "game/screens/share.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "servicelib/services/reset_ad.h"

namespace app {

namespace {
// The world camera keeps the board's coordinates: half-height 10 at the origin, widened so
// that the widest boards (half-width 6) always fit.
void AddMainCamera(engine::World& world) {
    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 10.0f;
    camera->minHalfWidth = CtrlManager::kBoardHalfWidth;
    camera->backgroundColor = {1, 1, 1, 1};
}
// The board takes touches only over an interface element: a clear image under the whole
// board, stretched over the game area whatever the window's size.
void AddBoardTouchArea(engine::World& world) {
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = -100;
    canvas->AddComponent<engine::CanvasScaler>();
    engine::GameObject* area = world.CreateObject("BoardTouchArea", canvas);
    area->AddComponent<engine::RectTransform>()->Stretch();
    area->AddComponent<engine::Image>()->color = engine::Color::Clear();
}
}  // namespace

SceneSetup MainScene() {
    return [](engine::World& world) {
        AddMainCamera(world);
        strandix::StartApp(world);
    };
}

SceneSetup PlayScene(const std::string& playTarget, std::string& error) {
    auto target = CtrlManager::ParsePlayTarget(playTarget, &error);
    if (!target) return {};
    CtrlManager::RegisterBoardTemplates();
    if (!LoadPackFiles(*target, error)) return {};
    return [target = *target](engine::World& world) {
        AddMainCamera(world);
        AddBoardTouchArea(world);
        auto* play = world.CreateObject("WindowPlay")->AddComponent<WindowPlay>();
        play->target = target;
    };
}

void MainSceneKey(engine::World& world, const std::string& key) {
    if (key == "Menu") {
        if (auto* share = world.FindObjectOfType<UIManager::Share>()) share->MenuKeyReleased();
    } else if (key == "F9") {
        VantorLib::ResetAD::AdLogSwitch();
    }
}

void PlaySceneKey(engine::World& world, const std::string& key) {
    for (WindowPlay* play : world.FindObjectsOfType<WindowPlay>()) play->OnKey(key);
}

}  // namespace app

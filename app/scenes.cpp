#include "app/scenes.h"

#include "game/app_start.h"
#include "game/rules/line_lattice.h"
#include "game/screens/keys/code_keys.h"
#include "game/screens/keys/keyboard_focus.h"
#include "game/screens/keys/keyboard_play.h"
#include "game/screens/keys/line_key_labels.h"
#include "game/screens/keys/maker_keys.h"
#include "game/screens/share.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "servicelib/ads/bridges/host_pump.h"
#include "servicelib/services/reset_ad.h"
#include "servicelib/services/vantor_dont_destroy.h"

namespace app {

namespace {
// The world camera keeps the board's coordinates: half-height 10 at the origin, widened so
// that the widest boards (half-width 6) always fit.
void AddMainCamera(engine::World& world) {
    auto* camera = world.CreateObject("Main Camera")->Attach<engine::Camera>();
    camera->baseHalfHeight = 10.0f;
    camera->minHalfWidth = CtrlManager::kBoardHalfWidth;
    camera->backgroundColor = {1, 1, 1, 1};
}
}  // namespace

SceneSetup MainScene() {
    return [](engine::World& world) {
        AddMainCamera(world);
        // The services library: the host's callbacks reach the main thread once a frame, and
        // its persistent objects start the ads and watch the app.
        VantorLib::HostPump::Ensure(world);
        VantorLib::CreateLibraryObjects(world);
    };
}

SceneSetup GameScene() {
    return [](engine::World& world) {
        AddMainCamera(world);
        strandix::StartApp(world);
    };
}

void MainSceneKey(engine::World& world, const std::string& key) {
    // The code pop-up takes what is typed while it shows.
    if (UIManager::HandleCodeKey(key)) return;
    if (UIManager::HandleMakerKey(key)) return;
    // A line board in play takes the digits, and Tab and Return for its choices.
    if (UIManager::HandleLinePickKey(world, key)) return;
    // The focus ring first: Tab always, the arrows unless a board takes them, Return and
    // Space only while a button has the focus.
    if (UIManager::HandleFocusKey(world, key, !UIManager::BoardTakesArrows())) return;
    if (UIManager::HandleGameKey(world, key)) return;
    if (key == "Menu") {
        if (auto* share = world.FindFirstComponent<UIManager::Share>()) share->MenuKeyReleased();
    } else if (key == "F9") {
        VantorLib::ResetAD::AdLogSwitch();
    }
}

}  // namespace app

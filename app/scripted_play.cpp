/*
 * Opens one level through the game's own screens and, for headless runs, plays a touch script over
 * it. Both routes load the game's scene plus a door component that waits until the screens are up
 * and the level files are read, then opens the level. The scripted run first checks its target,
 * script and level files, steps a world of its own until a board exists, subscribes to its end,
 * and then turns each event into finger input and frames. In the window, keys reach the same door.
 */
#include "app/scripted_play.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/scenes.h"
#include "app/ui_script.h"
#include "game/level/loading_manager.h"
#include "game/play/click_manager.h"
#include "game/screens/board_resume.h"
#include "game/screens/user_interface_manager.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"
#include "platform/render/camera.h"
#include "platform/render/screen_layout.h"
#include "platform/ui/ui_layout.h"

namespace app {

namespace {
using DataManager::ConstData::ConstDataParameter;

// The screens have started and every level file has been read.
bool ScreensReady(const engine::World& world) {
    // The loader may not exist yet, so its null check has to come before the call that counts
    // pending reads.
    const auto* loader = LoadDataManager::LoadingManager::Instance;
    return world.clock().frameCount() >= 2 && UIManager::UserInterfaceManager::instance && loader &&
           loader->PendingLevelReads() == 0;
}

bool BoardLaidOut(const engine::World& world) {
    return world.FindFirstComponent<CtrlManager::ClickManager>(false) ||
           world.FindFirstComponent<CtrlManager::TeachManager>(false);
}

// A finger down and up at the centre of the shown interface object; false when none is shown.
bool PressButton(engine::World& world, const std::string& name) {
    std::string why;
    engine::SceneObject* target = FindPressTarget(world, name, &why);
    engine::UiFrame frame;
    if (!target || !engine::ComputeUiFrame(*target, frame)) {
        engine::log::Warn("--touch-script: {}", why);
        return false;
    }
    const engine::Rect r = frame.Bounds();
    // Down and up each get a frame of their own, so the interface sees a held finger before it
    // sees the release. A button at x 100 with width 40 is touched at x 120.
    world.input().InjectDown(0, {r.x + r.width / 2, r.y + r.height / 2});
    world.Step();
    world.input().InjectUp(0);
    world.Step();
    return true;
}

engine::Vec2 ToScreen(const engine::World& world, engine::Vec2 worldPoint) {
    const engine::Camera* camera = engine::Camera::Main(world);
    return camera ? camera->WorldToScreen(worldPoint).xy() : worldPoint;
}

// False when a press names nothing shown.
bool Apply(engine::World& world, const CtrlManager::TouchEvent& e) {
    using Kind = CtrlManager::TouchEvent::Kind;
    // Cases that break only queue input and share the one Step at the end; cases that return have
    // already run their own frames, so stepping again would shift the script's timing.
    switch (e.kind) {
        case Kind::Down:
            world.input().InjectDown(0, ToScreen(world, e.point));
            break;
        case Kind::Move:
            world.input().InjectMove(0, ToScreen(world, e.point));
            // All points of a move line go in before the single Step, so a long path still takes
            // one frame.
            for (engine::Vec2 p : e.points) world.input().InjectMove(0, ToScreen(world, p));
            break;
        case Kind::Up:
            world.input().InjectUp(0);
            break;
        case Kind::Wait:
            world.StepFrames(e.frames);
            return true;
        case Kind::Undo:
            // The result is dropped for undo, redo, restart and hint: a hidden button logs a
            // warning and the script goes on, while a press line reports failure and ends the run.
            PressButton(world, "Undo");
            return true;
        case Kind::Redo:
            PressButton(world, "Redo");
            return true;
        case Kind::Restart:
            PressButton(world, "Restart");
            return true;
        case Kind::Hint:
            PressButton(world, "Hint");
            return true;
        case Kind::Press:
            return PressButton(world, e.name);
    }
    world.Step();
    return true;
}

SceneSetup DoorScene(const CtrlManager::PlayTarget& target) {
    return [target, game = GameScene()](engine::World& world) {
        game(world);
        world.CreateObject("PlayDoor")->Attach<PlayDoor>()->target = target;
    };
}
}  // namespace

void PlayDoor::Update() {
    if (!announced) {
        // Before the screens' first late update, where a saved board would be laid.
        announced = true;
        if (auto* resume = world().FindFirstComponent<UIManager::BoardResume>())
            resume->ExpectDoor(target.mode == ConstDataParameter::Mode::Fill, target.pack,
                               target.level);
    }
    // Once opened is set, later frames return here. ScreensReady has also checked the instance
    // that is dereferenced below.
    if (opened || !ScreensReady(world())) return;
    opened = true;
    engine::log::Info("level {} of pack {} ({})", target.level, target.pack,
                      target.mode == ConstDataParameter::Mode::Fill ? "fill" : "line");
    UIManager::UserInterfaceManager::instance->selection.OpenLevelAsFromList(
        target.mode, target.pack, target.level);
}

void PlayDoor::Step(int by) {
    auto* ui = UIManager::UserInterfaceManager::instance;
    if (!opened || !ui) return;
    // At either end of the pack the level stays put and is opened afresh: level 1 with by -1 gives
    // 0, which is clamped back to 1.
    target.level = std::clamp(target.level + by, 1, ConstDataParameter::TotalLevel);
    if (ConstDataParameter::Instance().ShowPanel == ConstDataParameter::DisplayPanel::GamePanel)
        ui->BackToLevel();
    ui->selection.OpenLevelAsFromList(target.mode, target.pack, target.level);
}

SceneSetup PlayScene(const std::string& playTarget, std::string& error) {
    auto target = CtrlManager::ParsePlayTarget(playTarget, &error);
    if (!target) return {};
    return DoorScene(*target);
}

void PlaySceneKey(engine::World& world, const std::string& key) {
    auto* ui = UIManager::UserInterfaceManager::instance;
    if (key == "N" || key == "P") {
        // N and P are used up here even when no door exists; Step itself ignores them until the
        // door has opened its level.
        if (auto* door = world.FindFirstComponent<PlayDoor>()) door->Step(key == "N" ? 1 : -1);
    } else if (ui && key == "U") {
        ui->GoBackBtn();
    } else if (ui && (key == "Shift+U" || key == "Ctrl+Y")) {
        ui->RedoBtn();
    } else if (ui && key == "R") {
        ui->Restart();
    } else if (ui && key == "H") {
        ui->hintOffer.PressPromptBtn();
    } else {
        // Also reached by U, R and H while the screen manager does not exist yet.
        MainSceneKey(world, key);
    }
}

int RunScriptedPlay(const CtrlManager::HeadlessPlayOptions& options, int width, int height) {
    std::string why;
    const auto target = CtrlManager::ParsePlayTarget(options.play, &why);
    if (!target) {
        std::cerr << "--play " << options.play << ": " << why << "\n";
        return 2;
    }
    std::string error;
    const auto script =
        engine::io::ReadFile(options.touchScript, &error, engine::io::kMaxScriptBytes);
    if (!script) {
        std::cerr << "--touch-script " << options.touchScript << ": " << error << "\n";
        return 2;
    }
    const auto events = CtrlManager::ParseTouchScript(*script, &why);
    if (!events) {
        std::cerr << "--touch-script " << options.touchScript << ": " << why << "\n";
        return 2;
    }
    if (!CtrlManager::LoadPackLevels(*target)) {
        std::cerr << "the level files of pack " << target->pack << " cannot be read from "
                  << engine::paths::ShippedDataPath().string() << "\n";
        return 2;
    }

    engine::World world;
    // A fixed step keeps game time independent of the machine's speed; a wait of 60 frames is one
    // second of it.
    world.clock().SetFixedStep(1.0f / 60.0f);
    // The game area of a window of that size, as the window would lay it out.
    const engine::ScreenLayout layout = engine::ComputeScreenLayout(width, height);
    world.SetScreenSize(layout.viewport.w, layout.viewport.h);
    world.LoadScene(DoorScene(*target));
    // The screens come up, the door opens the level, and the board is laid out and started.
    for (int frame = 0; frame < 120 && !BoardLaidOut(world); ++frame) world.Step();
    // Gives up after 120 frames, two seconds at the fixed step, rather than waiting for ever on a
    // level that never appears.
    if (!BoardLaidOut(world)) {
        std::cerr << "level " << options.play << " cannot be laid out\n";
        return 2;
    }
    world.Step();
    bool over = false;
    auto report = [&over] {
        // Should Over fire again, the line is still printed once; the flush lets a reading process
        // see it without delay.
        if (over) return;
        over = true;
        std::fputs("over\n", stdout);
        std::fflush(stdout);
    };
    if (auto* c = world.FindFirstComponent<CtrlManager::ClickManager>(false))
        c->Over.Subscribe(report);
    else if (auto* t = world.FindFirstComponent<CtrlManager::TeachManager>(false))
        t->Over.Subscribe(report);
    if (options.dumpBoard) std::cout << CtrlManager::DumpBoard(world).dump() << std::endl;
    for (const CtrlManager::TouchEvent& e : *events) {
        if (!Apply(world, e)) {
            std::cerr << "--touch-script " << options.touchScript << ": line " << e.line
                      << ": press " << e.name << ": nothing of that name is shown\n";
            return 2;
        }
        if (over && options.exitOnOver) return 0;
    }
    // Status 1 is kept for a script that ran to its end without finishing the board; without
    // exitOnOver that case returns 0.
    if (options.exitOnOver && !over) {
        std::fputs("not over: the touch script ended before the board was done\n", stderr);
        return 1;
    }
    return 0;
}

}  // namespace app

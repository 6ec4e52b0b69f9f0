// The strandix command: picks the backend and host, loads the main scene and runs the loop.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

#include "app/scenes.h"
#include "app/scripted_play.h"
#include "app/ui_script.h"
#include "app/window_loop.h"
#include "platform/core/log.h"
#include "platform/host/simulated_host.h"
#include "platform/io/paths.h"

int main(int argc, char** argv) {
    CLI::App app{"Strandix: a one-stroke puzzle game"};
    app.set_version_flag("--version", "strandix 0.1.0");
    std::string dataDir, assetsDir, play;
    bool verbose = false, mute = false;
    app::LoopOptions loop;
    app.add_option("--data-dir", dataDir, "Private data folder (preferences, progress)");
    app.add_option("--assets-dir", assetsDir, "Shipped data folder (levels, sprites, sounds)");
    app.add_flag("--headless", loop.headless, "Run without a window");
    app.add_option("--frames", loop.frames, "Run this many frames, then exit 0");
    app.add_option("--screenshot", loop.screenshot,
                   "Write the last frame as PNG (with --headless: offscreen, no display needed)");
    app.add_option("--width", loop.width, "Window width in logical pixels")
        ->check(CLI::Range(64, 8192));
    app.add_option("--height", loop.height, "Window height in logical pixels")
        ->check(CLI::Range(64, 8192));
    app.add_option("--play", play, "Open one level: MODE:PACK:LEVEL, e.g. fill:easy:3");
    CtrlManager::HeadlessPlayOptions scripted;
    app.add_option("--touch-script", scripted.touchScript,
                   "With --headless --play: play this touch script (world coordinates)");
    app.add_flag("--exit-on-over", scripted.exitOnOver,
                 "With --touch-script: exit 0 once the board completes, 1 if it never does");
    app.add_flag("--dump-board", scripted.dumpBoard,
                 "With --touch-script: print the laid-out board as JSON first");
    std::string uiScript;
    app.add_option("--ui-script", uiScript,
                   "Drive the interface from this script (tap, press, key, wait, screenshot)");
    app.add_flag("--mute", mute, "No sound");
    app.add_option("--seed", loop.seed, "Seed of the random source");
    app.add_flag("-v,--verbose", verbose, "Debug log lines");
    CLI11_PARSE(app, argc, argv);
    loop.sound = !mute;

    engine::log::Init(verbose);
    engine::paths::Configure(dataDir, assetsDir);

    if (loop.headless && !play.empty() && !scripted.touchScript.empty()) {
        scripted.play = play;
        return app::RunScriptedPlay(scripted);
    }

    app::SceneSetup setup = app::GameScene();
    loop.onKey = app::MainSceneKey;
    if (!play.empty()) {
        std::string error;
        setup = app::PlayScene(play, error);
        if (!setup) {
            engine::log::Error("--play {}: {}", play, error);
            return 2;
        }
        loop.onKey = app::PlaySceneKey;
    }
    if (!uiScript.empty()) {
        std::string why;
        loop.uiScript = app::LoadUiScript(uiScript, loop.width, loop.height, &why);
        if (!loop.uiScript) {
            engine::log::Error("--ui-script {}: {}", uiScript, why);
            return 2;
        }
    }
    // The desktop stands in for the phone side; the scripted play above stays without a host
    // so that its runs are the same every time.
    engine::SimulatedHost host;
    engine::HostActivity::SetCurrent(&host);
    const int status = app::RunWindowLoop(loop, setup);
    engine::HostActivity::SetCurrent(nullptr);
    return status;
}

// The strandix command: picks the backend and host, loads the main scene and runs the loop.
#include <iostream>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/code_command.h"
#include "app/command_line.h"
#include "app/daily_command.h"
#include "app/endless_maker.h"
#include "app/maker_solver.h"
#include "app/scenes.h"
#include "app/scripted_play.h"
#include "app/simulated_play.h"
#include "app/startup_checks.h"
#include "app/ui_script.h"
#include "app/window_loop.h"
#include "platform/core/log.h"
#include "platform/host/simulated_host.h"
#include "platform/io/paths.h"
#include "platform/sdl/display_check.h"
#include "servicelib/services/state/consent.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // One heap for every thread: what the day's puzzles (made on a thread of their own) and the
    // renderer's threads free goes back where it can be reused and returned, not into heaps of
    // their own that are kept for good. Few threads allocate here, so they rarely wait.
    mallopt(M_ARENA_MAX, 1);
#endif
    const app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.text << "\n";
        return parsed.exitCode;
    }
    const app::CommandLine& cl = *parsed.options;
    app::LoopOptions loop = cl.loop;

    engine::log::Init(cl.verbose ? engine::log::Verbosity::Verbose
                      : cl.quiet ? engine::log::Verbosity::Quiet
                                 : engine::log::Verbosity::Normal);
    engine::paths::Configure(cl.dataDir, cl.assetsDir);
    // Nothing can be played without the shipped data; the line names the folder looked at.
    if (const std::string why = app::ShippedDataProblem(engine::paths::ShippedDataPath());
        !why.empty()) {
        std::cerr << "strandix: the shipped data folder "
                  << engine::paths::ShippedDataPath().string() << " " << why
                  << "; give another with --assets-dir or STRANDIX_ASSETS_DIR\n";
        return 2;
    }
    engine::log::Info("strandix {}: data folder {}, shipped data {}", STRANDIX_VERSION,
                      engine::paths::PrivateDataPath().string(),
                      engine::paths::ShippedDataPath().string());
    const bool windowed = !loop.headless;
    if (windowed)
        if (const std::string why = engine::PrepareWindowDisplay(); !why.empty()) {
            std::cerr << "strandix: " << why << "; use --headless to run without a window\n";
            return 2;
        }
    // Without a window nobody would see the notice on the start panel, so a run from the
    // command line stops here; in the window the player is told there and may play on.
    if (const std::string& problem = engine::paths::DataFolderProblem(); !problem.empty()) {
        std::cerr << "strandix: the data folder " << engine::paths::PrivateDataPath().string()
                  << " cannot be written (" << problem << "); progress will not be saved\n";
        if (!windowed) return 2;
    }

    if (loop.headless && !cl.scripted.touchScript.empty())
        return app::RunScriptedPlay(cl.scripted, loop.width, loop.height);
    if (!cl.daily.empty()) return app::RunDailyCommand(cl.daily, cl.scripted.dumpBoard);
    if (!cl.code.empty()) return app::RunCodeCommand(cl.code, cl.scripted.dumpBoard);

    app::InstallDailyMaker();
    app::InstallEndlessMaker();
    app::InstallMakerSolver();
    app::SceneSetup setup = app::GameScene();
    if (cl.simulatePlay)
        setup = [base = setup](engine::World& world) {
            base(world);
            app::AddSimulatedPlay(world);
        };
    loop.onKey = app::MainSceneKey;
    if (!cl.play.empty()) {
        std::string error;
        setup = app::PlayScene(cl.play, error);
        if (!setup) {
            std::cerr << "strandix: --play " << cl.play << ": " << error << "\n";
            return 2;
        }
        loop.onKey = app::PlaySceneKey;
    }
    if (!cl.uiScript.empty()) {
        std::string why;
        loop.uiScript = app::LoadUiScript(cl.uiScript, loop.width, loop.height, &why);
        if (!loop.uiScript) {
            std::cerr << "strandix: --ui-script " << cl.uiScript << ": " << why << "\n";
            return 2;
        }
    }
    // The desktop stands in for the phone side; the scripted play above stays without a host
    // so that its runs are the same every time.
    if (!cl.consent.empty()) {
        const bool allow = cl.consent == "allow";
        VantorLib::Consent::AnswerForRun({allow, allow});
    }
    engine::SimulatedHost host(engine::HostProfile::FromEnvironment());
    engine::HostActivity::SetCurrent(&host);
    const int status = app::RunWindowLoop(loop, setup);
    engine::HostActivity::SetCurrent(nullptr);
    return status;
}

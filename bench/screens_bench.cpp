// The screens: building every panel of the start scene (two theme variants, 400 level
// buttons), filling the level grid of a pack (what a tap on a pack costs), and one frame of
// the level grid drawn by the software renderer offscreen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/load_file_manager.h"
#include "game/main_scene.h"
#include "game/screens/builders/screen_builder.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "platform/render/backend.h"
#include "platform/render/camera.h"

using DataManager::ConstData::ConstDataParameter;

namespace {
// Gives each benchmark the same starting state. The folder has a fixed name, so it is emptied
// first, or saves left by an earlier benchmark or run would carry over. Call it before any world
// is built.
void UseTemporaryData() {
    const auto data = std::filesystem::temp_directory_path() / "strandix-screens-bench";
    std::filesystem::remove_all(data);
    engine::paths::Configure(data.string(), STRANDIX_BENCH_ASSETS_DIR);
    // Must follow Configure, so that the preferences are read again with the new folder in place;
    // the write below then goes on top of that state.
    engine::Preferences::Reload();
    engine::Preferences::WriteInt(ConstDataParameter::FillTeach, 1);
    ConstDataParameter::ResetForTests();
    DataManager::ConstData::GameGlobal::ResetForTests();
    LoadDataManager::LoadFileManager::ResetForTests();
}

// Runs 30 frames of 1/60 s, half a second of scene time, so start-up work is over before a caller
// starts timing.
void StartScene(engine::World& world) {
    world.clock().SetFixedStep(1.0f / 60.0f);
    world.CreateObject("Main Camera")->Attach<engine::Camera>();
    strandix::LoadMainScene(world);
    world.StepFrames(30);
}
}  // namespace

static void BM_BuildScreens(benchmark::State& state) {
    UseTemporaryData();
    for (auto _ : state) {
        // Only BuildScreens and the first step after it are timed. Each iteration gets a fresh
        // world, so panels do not pile up, and the world is destroyed while the clock is paused.
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        state.ResumeTiming();
        UIManager::BuildScreens(*world);
        world->Step();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildScreens)->Unit(benchmark::kMillisecond);

static void BM_ShowLevelGrid(benchmark::State& state) {
    UseTemporaryData();
    engine::World world;
    StartScene(world);
    // Read only after StartScene, since the scene has to be loaded before its manager is used.
    UIManager::UserInterfaceManager* ui = UIManager::UserInterfaceManager::instance;
    ui->selection.EnterFillMode();
    auto& easy = LoadDataManager::LoadFileManager::Instance().FillLevels[0];
    // The same pack is clicked in the same world every time, so nearly all iterations measure
    // refilling a grid that was already shown.
    for (auto _ : state) {
        ui->selection.ClickSingleDifficultyBtn(easy, 0,
                                               ConstDataParameter::DisplayPanel::SelectPanel);
        world.Step();
    }
}
BENCHMARK(BM_ShowLevelGrid)->Unit(benchmark::kMillisecond);

static void BM_LevelGridFrameSoftwareRenderer(benchmark::State& state) {
    // The final 0 keeps a driver the caller has already set. This has to come before Init, because
    // SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    UseTemporaryData();
    engine::Resources::ClearCache();
    engine::World world;
    auto backend = engine::CreateSdlBackend();
    engine::WindowOptions options;
    options.offscreen = true;
    if (!backend->Init(world, options)) {
        state.SkipWithError("no SDL video");
        return;
    }
    // Declared after the world and the backend, so it is destroyed before either of them.
    engine::BackendAttachment attachment(world, *backend);
    StartScene(world);
    UIManager::UserInterfaceManager* ui = UIManager::UserInterfaceManager::instance;
    ui->selection.EnterFillMode();
    ui->selection.ClickSingleDifficultyBtn(
        LoadDataManager::LoadFileManager::Instance().FillLevels[0], 0,
        ConstDataParameter::DisplayPanel::SelectPanel);
    // Half a second of untimed frames, which keeps the grid's first draws out of the figure; the
    // loop then times frames without any new input.
    world.StepFrames(30);
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_LevelGridFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

// The start screen drawn by SDL's software renderer offscreen at 450 x 800: its first frame
// with every cache cold (a new backend, so each sprite is rasterised from its SVG, and the
// loaded sprites forgotten), and a later frame once everything is rasterised. The scene is
// built outside the timing. Target: the cold first frame under 80 ms CPU.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/load_file_manager.h"
#include "game/main_scene.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "platform/render/backend.h"
#include "platform/render/camera.h"

using DataManager::ConstData::ConstDataParameter;

namespace {
void UseTemporaryData() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto data = std::filesystem::temp_directory_path() / "strandix-first-frame-bench";
    std::filesystem::remove_all(data);
    engine::paths::Configure(data.string(), STRANDIX_BENCH_ASSETS_DIR);
    engine::Preferences::Reload();
    ConstDataParameter::ResetForTests();
    DataManager::ConstData::GameGlobal::ResetForTests();
    LoadDataManager::LoadFileManager::ResetForTests();
}

// A drawn start screen, not yet stepped.
struct DrawnStart {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::unique_ptr<engine::RenderBackend> backend = engine::CreateSdlBackend();
    std::unique_ptr<engine::BackendAttachment> attachment;

    bool Open() {
        engine::Resources::ClearCache();
        world->clock().SetFixedStep(1.0f / 60.0f);
        engine::WindowOptions options;
        options.offscreen = true;
        if (!backend->Init(*world, options)) return false;
        attachment = std::make_unique<engine::BackendAttachment>(*world, *backend);
        world->CreateObject("Main Camera")->Attach<engine::Camera>();
        strandix::LoadMainScene(*world);
        return true;
    }
    ~DrawnStart() {
        attachment.reset();
        world.reset();
        backend.reset();
    }
};
}  // namespace

static void BM_StartScreenFirstFrameCold(benchmark::State& state) {
    UseTemporaryData();
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::make_unique<DrawnStart>();
        if (!start->Open()) {
            state.SkipWithError("no SDL video");
            return;
        }
        state.ResumeTiming();
        start->world->Step();
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartScreenFirstFrameCold)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

static void BM_StartScreenFrameWarm(benchmark::State& state) {
    UseTemporaryData();
    DrawnStart start;
    if (!start.Open()) {
        state.SkipWithError("no SDL video");
        return;
    }
    start.world->StepFrames(30);
    for (auto _ : state) start.world->Step();
}
BENCHMARK(BM_StartScreenFrameWarm)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

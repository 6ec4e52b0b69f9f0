// The start screen drawn by SDL's software renderer offscreen at 450 x 800: its first frame
// in a fresh process (this program run again as a child, so no cache, page or library is warm;
// the child times its own first frame in CPU time, the scene built outside the timing), the
// first frame again in this process with the sprite caches cleared (what a later scene load
// pays), a later frame once everything is rasterised, and the whole game command
// `--headless --frames 1` as its own process. Each process figure is the best of 3.
// Targets: the fresh process's first frame under 50 ms CPU, the whole command under 40 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/clingo_fill.h"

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

namespace {
constexpr const char* kChildVariable = "STRANDIX_FIRST_FRAME_CHILD";
constexpr int kProcessRepeats = 3;

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// In the child (the variable set): the only benchmark it runs builds the start screen, times
// its first frame and writes the figure to the file the variable names.
void FirstFrameChild(benchmark::State& state) {
    const char* out = std::getenv(kChildVariable);
    UseTemporaryData();
    double ms = -1;
    for (auto _ : state) {
        DrawnStart start;
        if (start.Open()) {
            const double t0 = ProcessCpuMs();
            start.world->Step();
            ms = ProcessCpuMs() - t0;
        }
    }
    std::ofstream(out) << ms << "\n";
}
const bool kChildRegistered =
    std::getenv(kChildVariable) != nullptr &&
    benchmark::RegisterBenchmark("FirstFrameChild", FirstFrameChild)->Iterations(1) != nullptr;

std::string SelfPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}
}  // namespace

static void BM_StartScreenFirstFrameFreshProcess(benchmark::State& state) {
    const auto out = std::filesystem::temp_directory_path() /
                     ("strandix-first-frame-" + std::to_string(getpid()) + ".txt");
    double best = 1e300;
    for (auto _ : state) {
        for (int rep = 0; rep < kProcessRepeats; ++rep) {
            setenv(kChildVariable, out.c_str(), 1);
            std::filesystem::remove(out);
            const auto run = bench::RunProcess({SelfPath(), "--benchmark_filter=^FirstFrameChild/"},
                                               "/dev/null", 60'000);
            unsetenv(kChildVariable);
            double ms = -1;
            std::ifstream(out) >> ms;
            if (run.exitCode != 0 || ms < 0) {
                state.SkipWithError("the child could not draw the start screen");
                return;
            }
            best = std::min(best, ms);
        }
        state.SetIterationTime(best / 1e3);
    }
    std::filesystem::remove(out);
    state.counters["first_frame_cpu_ms"] = best;
}
BENCHMARK(BM_StartScreenFirstFrameFreshProcess)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The game command as a player's shell starts it, to its exit.
static void BM_HeadlessOneFrameWholeProcess(benchmark::State& state) {
    char pattern[] = "/tmp/strandix-first-frame-data-XXXXXX";
    const std::string data = mkdtemp(pattern);
    double best = 1e300;
    for (auto _ : state) {
        for (int rep = 0; rep < kProcessRepeats + 1; ++rep) {  // the first run writes the data
            const auto run = bench::RunProcess(
                {STRANDIX_BENCH_APP, "--headless", "--frames", "1", "--data-dir", data},
                "/dev/null", 60'000);
            if (run.exitCode != 0) {
                state.SkipWithError("strandix --headless --frames 1 failed");
                return;
            }
            if (rep > 0) best = std::min(best, run.ms);
        }
        state.SetIterationTime(best / 1e3);
    }
    std::filesystem::remove_all(data);
    state.counters["whole_process_ms"] = best;
}
BENCHMARK(BM_HeadlessOneFrameWholeProcess)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The first frame again in this process, the sprite caches cleared: a later scene load.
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

// One frame of a finger dragging over a fill board with the real play controller (the
// largest shipped fill level, SupreMe 200): the finger has drawn the solution up to three cells
// short of the end and moves back and forth between the last two cells it reached, so a full
// stroke grows and shrinks by a cell each frame (the board never completes). Headless with 0 or 5
// 000 idle objects besides the board (target: 5 000 cost under 2x the frame without them), and
// drawn by the software renderer offscreen at 450 x 800.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/headless_play.h"
#include "game/board/board_holders.h"
#include "game/board/templates.h"
#include "game/level/const_data_parameter.h"
#include "game/rules/board_host.h"
#include "game/rules/solution_replay.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/resources.h"
#include "platform/render/backend.h"

namespace {
using DataManager::ConstData::ConstDataParameter;
using Mode = ConstDataParameter::Mode;
using Kind = CtrlManager::TouchEvent::Kind;

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char pattern[] = "/tmp/strandix-bench-XXXXXX";
    engine::paths::Configure(mkdtemp(pattern), STRANDIX_BENCH_ASSETS_DIR);
    CtrlManager::LoadPackLevels({Mode::Fill, 7, 200});
}

// A board entered and a finger down on its start cell.
struct Drag {
    engine::World world;
    CtrlManager::BoardSession session{world};
    std::vector<engine::Vec2> path;  // cell centres in solution order

    bool Enter() {
        world.clock().SetFixedStep(1.0f / 60.0f);
        CtrlManager::RegisterBoardTemplates();
        if (!session.Enter({Mode::Fill, 7, 200}, std::make_shared<CtrlManager::BoardHost>()))
            return false;
        auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
        std::vector<int> indices, orders;
        for (const auto& f : cells->Fills) {
            indices.push_back(f.Index());
            orders.push_back(f.OrderValue());
        }
        const engine::SceneObject* manager = world.FindIncludingInactive("TotalFillManager");
        for (int index : CtrlManager::FillSolutionOrder(indices, orders))
            path.push_back(manager->FindChild(std::to_string(index))->position().xy());
        if (path.size() < 4) return false;
        session.Apply({Kind::Down, path[0], 1});
        for (size_t k = 1; k + 2 < path.size(); ++k) session.Apply({Kind::Move, path[k], 1});
        return true;
    }
    // Back to the cell before the stroke's end, then forward onto it again.
    void Frame(std::int64_t i) {
        session.Apply({Kind::Move, path[path.size() - (i % 2 == 0 ? 4 : 3)], 1});
    }
    // Segments of the drawn stroke and cells of the board, to show the stroke is full.
    void Count(benchmark::State& state) {
        const auto* strokes = world.FindFirstComponent<GameClass::TotalFillLine>();
        state.counters["stroke_segments"] =
            strokes ? static_cast<double>(strokes->RendererList.size()) : 0.0;
        state.counters["cells"] = static_cast<double>(path.size());
    }
};

void BM_FillDragFrameHeadless(benchmark::State& state) {
    SetUpOnce();
    Drag drag;
    for (int64_t k = 0; k < state.range(0); ++k) drag.world.CreateObject("idle");
    if (!drag.Enter()) {
        state.SkipWithError("no board");
        return;
    }
    std::int64_t i = 0;
    for (auto _ : state) drag.Frame(i++);
    state.counters["objects"] = static_cast<double>(drag.world.ObjectCount());
    drag.Count(state);
}
BENCHMARK(BM_FillDragFrameHeadless)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_FillDragFrameSoftwareRenderer(benchmark::State& state) {
    SetUpOnce();
    engine::Resources::ClearCache();
    Drag drag;
    auto backend = engine::CreateSdlBackend();
    engine::WindowOptions options;
    options.offscreen = true;
    if (!backend->Init(drag.world, options)) {
        state.SkipWithError("no SDL video");
        return;
    }
    engine::BackendAttachment attachment(drag.world, *backend);
    if (!drag.Enter()) {
        state.SkipWithError("no board");
        return;
    }
    std::int64_t i = 0;
    for (int k = 0; k < 10; ++k) drag.Frame(i++);  // textures rasterised before timing
    for (auto _ : state) drag.Frame(i++);
    drag.Count(state);
}
BENCHMARK(BM_FillDragFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);
}  // namespace

// A board laid out and played to completion from its stored solution, headless at the fixed
// step: the largest shipped fill level (SupreMe 200) and line level (SupreMe 200). Also the
// pure rules alone on the same solutions.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/headless_play.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/board/templates.h"
#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/load_file_manager.h"
#include "game/play/click_manager.h"
#include "game/rules/board_host.h"
#include "game/rules/solution_replay.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"

namespace {
using DataManager::ConstData::ConstDataParameter;
using Mode = ConstDataParameter::Mode;

// Counts how often the session reports a finished game, so that PlayLevel can check afterwards
// that the strokes really completed the board.
struct Counting : CtrlManager::BoardHost {
    int overs = 0;
    void OnGameOver() override { ++overs; }
};

// The static flag makes the setup run once per process, whichever benchmark comes first, so the
// paths are configured and the two packs loaded a single time.
void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    // A writable array rather than a pointer to a literal, because mkdtemp overwrites the X
    // characters in place with the name of the directory it creates.
    char pattern[] = "/tmp/strandix-bench-XXXXXX";
    engine::paths::Configure(mkdtemp(pattern), STRANDIX_BENCH_ASSETS_DIR);
    for (Mode mode : {Mode::Fill, Mode::Line}) CtrlManager::LoadPackLevels({mode, 7, 200});
}

// One level: lay out, play the stored solution by touches, remove the board.
void PlayLevel(benchmark::State& state, Mode mode) {
    // Setup, world and session are made before the timed loop; laying out, finding the points,
    // playing and removing the board are all inside it.
    SetUpOnce();
    engine::World world;
    world.clock().SetFixedStep(1.0f / 60.0f);
    CtrlManager::RegisterBoardTemplates();
    CtrlManager::BoardSession session(world);
    auto host = std::make_shared<Counting>();
    for (auto _ : state) {
        session.Enter({mode, 7, 200}, host);
        std::vector<engine::Vec2> points;
        if (mode == Mode::Fill) {
            // The solution is read back from the components of the board just laid out, not from
            // the level store. Entry k of indices and entry k of orders describe the same cell, so
            // both must be filled together.
            auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
            std::vector<int> indices, orders;
            for (const auto& f : cells->Fills) {
                indices.push_back(f.Index());
                orders.push_back(f.OrderValue());
            }
            for (int index : CtrlManager::FillSolutionOrder(indices, orders))
                points.push_back(world.FindIncludingInactive("TotalFillManager")
                                     ->FindChild(std::to_string(index))
                                     ->position()
                                     .xy());
        } else {
            auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
            std::vector<CtrlManager::LineEdge> rules;
            for (const auto& l : edges->CurrentLevelLines)
                rules.push_back({l.StartIndex(), l.EndIndex(), l.HaveDir(), false});
            for (int n : CtrlManager::LineSolutionNodes(rules))
                points.push_back(world.FindIncludingInactive("TotalNodeManager")
                                     ->FindChild(std::to_string(n))
                                     ->position()
                                     .xy());
        }
        using Kind = CtrlManager::TouchEvent::Kind;
        // The whole solution is one stroke: down on the first point, a move to each later one,
        // then up. It needs at least one point, since front() is taken unconditionally.
        session.Apply({Kind::Down, points.front(), 1});
        for (std::size_t k = 1; k < points.size(); ++k) session.Apply({Kind::Move, points[k], 1});
        session.Apply({Kind::Up, {}, 1});
        // The board is removed and the world stepped one frame before the next iteration enters
        // the same level again.
        session.controller()->DeleteManager();
        world.Step();
    }
    // The host is shared by all iterations, so each must add exactly one completion: 50 iterations
    // need overs to be 50, otherwise the timing is reported as an error.
    if (host->overs != static_cast<int>(state.iterations())) state.SkipWithError("no completion");
}

void BM_PlayFillSupreme200(benchmark::State& state) {
    PlayLevel(state, Mode::Fill);
}
void BM_PlayLineSupreme200(benchmark::State& state) {
    PlayLevel(state, Mode::Line);
}

// The rule inputs are built before the loop, so only the two replays are timed, with no world,
// session or touches.
void BM_ReplayRulesOnly(benchmark::State& state) {
    SetUpOnce();
    const auto& store = LoadDataManager::LoadFileManager::Instance();
    // The level index counts from 0, so level 200 is entry 199, while the pack number 7 is used as
    // it is.
    const auto& fill = store.FillDatas[7][199];
    std::vector<int> indices, orders;
    for (const auto& f : fill.Fills) {
        indices.push_back(f.Index());
        orders.push_back(f.OrderValue());
    }
    const auto& line = store.LineDatas[7][199];
    std::vector<CtrlManager::LineNodeRule> nodes;
    for (const auto& n : line.Nodes) nodes.push_back({n.LogicIndex(), n.IsSpecial()});
    std::vector<CtrlManager::LineEdge> edges;
    for (const auto& l : line.Lines)
        edges.push_back({l.StartIndex(), l.EndIndex(), l.HaveDir(), false});
    for (auto _ : state) {
        // Handing the result to DoNotOptimize keeps the compiler from dropping a replay whose
        // outcome is otherwise unused.
        benchmark::DoNotOptimize(CtrlManager::ReplayFillSolution(fill.Width, indices, orders).ok);
        benchmark::DoNotOptimize(CtrlManager::ReplayLineSolution(nodes, edges).ok);
    }
}

// Laying out a line level whose edges repeat: three nodes and `range(0)` edges going round
// them, so every edge has many copies. The time should grow about linearly with the edges.
void BM_LayOutRepeatedEdges(benchmark::State& state) {
    SetUpOnce();
    engine::World world;
    world.clock().SetFixedStep(1.0f / 60.0f);
    CtrlManager::RegisterBoardTemplates();
    CtrlManager::BoardSession session(world);
    // A reference, not a copy: the edits below replace this level in the shared store for the rest
    // of the process. Entry [6][0] is the one entered below as pack 6, level 1.
    auto& level = LoadDataManager::LoadFileManager::Instance().LineDatas[6][0];
    // The three indices come to 1300, 1320 and 2590.
    const int nodes[3] = {20 * 64 + 20, 20 * 64 + 40, 40 * 64 + 30};
    level.Nodes.clear();
    for (int k = 0; k < 3; ++k) level.Nodes.emplace_back(nodes[k], 0, k + 1);
    level.Lines.clear();
    // Edges 0, 1 and 2 run 1300 to 1320, 1320 to 2590 and 2590 to 1300; edge 3 repeats edge 0.
    // With 600 edges each distinct one therefore occurs 200 times.
    for (int k = 0; k < state.range(0); ++k)
        level.Lines.emplace_back(nodes[k % 3], nodes[(k + 1) % 3], 0);
    for (auto _ : state) {
        if (!session.Enter({Mode::Line, 6, 1}, nullptr)) state.SkipWithError("not laid out");
        session.controller()->DeleteManager();
        world.Step();
    }
    // Gives the edge count as N, which the Complexity() call at registration needs to fit a growth
    // curve over the three sizes.
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LayOutRepeatedEdges)
    ->Arg(600)
    ->Arg(2400)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_PlayFillSupreme200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayLineSupreme200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayRulesOnly)->Unit(benchmark::kMicrosecond);
}  // namespace

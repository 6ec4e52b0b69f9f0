// CPU time of one frame of a 12 x 12 fill board during a drag: 144 cells (face and start
// marker of the board template) and 140 stroke segments, a finger moving every frame. Measured
// headless (the frame without drawing) and with SDL's software renderer offscreen (the frame
// plus drawing it at 450 x 800). Target: under 2 ms per frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/headless_play.h"
#include "game/board/board_holders.h"
#include "game/board/templates.h"
#include "game/rules/fill_geometry.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/resources.h"
#include "platform/render/backend.h"
#include "platform/render/camera.h"
#include "platform/render/line_view.h"
#include "platform/render/sprite_view.h"

using namespace engine;

namespace {
constexpr Color kGrey{195 / 255.0f, 195 / 255.0f, 195 / 255.0f, 1};
constexpr Color kPack{0, 0x99 / 255.0f, 1, 1};

struct Board {
    World world;
    std::vector<LineView*> strokes;
    std::vector<Vec3> points;  // the snake path through the cells, row by row
};

std::unique_ptr<Board> MakeBoard() {
    auto board = std::make_unique<Board>();
    World& world = board->world;
    world.clock().SetFixedStep(1.0f / 60.0f);
    auto* cam = world.CreateObject("Main Camera")->Attach<Camera>();
    cam->backgroundColor = Color::White();
    CtrlManager::RegisterBoardTemplates();
    SceneObject* point = Resources::LoadTemplate(world, CtrlManager::kPointTemplate);
    const int w = 12;
    auto geometry = *CtrlManager::FillGeometryForWidth(w);
    for (int row = 0; row < w; ++row)
        for (int k = 0; k < w; ++k) {
            int col = row % 2 == 0 ? k : w - 1 - k;
            Vec3 at = CtrlManager::FillReferencePoint(geometry, w, {w, w}, row, col);
            SceneObject* cell = world.CopyObject(*point);
            cell->SetPositionInParent(at);
            cell->SetScaleInParent({geometry.scale, geometry.scale, 1});
            cell->GetChild(0)->SetActiveFlag(false);
            cell->GetChild(1)->SetScaleInParent({1.2f, 1.2f, 1});
            cell->GetChild(1)->Get<SpriteView>()->color = row * w + k < 140 ? kPack : kGrey;
            cell->GetChild(2)->SetActiveFlag(row == 0 && k == 0);
            board->points.push_back(at);
        }
    for (int i = 0; i < 140; ++i) {
        auto* line = world.CreateObject("line")->Attach<LineView>();
        line->sortingOrder = -5;
        line->startWidth = line->endWidth = 0.15f;
        line->SetColors(kPack, kPack);
        line->SetPosition(0, board->points[static_cast<std::size_t>(i)]);
        line->SetPosition(1, board->points[static_cast<std::size_t>(i + 1)]);
        board->strokes.push_back(line);
    }
    world.Step();
    return board;
}

// One frame of a drag: the finger moves, the last stroke follows it.
void Drag(Board& board, int frame) {
    float t = static_cast<float>(frame % 60) / 60.0f;
    Vec3 a = board.points[140], b = board.points[141];
    Vec3 at = Lerp(a, b, t);
    board.world.input().InjectMove(0, {225 + at.x * 40, 400 + at.y * 40});
    board.strokes.back()->SetPosition(1, at);
    board.world.Step();
}

void Prepare() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    paths::Configure((std::filesystem::temp_directory_path() / "strandix-bench").string(), "");
    Resources::ClearCache();
}
}  // namespace

static void BM_FillBoardFrameHeadless(benchmark::State& state) {
    Prepare();
    auto board = MakeBoard();
    board->world.input().InjectDown(0, {225, 400});
    int frame = 0;
    for (auto _ : state) Drag(*board, frame++);
}
BENCHMARK(BM_FillBoardFrameHeadless)->Unit(benchmark::kMillisecond);

static void BM_FillBoardFrameSoftwareRenderer(benchmark::State& state) {
    Prepare();
    auto board = MakeBoard();
    auto backend = CreateSdlBackend();
    WindowOptions options;
    options.offscreen = true;
    if (!backend->Init(board->world, options)) {
        state.SkipWithError("no SDL video");
        return;
    }
    BackendAttachment attachment(board->world, *backend);
    board->world.input().InjectDown(0, {225, 400});
    int frame = 0;
    for (int i = 0; i < 10; ++i) Drag(*board, frame++);  // textures rasterised before timing
    for (auto _ : state) Drag(*board, frame++);
}
BENCHMARK(BM_FillBoardFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

// A shipped line board of the last pack (its edges run at every angle, so they are drawn as
// triangles) with the finger dragging the stroke's loose end around.
static void BM_LineBoardFrameSoftwareRenderer(benchmark::State& state) {
    Prepare();
    World world;
    world.clock().SetFixedStep(1.0f / 60.0f);
    auto backend = CreateSdlBackend();
    WindowOptions options;
    options.offscreen = true;
    if (!backend->Init(world, options)) {
        state.SkipWithError("no SDL video");
        return;
    }
    BackendAttachment attachment(world, *backend);
    paths::Configure((std::filesystem::temp_directory_path() / "strandix-bench").string(), "");
    CtrlManager::RegisterBoardTemplates();
    CtrlManager::PlayTarget target{DataManager::ConstData::ConstDataParameter::Mode::Line, 7, 200};
    CtrlManager::BoardSession session(world);
    if (!CtrlManager::LoadPackLevels(target) || !session.Enter(target, nullptr)) {
        state.SkipWithError("no line level");
        return;
    }
    world.StepFrames(60);
    auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>(false);
    Vec2 start = nodes->sceneObject()->children().front()->position().xy();
    world.input().InjectDown(0, session.ToScreen(start));
    world.Step();
    int frame = 0;
    for (auto _ : state) {
        float a = static_cast<float>(frame++) * 0.05f;
        world.input().InjectMove(
            0, session.ToScreen(start + Vec2{std::cos(a) * 0.5f, std::sin(a) * 0.5f}));
        world.Step();
    }
    state.counters["edges"] = static_cast<double>(
        world.FindFirstComponent<GameClass::TotalLineLine>(false)->LineObjects.size());
}
BENCHMARK(BM_LineBoardFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

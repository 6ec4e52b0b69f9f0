// Cost of one frame of the tween manager with a board's worth of running effects: every cell
// of a large board appearing at once (a sequence of three tweens each) and a few value tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/render/sprite_view.h"
#include "platform/tween/tweens.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    engine::World world;
    world.clock().SetFixedStep(1.0f / 60.0f);
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < cells; ++i) {
        auto* cell = world.CreateObject("cell");
        for (int p = 0; p < 3; ++p) world.CreateObject("part", cell)->Attach<engine::SpriteView>();
        objects.push_back(cell);
    }
    auto start = [&] {
        for (auto* cell : objects) {
            auto seq = engine::tweens::NewSequence(world);
            seq->Then(engine::tweens::Scale(cell->GetChild(1), 1.2f, 0.45f))
                .With(engine::tweens::Scale(cell->GetChild(2), 1.6f, 0.5f))
                .With(
                    engine::tweens::Fade(cell->GetChild(2)->Get<engine::SpriteView>(), 0.2f, 0.5f));
            seq->Repeat(-1);
        }
    };
    if (state.range(1)) start();  // 0: the same scene without tweens, for comparison
    world.Step();
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * cells);
}
BENCHMARK(BM_TweenFrame)->ArgsProduct({{25, 144, 400}, {0, 1}});

void BM_TweenMakeSequence(benchmark::State& state) {
    engine::World world;
    auto* cell = world.CreateObject("cell");
    auto* part = world.CreateObject("part", cell);
    auto* sprite = part->Attach<engine::SpriteView>();
    for (auto _ : state) {
        auto seq = engine::tweens::NewSequence(world);
        seq->Then(engine::tweens::Scale(part, 2.0f, 0.4f))
            .With(engine::tweens::Fade(sprite, 0.2f, 0.4f));
        seq->Kill();
        benchmark::DoNotOptimize(seq);
        if (state.iterations() % 1024 == 0) world.Step();  // lets the manager drop killed ones
    }
}
BENCHMARK(BM_TweenMakeSequence);

}  // namespace

// The cost of building the menu scene with MenuScene and of a menu frame.
#include <benchmark/benchmark.h>

#include "engine/Scene.h"
#include "shell/MenuScene.h"

namespace {

void BM_MenuBuild(benchmark::State& state) {
    for (auto _ : state) {
        engine::Scene scene("Menu");
        benchmark::DoNotOptimize(game::MenuScene::Build(scene, game::MenuSetup{}));
        scene.Step(1.0f / 60.0f);  // every Start, the unit table read
    }
}
BENCHMARK(BM_MenuBuild);

void BM_MenuStep(benchmark::State& state) {
    engine::Scene scene("Menu");
    game::MenuScene::Build(scene, game::MenuSetup{});
    scene.Step(1.0f / 60.0f);
    for (auto _ : state) scene.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MenuStep);

}  // namespace

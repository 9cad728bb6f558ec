// The board's frame drawn by SDL's software renderer into a 540 x 960 picture (the world and the
// UI), as the client draws it without a graphics card; heap allocations per drawn frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "BoardScene.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/ui/UiRenderPass.h"

namespace {

void BM_BoardDrawSoftware(benchmark::State& state) {
    engine::Scene scene;
    bench::BoardScene board(scene);
    board.FillBoards();
    engine::OffscreenRenderer target(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    target.frame()->AddPass(std::make_shared<engine::ui::UiRenderPass>());
    for (int i = 0; i < 3; ++i) target.Render(scene);  // textures and glyphs are made once
    uint64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope count;
        target.Render(scene);
        allocations += count.count();
    }
    // MD_BENCH_PICTURE=prefix writes the last frame as prefix-WxH.png, to compare by eye.
    if (const char* prefix = std::getenv("MD_BENCH_PICTURE"))
        target.SavePng(std::string(prefix) + "-" + std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)) + ".png");
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    engine::Prefab::ClearRegistry();
}
BENCHMARK(BM_BoardDrawSoftware)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

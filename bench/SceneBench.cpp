// The engine's frame loop: steps per second with a board's worth of components and routines; the
// cost of a merge as merges pile up; a board frame with many inactive objects; heap allocations
// of a steady board frame.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "BoardScene.h"
#include "battle/ActionCell.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace {

struct Mover : engine::Behaviour {
    void Update() override {
        auto p = transform().localPosition();
        p.x += 0.001f;
        transform().SetLocalPosition(p);
    }
};

engine::Routine Ticker() {
    for (;;) co_await engine::WaitForSeconds(0.1f);
}

void BM_SceneStep(benchmark::State& state) {
    engine::Scene scene;
    for (int i = 0; i < state.range(0); ++i) {
        auto* o = scene.CreateObject("o");
        auto* m = o->AddComponent<Mover>();
        m->StartCoroutine(Ticker());
    }
    for (auto _ : state) scene.Step(bench::kFrame);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SceneStep)->Arg(30)->Arg(300);

// Spawns two equal units, merges them, removes the product and steps a frame.
void MergeOnce(bench::BoardScene& board) {
    game::Unit* a = board.Spawn(game::UnitName::archer, 1);
    game::Unit* b = board.Spawn(game::UnitName::archer, 2);
    if (a && b) a->Merge(b);
    if (game::Unit* made = board.creator->GetUnit(2)) made->Destroy(game::ActionCell::Destroy);
    board.scene.Step(bench::kFrame);
}

// The cost of one merge after `range(0)` merges were made (the first ones also fill the pools).
void BM_MergeAfter(benchmark::State& state) {
    engine::Scene scene;
    bench::BoardScene board(scene);
    for (int i = 0; i < state.range(0); ++i) MergeOnce(board);
    uint64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope count;
        MergeOnce(board);
        allocations += count.count();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_merge"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    engine::Prefab::ClearRegistry();
}
BENCHMARK(BM_MergeAfter)->Arg(0)->Arg(100)->Arg(1500)->Iterations(100)->Unit(benchmark::kMicrosecond);

// A steady frame of the full boards with `range(0)` inactive objects in the scene (each with a
// sprite and an updating component, as pooled objects are); counts heap allocations per frame.
void BM_BoardFrame(benchmark::State& state) {
    engine::Scene scene;
    bench::BoardScene board(scene);
    board.FillBoards();
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* o = scene.CreateObject("Pooled");
        o->AddComponent<engine::SpriteRenderer>();
        o->AddComponent<Mover>();
        o->SetActive(false);
    }
    board.Run(0.5f);
    uint64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope count;
        scene.Step(bench::kFrame);
        allocations += count.count();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    engine::Prefab::ClearRegistry();
}
BENCHMARK(BM_BoardFrame)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

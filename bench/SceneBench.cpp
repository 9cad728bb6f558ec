// Steps per second of the engine's frame loop with a board's worth of components and routines.
#include <benchmark/benchmark.h>

#include "engine/Scene.h"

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
    for (auto _ : state) scene.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SceneStep)->Arg(30)->Arg(300);

}  // namespace

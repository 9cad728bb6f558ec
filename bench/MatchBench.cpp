// Steps per second of a match scene built by MatchScene, with both boards full of units, and the
// cost of building the match itself.
#include <benchmark/benchmark.h>

#include "FullBoards.h"
#include "battle/CellCTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/UnitCreator.h"
#include "data/UnitName.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace {

// A match with both sides started and every cell of both boards taken.
game::MatchObjects FullMatch(engine::Scene& scene) {
    engine::Random::InitState(7);
    game::MatchSetup setup;
    setup.playerDeck = bench::StarterDeck();
    setup.oppDeck = bench::StarterDeck();
    game::MatchObjects m = game::MatchScene::Build(scene, setup);
    scene.Step(1.0f / 60.0f);  // the table is read and the sides start
    bench::FillBoards(m);
    scene.Run(1.0f);  // drop-in animations end
    return m;
}

void BM_MatchStep(benchmark::State& state) {
    engine::Scene scene("Match");
    game::MatchObjects m = FullMatch(scene);
    for (auto _ : state) scene.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations());
    state.counters["units"] = static_cast<double>(m.creator->GetCount() + m.opp->UnitCreator->GetCount());
    scene.Clear();
    engine::Prefab::ClearRegistry();
}
BENCHMARK(BM_MatchStep);

void BM_MatchBuild(benchmark::State& state) {
    for (auto _ : state) {
        engine::Scene scene("Match");
        benchmark::DoNotOptimize(game::MatchScene::Build(scene, game::MatchSetup{}));
    }
    engine::Prefab::ClearRegistry();
}
BENCHMARK(BM_MatchBuild);

}  // namespace

// The per-frame enemy paths: a route full of walking enemies, and the registry queries units run
// each time they pick a target (each ranks the live set afresh).
#include <benchmark/benchmark.h>

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/actors/Enemy.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

// A match in play with `count` enemies on a route whose corners lie 1000 apart, far more than the
// 0 to 6 at which their `distance` starts.
struct Route {
    engine::Scene scene;
    game::GameCTRL* match = nullptr;
    std::vector<game::Enemy*> enemies;

    explicit Route(int count) {
        match = scene.CreateObject("GameCTRL")->AddComponent<game::GameCTRL>();
        match->p1 = scene.CreateObject("p1");
        match->p1->transform().SetPosition({0, 1000, 0});
        match->p2 = scene.CreateObject("p2");
        match->p2->transform().SetPosition({1000, 1000, 0});
        match->endP = scene.CreateObject("endP");
        match->endP->transform().SetPosition({1000, 0, 0});
        match->isGamePlay = true;
        game::EnemyDate record(game::Decimal::Parse("1.2"), 100, 1, 10, game::EnemyType::common, nullptr);
        for (int i = 0; i < count; ++i) {
            auto* e = scene.CreateObject("Enemy")->AddComponent<game::Enemy>();
            e->Init(record, true);
            // Distances repeat every seven enemies, so enemies 0 and 7 tie and the queries have
            // equal values to rank.
            e->distance = static_cast<float>(i % 7);
            // Every third enemy is poisoned, 4 of 10 or 20 of 60, so the Poison query has
            // candidates to choose from.
            if (i % 3 == 0) e->isPoison = true;
            match->EnemyCollectionHandler->Add(e);
            enemies.push_back(e);
        }
    }
};

void BM_EnemiesWalk(benchmark::State& state) {
    Route route(static_cast<int>(state.range(0)));
    // The same route is stepped throughout and not reset, so the enemies carry their progress from
    // one iteration to the next.
    for (auto _ : state) route.scene.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EnemiesWalk)->Arg(10)->Arg(60);

void BM_EnemyTargetQueries(benchmark::State& state) {
    Route route(static_cast<int>(state.range(0)));
    const game::EnemyCollectionHandler& registry = *route.match->EnemyCollectionHandler;
    // The scene is not stepped here, so each pass queries an unchanged crowd. DoNotOptimize keeps
    // the compiler from dropping calls whose results go unused.
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.GetFirst());
        benchmark::DoNotOptimize(registry.GetFirst(game::EffectUnit::Poison));
        benchmark::DoNotOptimize(registry.GetCountTarget(3));
        benchmark::DoNotOptimize(registry.GetEnemyInArea({0, 5}, 0.55f));
    }
    // An item is one query, four a pass, whatever the size of the crowd.
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_EnemyTargetQueries)->Arg(10)->Arg(60);

}  // namespace

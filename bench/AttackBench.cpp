// The fixed-step paths of what units throw: venom pools acting on a crowd standing in them, and
// bullets flying at walking enemies (a new volley every few steps).
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/ObjectPooler.h"
#include "battle/actors/AttackTemplates.h"
#include "battle/actors/Bullet.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/VenomTrap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

// A scene with a pooler and `count` enemies. The raw pointers in `enemies` refer to components of
// `scene`, so they are for use only while the Field lives.
struct Field {
    engine::Scene scene;
    game::GameCTRL* match = nullptr;
    game::ObjectPooler* pooler = nullptr;
    std::vector<game::Enemy*> enemies;

    explicit Field(int count) {
        pooler = scene.CreateObject("ObjectPooler")->AddComponent<game::ObjectPooler>();
        match = scene.CreateObject("GameCTRL")->AddComponent<game::GameCTRL>();
        match->isGamePlay = false;  // the crowd stands still
        game::EnemyDate record(game::Decimal::Parse("1"), 1000000, 1, 10, game::EnemyType::common, nullptr);
        for (int i = 0; i < count; ++i) {
            auto* e = scene.CreateObject("Enemy")->AddComponent<game::Enemy>();
            e->Init(record, true);
            e->CanCritDmg = false;
            // Rows of ten, 0.1 apart: enemy 23 stands at (0.3, 0.2).
            e->transform().SetPosition({static_cast<float>(i % 10) * 0.1f, static_cast<float>(i / 10) * 0.1f, 0});
            match->EnemyCollectionHandler->Add(e);
            enemies.push_back(e);
        }
    }
    engine::GameObject* Take(const engine::Prefab& prefab, engine::Vector3 at) {
        // The pool is made on the first request for a prefab name; later calls with that name
        // reuse it.
        if (!pooler->IsHasKey(prefab.name())) game::ObjectPooler::CreateObjectPool(prefab.name(), prefab, 20);
        engine::GameObject* o = pooler->SpawnFromPool(prefab.name(), at);
        o->SetActive(true);
        return o;
    }
};

void BM_VenomPoolsOnACrowd(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    // The ten pools share one spot. With 60 enemies it lies inside the crowd, which spans 0 to 0.9
    // across and 0 to 0.5 up.
    for (int i = 0; i < 10; ++i)
        field.Take(game::AttackTemplates::VenomPool(), {0.5f, 0.3f, 0})->GetComponent<game::VenomTrap>()->Init(true, 1e6f, 1);
    for (auto _ : state) field.scene.Step(0.02f);
    // An item is one pool paired with one enemy for one step, so 60 enemies make 600 items a step.
    state.SetItemsProcessed(state.iterations() * 10 * state.range(0));
}
BENCHMARK(BM_VenomPoolsOnACrowd)->Arg(10)->Arg(60);

void BM_BulletsInFlight(benchmark::State& state) {
    Field field(60);
    const engine::Prefab shot = game::AttackTemplates::StandardBullet(game::UnitName::archer);
    const int volley = static_cast<int>(state.range(0));
    int step = 0;
    for (auto _ : state) {
        // Volleys leave on steps 0, 10, 20 and so on, and spawning them is timed with the step.
        // Bullet i aims at enemy i % 60, so a volley of 60 gives each enemy one bullet.
        if (step++ % 10 == 0)
            for (int i = 0; i < volley; ++i)
                field.Take(shot, {-3, -3, 0})->GetComponent<game::Bullet>()->Init(true, field.enemies[i % 60], 1);
        field.scene.Step(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * volley);
}
BENCHMARK(BM_BulletsInFlight)->Arg(10)->Arg(60);

}  // namespace

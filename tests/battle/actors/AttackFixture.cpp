/*
 * Builds on the spawning and placing helpers of the enemy fixture to set up attack scenes, and
 * steps the scene until a given game time.
 */
#include "battle/actors/AttackFixture.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace test {

using namespace game;

Enemy* AttackFixture::Standing(int32_t health, engine::Vector2 at, bool isPlayer, EnemyType type) {
    Enemy* e = Place(Record(type, "1", health), isPlayer);
    e->MoveCtrl(false);
    e->CanCritDmg = false;
    // The position is set last, after walking is switched off, so it replaces wherever `Place` put
    // the enemy.
    e->transform().SetPosition({at.x, at.y, 0});
    return e;
}

UnitAttack* AttackFixture::Attacker(UnitName kind, int cell, bool isPlayer) {
    Unit* u = isPlayer ? Spawn(kind, cell) : SpawnOpp(kind, cell);
    auto* attacker = dynamic_cast<UnitAttack*>(u);
    // A unit that is no attacker fails the test but does not stop it; null is returned.
    EXPECT_NE(attacker, nullptr) << "no attacker of " << static_cast<int>(kind);
    return attacker;
}

engine::GameObject* AttackFixture::TakeObject(const engine::Prefab& prefab, engine::Vector2 at) {
    if (!objects.pooler->IsHasKey(prefab.name())) ObjectPooler::CreateObjectPool(prefab.name(), prefab, 20);
    engine::GameObject* o = objects.pooler->SpawnFromPool(prefab.name(), {at.x, at.y, 0});
    o->SetActive(true);
    return o;
}

// The slack of 0.0001 s keeps float rounding from adding a frame: a clock at 0.99995 already
// counts as 1.
void AttackFixture::RunUntil(float seconds) {
    while (engine::Time::time() + 1e-4f < seconds) scene.Step(0.02f);
}

}  // namespace test

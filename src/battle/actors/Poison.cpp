/*
 * Runs a poison cloud as two routines that share isAttack. setPoison resets the state, shows the
 * object and starts both. setPoint refills the lists through AddEnemyToList and hits the enemies
 * in reach on each tick, while EndPoison times the fade and then clears isAttack, which ends the
 * hitting loop.
 */
#include "battle/actors/Poison.h"

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/actors/Enemy.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace game {

void Poison::setPoison(int32_t damage, float dur) {
    if (!particleSystem) particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    // Must be set before setPoint starts, since its loop runs only while this is true.
    isAttack = true;
    dmg = damage;
    duration = dur;
    myLsEnemy.clear();
    gameObject()->SetActive(true);
    if (engine::ParticleSystem* p = particleSystem.get()) p->Play();
    StartCoroutine(setPoint());
    StartCoroutine(EndPoison());
}

void Poison::AddEnemyToList() {
    lsEnemy.clear();
    myLsEnemy.clear();
    // The live enemies of both routes, as the sides' registries hold them.
    std::vector<Enemy*> all;
    for (const EnemyCollectionHandler* registry :
         {GameCTRL::ins ? GameCTRL::ins->EnemyCollectionHandler.get() : nullptr,
          OppCTRL::ins ? OppCTRL::ins->EnemyCollectionHandler.get() : nullptr})
        if (registry)
            for (Enemy* e : registry->EnemyCollection()) all.push_back(e);
    const engine::Vector3 c = transform().position();
    for (Enemy* e : all) {
        // This list takes dead enemies as well; only myLsEnemy is filtered.
        lsEnemy.emplace_back(e);
        if (e->IsDead) continue;
        const engine::Vector3 p = e->transform().position();
        // Depth is ignored: offsets of 0.3 and 0.3 give about 0.42 and count, 0.4 and 0.4 give
        // about 0.57 and do not.
        if (engine::Vector2::Distance({p.x, p.y}, {c.x, c.y}) <= distance) myLsEnemy.emplace_back(e);
    }
}

engine::Routine Poison::setPoint() {
    while (isAttack) {
        co_await engine::NextFrame();
        if (!isAttack) break;
        AddEnemyToList();
        // Iterating over a copy keeps the loop valid even if a hit leads to a change of myLsEnemy.
        const std::vector<engine::Ref<Enemy>> reached = myLsEnemy;
        for (const engine::Ref<Enemy>& e : reached)
            if (Enemy* enemy = e.get(); enemy && !enemy->IsDead) enemy->Hit(dmg);
        co_await engine::WaitForSeconds(kTick);
    }
}

engine::Routine Poison::EndPoison() {
    // With a duration of 3, emission stops after 2 s and the cloud hides at 3 s; hits go on during
    // that last second.
    co_await engine::WaitForSeconds(duration - delayEndPS);
    if (engine::ParticleSystem* p = particleSystem.get()) p->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
    co_await engine::WaitForSeconds(delayEndPS);
    isAttack = false;
    gameObject()->SetActive(false);
}

}  // namespace game

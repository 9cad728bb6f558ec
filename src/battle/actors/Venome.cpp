/*
 * Deals damage over time to the enemies standing in a puddle. The trigger callbacks keep lsEnemy
 * in step with who is inside, LoopHit hits that list every kTick, and Off ends both the loop and
 * the puddle through isAttack.
 */
#include "battle/actors/Venome.h"

#include <algorithm>

#include "battle/actors/Enemy.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"

namespace game {

void Venome::Init(const EffectRecordMap& metadata) {
    gameObject()->SetActive(true);
    dmg = EffectRecord::Int(metadata, "trapDmg");
    StartCoroutine(LoopHit());
    StartCoroutine(Off(EffectRecord::Float(metadata, "trapDur")));
}

engine::Routine Venome::LoopHit() {
    lsEnemy.clear();
    isAttack = true;
    while (isAttack) {
        co_await engine::WaitForSeconds(kTick);
        // Off may have cleared the flag during the wait, so it is tested again before damage.
        if (!isAttack) break;
        // The hits walk a copy, since a trigger callback during Hit could change lsEnemy and
        // invalidate its iterators.
        const std::vector<engine::Ref<Enemy>> standing = lsEnemy;
        for (const engine::Ref<Enemy>& e : standing)
            if (Enemy* enemy = e.get(); enemy && !enemy->IsDead) enemy->Hit(dmg);
        std::erase_if(lsEnemy, [](const engine::Ref<Enemy>& e) { return !e || e->IsDead; });
    }
}

engine::Routine Venome::Off(float time) {
    co_await engine::WaitForSeconds(time);
    isAttack = false;
    gameObject()->SetActive(false);
}

bool Venome::isFindInList(const Enemy* enemy) const {
    return std::any_of(lsEnemy.begin(), lsEnemy.end(), [enemy](const engine::Ref<Enemy>& e) { return e.get() == enemy; });
}

void Venome::OnTriggerEnter2D(engine::Collider2D& other) {
    Enemy* enemy = Enemy::EnemyOf(other);
    // A listed enemy gets no second entry hit.
    if (!enemy || isFindInList(enemy)) return;
    enemy->Hit(dmg);
    if (!enemy->IsDead) lsEnemy.emplace_back(enemy);
}

void Venome::OnTriggerExit2D(engine::Collider2D& other) {
    if (Enemy* enemy = Enemy::EnemyOf(other))
        std::erase_if(lsEnemy, [enemy](const engine::Ref<Enemy>& e) { return e.get() == enemy; });
}

}  // namespace game

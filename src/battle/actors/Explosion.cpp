/*
 * Deals area damage once, inside Init: the side picks the enemy registry, the registry fills a
 * reused list, and each enemy left in it is hit.
 */
#include "battle/actors/Explosion.h"

#include <algorithm>

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/actors/Enemy.h"
#include "engine/GameObject.h"

namespace game {

void Explosion::Init(bool isPlayer, Enemy* target, int32_t areaDmg) {
    IsPlayer = isPlayer;
    targetEnemy = target;
    areaDamage = areaDmg;
    if (gameObject()) gameObject()->SetActive(true);
    AreaToCollision();
}

EnemyCollectionHandler* Explosion::Registry() const {
    if (IsPlayer) return GameCTRL::ins ? GameCTRL::ins->EnemyCollectionHandler.get() : nullptr;
    return OppCTRL::ins ? OppCTRL::ins->EnemyCollectionHandler.get() : nullptr;
}

const std::vector<Enemy*>& Explosion::GetTargetArea() {
    EnemyCollectionHandler* registry = Registry();
    if (!registry) {
        area_.clear();
        return area_;
    }
    registry->GetEnemyInArea(transform().position(), 1, area_);
    // With no target set, nobody is excluded and the whole area is hit.
    if (Enemy* excluded = targetEnemy.get()) area_.erase(std::remove(area_.begin(), area_.end(), excluded), area_.end());
    return area_;
}

void Explosion::AreaToCollision() {
    // The loop walks area_ itself, so nothing reached from Hit may refill this explosion's list.
    for (Enemy* e : GetTargetArea()) e->Hit(areaDamage);
}

}  // namespace game

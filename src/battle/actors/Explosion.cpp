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

std::vector<Enemy*> Explosion::GetTargetArea() {
    EnemyCollectionHandler* registry = Registry();
    if (!registry) return {};
    std::vector<Enemy*> area = registry->GetEnemyInArea(transform().position());
    if (Enemy* excluded = targetEnemy.get()) area.erase(std::remove(area.begin(), area.end(), excluded), area.end());
    return area;
}

void Explosion::AreaToCollision() {
    for (Enemy* e : GetTargetArea()) e->Hit(areaDamage);
}

}  // namespace game

/*
 * Keeps the chain's settings at launch and, on arrival, takes a list of enemies from the registry
 * of the bullet's side and gives the living ones a delayed lightning effect. The bullet's own hit
 * comes after the chain.
 */
#include "battle/actors/BulletContinuous.h"

#include "battle/EnemyCollectionHandler.h"
#include "battle/actors/Enemy.h"

namespace game {

namespace {
// With the default timeDelay of 0.03, positions 0, 1 and 2 strike after 0.08, 0.13 and 0.18 s.
constexpr float kChainStep = 0.05f;
}  // namespace

void BulletContinuous::Init(bool isPlayer, Enemy* target, int32_t dmg, int32_t lightning, int32_t count,
                            EffectType effect) {
    lightningDamage = lightning;
    countTarget = count;
    effectType = effect;
    // Virtual call, so a subclass's own three-argument Init runs here, with the chain values
    // already stored.
    Init(isPlayer, target, dmg);
}

const std::vector<Enemy*>& BulletContinuous::GetCountTargetCollection() {
    if (EnemyCollectionHandler* registry = Registry(IsPlayer))
        registry->GetCountTarget(countTarget, chain_);
    else
        chain_.clear();
    return chain_;
}

void BulletContinuous::HitToEnemyContinuous() {
    const std::vector<Enemy*>& chain = GetCountTargetCollection();
    for (size_t i = 0; i < chain.size(); ++i) {
        Enemy* enemy = chain[i];
        // A skipped enemy still uses up its index, so later delays and damage positions do not
        // move up.
        if (!enemy || enemy->IsDead) continue;
        Action(enemy, static_cast<int>(i), kChainStep * static_cast<float>(i + 1) + timeDelay);
    }
}

void BulletContinuous::Action(Enemy* enemy, int index, float delay) {
    enemy->EffectLight(effectType, GetDamage(index), delay);
}

int32_t BulletContinuous::GetDamage(int /*index*/) { return lightningDamage; }

void BulletContinuous::CollisionToTarget() {
    // The chain goes first because the plain arrival ends by deactivating the bullet.
    HitToEnemyContinuous();
    Bullet::CollisionToTarget();
}

}  // namespace game

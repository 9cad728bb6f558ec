/*
 * Fixes the destination at launch, so the bullet keeps its course while the target walks on.
 */
#include "battle/actors/BulletExplosionTargetPoint.h"

#include "battle/actors/Enemy.h"

namespace game {

void BulletExplosionTargetPoint::Init(bool isPlayer, Enemy* target, int32_t dmg, int32_t areaDmg) {
    // Set anew on each launch, so a reused bullet fired without a target cannot fly to its
    // previous point.
    hasPoint_ = target != nullptr;
    if (target) targetPoint = target->transform().position();
    // The point must be stored first: the base Init turns the bullet toward GetPositionTarget,
    // which throws without one.
    BulletExplosion::Init(isPlayer, target, dmg, areaDmg);
}

engine::Vector2 BulletExplosionTargetPoint::GetPositionTarget() {
    if (!hasPoint_) throw BulletLostTarget("bullet without a target point");
    return targetPoint;
}

void BulletExplosionTargetPoint::CollisionToTarget() {
    Explode({targetPoint.x, targetPoint.y, 0}, nullptr, Damage);
    Enemy* target = Target.get();
    if (target) Explode(target->transform().position(), nullptr, AreaDamage);
    Deactivate();
    BulletExplosion::CollisionToTarget();
}

}  // namespace game

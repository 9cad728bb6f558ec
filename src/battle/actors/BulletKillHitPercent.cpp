/*
 * Adds an execution check on the target's remaining health ahead of the plain arrival.
 */
#include "battle/actors/BulletKillHitPercent.h"

#include "battle/actors/Enemy.h"

namespace game {

void BulletKillHitPercent::Init(bool isPlayer, Enemy* target, int32_t dmg, Decimal percent) {
    Init(isPlayer, target, dmg);
    killHitPercent = percent;
}

void BulletKillHitPercent::CollisionToTarget() {
    // With tmpHealth 200 and a fraction of 0.25, an enemy at 50 health is killed and one at 51 is
    // not.
    if (Enemy* target = Target.get(); target && !target->IsDead)
        if (Decimal(target->GetHealth()) <= Decimal(target->tmpHealth) * killHitPercent) target->KillHit();
    Bullet::CollisionToTarget();
}

}  // namespace game

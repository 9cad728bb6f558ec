/*
 * Remembers the last prey together with its life number, which steers both the aim and the bonus
 * of the first bullet.
 */
#include "battle/actors/Hunter.h"

#include "battle/actors/Enemy.h"

namespace game {

Enemy* Hunter::Aim() {
    if (Enemy* prey = lastTarget.get(); prey && prey->IsLife(lastTargetLife_)) return prey;
    return UnitAttack::Aim();
}

void Hunter::ShootBulletAtk() {
    // Settled before the base shot, because GetDamage reads this flag.
    isFirstHit = false;
    Enemy* target = currentTarget.get();
    if (target && (lastTarget.get() != target || lastTargetLife_ != target->Life())) {
        isFirstHit = true;
        lastTarget = target;
        lastTargetLife_ = target->Life();
    }
    UnitAttack::ShootBulletAtk();
}

int32_t Hunter::GetDamage() {
    if (!isFirstHit) return baseData.Dmg();
    // DmgInc is the whole factor here, not an addition to 1: 30 x 2.5 gives 75.
    return (Decimal(baseData.Dmg()) * baseData.DmgInc()).ToInt32();
}

}  // namespace game

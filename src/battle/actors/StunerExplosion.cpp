/*
 * Deals area damage and then a stun to each enemy in the target area, using the duration stored by
 * Init.
 */
#include "battle/actors/StunerExplosion.h"

#include "battle/actors/Enemy.h"

namespace game {

void StunerExplosion::Init(bool isPlayer, Enemy* target, float seconds, int32_t areaDmg) {
    // Set before the base Init, so anything that call triggers already sees the new duration.
    stunDuration = seconds;
    Explosion::Init(isPlayer, target, areaDmg);
}

void StunerExplosion::AreaToCollision() {
    for (Enemy* e : GetTargetArea()) {
        e->Hit(areaDamage);
        e->stun(stunDuration, true);
    }
}

}  // namespace game

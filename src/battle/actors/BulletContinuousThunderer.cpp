/*
 * Changes only the chain's EffectLight call, whose added true argument asks for the stun.
 */
#include "battle/actors/BulletContinuousThunderer.h"

#include "battle/actors/Enemy.h"

namespace game {

void BulletContinuousThunderer::Action(Enemy* enemy, int index, float delay) {
    enemy->EffectLight(effectType, GetDamage(index), delay, true);
}

}  // namespace game

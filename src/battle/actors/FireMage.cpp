/*
 * Shoots a pooled fireball whose fractional area damage is converted to a whole number at launch.
 */
#include "battle/actors/FireMage.h"

#include "battle/actors/BulletExplosion.h"

namespace game {

void FireMage::ShootBulletAtk() {
    if (auto* ball = CreateBullet<BulletExplosion>(bulletExplosion))
        ball->Init(IsPlayer, currentTarget.get(), baseData.Dmg(), baseData.AreaDmg().ToInt32());
}

}  // namespace game

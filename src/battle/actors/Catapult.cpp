/*
 * The activation only aims and starts the clip; ActionWork makes the stone, and turns the Catapult
 * even when no stone was created.
 */
#include "battle/actors/Catapult.h"

#include "battle/actors/BulletExplosionCatapult.h"

namespace game {

void Catapult::Action() {
    if (canRunAction && AimAction()) PlayAnim(keyActivation);
}

void Catapult::ActionWork() {
    if (auto* stone = CreateBullet<game::BulletExplosionCatapult>(BulletExplosionCatapult))
        stone->Init(IsPlayer, currentTarget.get(), baseData.Dmg(), baseData.StunDur().ToFloat());
    RotateToTarget();
}

}  // namespace game

/*
 * Reuses the flight to a recorded point but replaces its arrival with a single stunning blast.
 */
#include "battle/actors/BulletExplosionCatapult.h"

#include "battle/actors/StunerExplosion.h"
#include "engine/GameObject.h"

namespace game {

void BulletExplosionCatapult::Init(bool isPlayer, Enemy* target, int32_t areaDmg, float seconds) {
    stunDuration = seconds;
    // The 0 is the direct damage; the area damage travels on to the blast.
    BulletExplosionTargetPoint::Init(isPlayer, target, 0, areaDmg);
}

void BulletExplosionCatapult::PreparePools() {
    BulletExplosionTargetPoint::PreparePools();
    EnsurePool(StunerExplosion, kExplosionPoolSize);
}

void BulletExplosionCatapult::CollisionToTarget() {
    if (engine::GameObject* o = FromPool(StunerExplosion, kExplosionPoolSize, {targetPoint.x, targetPoint.y, 0}))
        if (auto* blast = o->GetComponent<game::StunerExplosion>()) blast->Init(IsPlayer, nullptr, stunDuration, AreaDamage);
    // Deactivates directly, since the parent's arrival would add its own explosions and the direct
    // hit.
    Deactivate();
}

}  // namespace game

#pragma once
// An explosion bullet that flies to where its target stood at launch, not after the target. On
// arrival three explosions go off: one at that point with the direct damage, and two at the
// target's current position with the area damage (the second leaves the target out), then the
// direct hit on the target.
#include "battle/actors/BulletExplosion.h"
#include "engine/Math.h"

namespace game {

class BulletExplosionTargetPoint : public BulletExplosion {
public:
    using BulletExplosion::Init;
    // Records the target's position, then the explosion bullet's Init.
    void Init(bool isPlayer, Enemy* target, int32_t dmg, int32_t areaDmg) override;
    // The point recorded at launch.
    engine::Vector2 GetPositionTarget() override;
    void CollisionToTarget() override;

    engine::Vector2 targetPoint;

protected:
    bool hasPoint_ = false;
};

}  // namespace game

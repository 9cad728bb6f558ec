#pragma once
// The catapult's stone: flies to where its target stood at launch and bursts there into a
// stunning explosion; no direct hit.
#include <cstdint>

#include "battle/actors/BulletExplosionTargetPoint.h"
#include "engine/Prefab.h"

namespace game {

class BulletExplosionCatapult : public BulletExplosionTargetPoint {
public:
    using BulletExplosionTargetPoint::Init;
    // Stores the stun, then the target-point Init with no direct damage.
    virtual void Init(bool isPlayer, Enemy* target, int32_t areaDmg, float stunDuration);
    // A pooled stun explosion at the point (pool named after the template, 20 copies).
    void CollisionToTarget() override;
    // Those of the plain explosion bullet, and the stun explosion's.
    void PreparePools() override;

    engine::Prefab StunerExplosion;
    float stunDuration = 0;
};

}  // namespace game

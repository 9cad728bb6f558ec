#pragma once
// A bullet that bursts on arrival: an explosion at the target hits the enemies around it with the
// area damage, and the target itself takes the direct hit.
#include <cstdint>

#include "battle/actors/Bullet.h"
#include "engine/Math.h"
#include "engine/Prefab.h"

namespace game {

class BulletExplosion : public Bullet {
public:
    using Bullet::Init;
    // The plain initialisation, and the area damage of the explosion.
    virtual void Init(bool isPlayer, Enemy* target, int32_t dmg, int32_t areaDmg);
    // The enemy the explosion leaves out: the target, which takes the direct hit instead.
    virtual Enemy* GetEnemyTarget();
    // A pooled explosion at the target (the target excluded), then the plain arrival.
    void CollisionToTarget() override;
    // The failure burst's pool and the explosion's.
    void PreparePools() override;

    int32_t AreaDamage = 0;
    engine::Prefab Explosion;  // the explosion template (pool named after it, 20 copies)

protected:
    static constexpr int32_t kExplosionPoolSize = 20;
    // A pooled explosion at `at`, initialised with (IsPlayer, excluded, dmg).
    void Explode(engine::Vector3 at, Enemy* excluded, int32_t dmg);
};

}  // namespace game

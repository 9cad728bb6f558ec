#pragma once
// The executioner's bullet: an enemy at or below a fraction of the health its life started with is
// killed outright on arrival.
#include <cstdint>

#include "battle/actors/Bullet.h"
#include "data/Decimal.h"

namespace game {

class BulletKillHitPercent : public Bullet {
public:
    using Bullet::Init;
    // The plain initialisation and the threshold fraction.
    void Init(bool isPlayer, Enemy* target, int32_t dmg, Decimal killHitPercent);
    // The execution when health <= start health x killHitPercent, then the plain arrival.
    void CollisionToTarget() override;

    Decimal killHitPercent;
};

}  // namespace game

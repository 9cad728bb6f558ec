#pragma once
// The Thunderer's chain bullet: its lightning hits also stun (the enemy's short lightning stun).
#include "battle/actors/BulletContinuous.h"

namespace game {

class BulletContinuousThunderer : public BulletContinuous {
public:
    using BulletContinuous::Init;
    // The plain bullet's initialisation.
    void Init(bool isPlayer, Enemy* target, int32_t dmg) override { Bullet::Init(isPlayer, target, dmg); }
    void Action(Enemy* enemy, int index, float delay) override;
};

}  // namespace game

#pragma once
// An explosion that also stuns every enemy it hits (a stun that waits for the enemy's next-stun
// guard).
#include "battle/actors/Explosion.h"

namespace game {

class StunerExplosion : public Explosion {
public:
    using Explosion::Init;
    // Sets stunDuration (seconds), then the explosion's Init.
    void Init(bool isPlayer, Enemy* targetEnemy, float stunDuration, int32_t areaDmg);
    // A hit of areaDamage, then the stun, on each enemy of the area.
    void AreaToCollision() override;

    float stunDuration = 0;
};

}  // namespace game

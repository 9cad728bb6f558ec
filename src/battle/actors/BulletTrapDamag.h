#pragma once
// The alchemist's flask: plants a venom pool (pooled) that damages the enemies standing in it.
#include <cstdint>

#include "battle/actors/BulletTrapPlanting.h"

namespace game {

class BulletTrapDamag : public BulletTrapPlanting {
public:
    using BulletTrapPlanting::Init;
    // The planting Init and the pool's damage per action.
    virtual void Init(bool isPlayer, engine::Vector2 planting, float trapDuration, int32_t trapDamage);
    // The venom pool at the bullet's position; the drop sound on the player's side.
    void CollisionToTarget() override;

    engine::Prefab VenomTrap;
    int32_t trapDamage = 0;
};

}  // namespace game

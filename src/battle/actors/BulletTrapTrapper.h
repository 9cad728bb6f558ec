#pragma once
// The trapper's bullet: plants a net (pooled) that slows the enemies in it and breaks their armour.
#include "battle/actors/BulletTrapPlanting.h"
#include "data/Decimal.h"

namespace game {

class BulletTrapTrapper : public BulletTrapPlanting {
public:
    using BulletTrapPlanting::Init;
    // Stores the values; unlike the planting Init it neither turns nor fetches the audio manager.
    void Init(bool isPlayer, Decimal slow, Decimal maxSlow, Decimal armorDestruction, engine::Vector2 planting,
              float duration, Decimal maxArmorDestruction);
    // The bullet deactivates and the net opens where it landed.
    void CollisionToTarget() override;

    engine::Prefab TrapTrapper;
    Decimal Slow;
    Decimal MaxSlow;
    Decimal ArmorDestruction;
    Decimal MaxArmorDestruction;
};

}  // namespace game

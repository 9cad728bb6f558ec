#pragma once
// The Hunter: keeps shooting its prey until it dies, and the first bullet at each new prey carries
// multiplied damage.
#include <cstdint>

#include "battle/actors/UnitAttack.h"

namespace game {

class Hunter : public UnitAttack {
public:
    // The living prey, else the card's target rule.
    Enemy* Aim() override;
    // Marks the first bullet at a new prey, then the standard shot.
    void ShootBulletAtk() override;
    // Dmg x DmgInc for the first bullet at a prey, else Dmg.
    int32_t GetDamage() override;

    engine::Ref<Enemy> lastTarget;
    bool isFirstHit = false;

private:
    uint32_t lastTargetLife_ = 0;  // the prey's life: a pooled enemy back in a new life is new prey
};

}  // namespace game

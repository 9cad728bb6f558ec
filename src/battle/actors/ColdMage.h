#pragma once
// The cold mage: slows its target at every attack tick, and only fires at a target that was
// already slowed, so the first tick at a fresh target only chills it.
#include "battle/actors/UnitAttack.h"

namespace game {

class ColdMage : public UnitAttack {
public:
    // Prefers enemies that are not frozen yet.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // The common tick; then whether the target was slowed already decides the shot, and it is
    // slowed by SlowTarget.
    void Attack() override;
    // The standard shot, only when the tick allowed it.
    void ShootBulletAtk() override;

    bool canShootBullet = false;
};

}  // namespace game

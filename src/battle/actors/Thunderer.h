#pragma once
// The Thunderer: its bolt chains on to one enemy more per merge level, and the chained hits stun.
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace game {

class Thunderer : public UnitAttack {
public:
    // A thunder chain with Dmg and LightningDmg over merge level + 1 enemies, then the after-shot step.
    void ShootBulletAtk() override;

    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletContinuousThunderer);
    }
    engine::Prefab BulletContinuousThunderer;
};

}  // namespace game

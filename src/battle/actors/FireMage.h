#pragma once
// The fire mage: its fireballs burst, hurting the enemies around the one they hit.
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace game {

class FireMage : public UnitAttack {
public:
    // A fireball with direct damage Dmg and area damage AreaDmg; no after-shot step.
    void ShootBulletAtk() override;

    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&bulletExplosion);
    }
    engine::Prefab bulletExplosion;
};

}  // namespace game

#pragma once
// The lightning mage: its bolt chains on to the three enemies furthest along, with falling shares
// of its lightning damage.
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace game {

class LightningMage : public UnitAttack {
public:
    // A chain bullet with Dmg and LightningDmg over 3 enemies, then the after-shot step.
    void ShootBulletAtk() override;

    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletLightningMage);
    }
    engine::Prefab BulletLightningMage;
};

}  // namespace game

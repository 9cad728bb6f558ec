#pragma once
// The Executioner: its axe finishes off an enemy whose health has fallen below a share of its
// launch health (a smaller share for bosses).
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace game {

class Executioner : public UnitAttack {
public:
    // An axe with Dmg and the finishing-off share for the target's kind; no after-shot step.
    void ShootBulletAtk() override;

    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&bulletKillHitPercent);
    }
    engine::Prefab bulletKillHitPercent;
};

}  // namespace game

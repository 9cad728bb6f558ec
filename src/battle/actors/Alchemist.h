#pragma once
// The alchemist: each activation throws a flask at a random point of its side's route, where a
// venom pool damages the enemies walking through it.
#include "battle/actors/UnitAttack.h"
#include "engine/Math.h"
#include "engine/Prefab.h"

namespace game {

class Alchemist : public UnitAttack {
public:
    // Picks a random route point, turns to it and plays the activation clip (no aiming).
    void Action() override;
    // The flask with TrapDur and TrapDmg at the chosen point.
    void ActionWork() override;

    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletTrapDamag);
    }
    engine::Prefab BulletTrapDamag;
    engine::Vector2 targetPoint;
};

}  // namespace game

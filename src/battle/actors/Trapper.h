#pragma once
// The Trapper: each activation throws two nets at two random points of its side's route; a net
// slows the enemies in it and breaks their armour. It does not attack while it throws.
#include "battle/actors/UnitAttack.h"
#include "engine/Math.h"
#include "engine/Prefab.h"

namespace game {

class Trapper : public UnitAttack {
public:
    // The common attack tick.
    void Attack() override;
    // Suspends the attacks and plays the activation clip (no aiming).
    void Action() override;
    // Two nets, each at its own random route point (the Trapper turns to the first); the attacks
    // resume.
    void ActionWork() override;
    // Put to sleep, the unit drops the clip it was playing: a throw under way is given up and the
    // attacks it suspended resume once the unit wakes.
    void SetSleeped(bool on) override;

    static constexpr int kNets = 2;

    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletTrapTrapper);
    }
    engine::Prefab BulletTrapTrapper;
    engine::Vector2 targetPoing;
};

}  // namespace game

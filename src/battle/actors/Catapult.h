#pragma once
// The Catapult: only activates. Each activation hurls a stone at the target that stuns and damages
// every enemy near the spot the target stood on at the launch.
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace game {

class Catapult : public UnitAttack {
public:
    // Aims and plays the activation clip (no tiredness or turning first).
    void Action() override;
    // The stone with area damage Dmg and stun StunDur, then the Catapult turns to the target.
    void ActionWork() override;

    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletExplosionCatapult);
    }
    engine::Prefab BulletExplosionCatapult;
};

}  // namespace game

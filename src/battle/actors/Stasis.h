#pragma once
// Stasis: each activation throws a keeping trap at a random point of its side's route, which holds
// the enemies that walk into it; it does not attack from the start of the throw until the trap
// leaves.
#include "battle/actors/UnitAttack.h"
#include "engine/Math.h"
#include "engine/Prefab.h"

namespace game {

class Stasis : public UnitAttack {
public:
    // Suspends the attacks, picks a random route point, turns to it and plays the activation clip.
    void Action() override;
    // The keeping trap with TrapDur at the chosen point; the attacks resume.
    void ActionWork() override;
    // Put to sleep, the unit drops the clip it was playing: a throw under way is given up and the
    // attacks it suspended resume once the unit wakes.
    void SetSleeped(bool on) override;

    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletTrapKeep);
    }
    engine::Prefab BulletTrapKeep;
    engine::Vector2 targetPoing;
};

}  // namespace game

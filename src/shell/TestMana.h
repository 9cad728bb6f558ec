#pragma once
// A test scene's damage curve: at start logs the damage a unit would deal at a mana amount, the
// curve's coefficient at that mana times the damage.
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"

namespace game {

class TestMana : public engine::Behaviour {
public:
    void Start() override;
    // "Culc=> {0} Mana: {1} ,Dmg: {2} ,Coefficient: {3}": coefficient x Dmg, Mana, Dmg, coefficient.
    std::string Line() const;

    engine::AnimationCurve animationCurve;
    float Mana = 0;
    float Dmg = 0;
};

}  // namespace game

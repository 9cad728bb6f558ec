#pragma once
// The Rogue: every bullet carries a random bonus of up to its side's critical damage.
#include <cstdint>

#include "battle/actors/UnitAttack.h"

namespace game {

class Rogue : public UnitAttack {
public:
    // Dmg + a uniform integer from 1 to the side's CriticalDamage inclusive (no bonus below 1).
    // The side's aggregate is read through the spawner at every shot: it belongs to the side and
    // a unit keeps no pointer into it.
    int32_t GetDamage() override;
};

}  // namespace game

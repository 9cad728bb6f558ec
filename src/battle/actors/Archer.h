#pragma once
// The Archer: a plain shooter whose attack-speed increase counts twice on its attack interval
// (once on its activation interval).
#include "battle/actors/UnitAttack.h"

namespace game {

class Archer : public UnitAttack {
public:
    // The common statistics, then AtkInr divided by (1 + AtkSpeedInc) once more.
    void SetData() override;
};

}  // namespace game

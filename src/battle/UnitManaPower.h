#pragma once
// The deck button of a kind without mana levels: a timed power for the kind's units (only the
// Monk's power does something).
#include "battle/UnitMana.h"

namespace game {

class UnitManaPower : public UnitMana {
public:
    // A Monk gets the button's current power state.
    void SetPower(Unit* unit, bool animate);

    bool IsPower = false;
};

}  // namespace game

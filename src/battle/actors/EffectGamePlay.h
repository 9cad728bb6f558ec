#pragma once
// Base of every effect a board cell shows for its unit: remembers the cell and the kind it was
// last shown as, and starts itself by its concrete class when shown.
#include "battle/actors/EffectOnCell.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class Cell;

class EffectGamePlay : public engine::Behaviour {
public:
    // Shows the effect for `cell` (value: the mana amount for IncMana).
    void Init(EffectOnCell kind, Cell* cell, int value);
    // Hides the effect object.
    void DeActive();

    engine::Ref<Cell> cell;
    EffectOnCell effectOnCell = EffectOnCell::SentryDmgInc;
};

}  // namespace game

#pragma once
// The dryad: dropped on any unit of its own merge level, it vanishes and lifts that unit one merge
// level in place, at the cost of a timed attack-speed reduction.
#include "battle/actors/UnitAttack.h"

namespace game {

class Daryad : public UnitAttack {
public:
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // Same side and merge level, below the highest level, both free to move; any kind.
    bool CanMerge(Unit* other) override;
    // Refused: the target's answer. Else the dryad leaves and the target gains a level in place
    // with AtkSpeedReduction for NegativeEffectDur seconds.
    bool Merge(Unit* target) override;
    using Unit::Merge;
};

}  // namespace game

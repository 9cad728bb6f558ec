#pragma once
// The portal keeper: dropped on a unit of another kind of its merge level (or such a unit dropped
// on it) the two swap cells; both are shielded and the keeper sleeps for its recharge time. Two
// keepers merge as usual.
#include "battle/actors/UnitAttack.h"

namespace game {

class PortalKeeper : public UnitAttack {
public:
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // The swap, then both units shielded and the keeper asleep for Recharge seconds.
    void ChangePosition(Unit* other) override;
    // Its own kind: the common rule. Any other kind: same side and merge level, both free to move
    // (the highest level swaps too).
    bool CanMerge(Unit* other) override;
    // Its own kind: the common merge. Another kind: refused, the target's answer; else the swap,
    // which answers false (no merge took place).
    bool Merge(Unit* target) override;
    using Unit::Merge;
    // A unit its own rule refused: the keeper acts as if dropped on it.
    bool CanNotMerge(Unit* dragged) override;
    bool HasMirorMerge() override { return true; }
};

}  // namespace game

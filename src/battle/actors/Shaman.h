#pragma once
// The shaman: consumed by a merge, it sends a curse flying at a random unit of the other side,
// which then loses one merge level (two on a double strike) after a while, unless shielded.
#include "battle/actors/UnitAttack.h"

namespace game {

class Shaman : public UnitAttack {
public:
    static constexpr float kFlightSeconds = 1;

    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // Picks the unit, rolls DoubleTriggering and flies the curse to it; on arrival the unit's cell
    // starts the timed downgrade. Nothing when the other side has no unit.
    void SpecialMerge() override;

private:
    // The other side's live units (none when the side is not wired).
    std::vector<Unit*> OtherSideUnits() const;
};

}  // namespace game

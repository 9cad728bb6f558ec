#pragma once
// The mime: merges with a unit of any kind of its own merge level, whether it is dragged onto the
// unit or the unit onto it; the new unit takes the target's cell.
#include "battle/actors/UnitAttack.h"

namespace game {

class Mime : public UnitAttack {
public:
    // Prefers enemies not yet drained (its effect kind), then the common initialisation.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // Same side and merge level, below the highest level, both free to move; any kind.
    bool CanMerge(Unit* other) override;
    // A unit its own rule refused: merged into the mime when the mime's rule holds.
    bool CanNotMerge(Unit* dragged) override;
    bool HasMirorMerge() override { return true; }
};

}  // namespace game

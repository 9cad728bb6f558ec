#pragma once
// The demonologist: consumed by a merge, it summons a demon onto the other side's route, stronger
// than the current common enemy by its factors; the demon's kill mana comes back to its side.
#include "battle/actors/UnitAttack.h"

namespace game {

class Demonologist : public UnitAttack {
public:
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // A demon with the health factor MonsterHealth and the mana factor GenerateMana.
    void SpecialMerge() override;
};

}  // namespace game

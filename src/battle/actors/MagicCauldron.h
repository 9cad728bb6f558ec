#pragma once
// The magic cauldron: brews mana for its side at every activation; attack-speed buffs do not
// hurry it.
#include "battle/actors/UnitAttack.h"

namespace game {

class MagicCauldron : public UnitAttack {
public:
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // Does nothing: its activation interval keeps its card value.
    void ApplyAtkSpeedInc() override {}
    // GenerateMana to the side (no aiming, no clip).
    void Action() override;
};

}  // namespace game

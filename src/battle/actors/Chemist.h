#pragma once
// The Chemist: breaks its target's armour at every attack tick, before its bullet arrives.
#include "battle/actors/UnitAttack.h"

namespace game {

class Chemist : public UnitAttack {
public:
    // Prefers enemies whose armour is whole.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // The common tick, then the current target's armour is broken by ArmorDestruction.
    void Attack() override;
};

}  // namespace game

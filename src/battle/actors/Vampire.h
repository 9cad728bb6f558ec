#pragma once
// The Vampire: marks its target at every attack tick so that the target gives mana to the
// Vampire's side.
#include "battle/actors/UnitAttack.h"

namespace game {

class Vampire : public UnitAttack {
public:
    // Prefers enemies not yet drained.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // The common tick, then the target is drained of GenerateMana over ActivationInr seconds.
    void Attack() override;
};

}  // namespace game

#pragma once
// The poisoner: puts venom on a target that carries none at every attack tick.
#include "battle/actors/UnitAttack.h"

namespace game {

class Poisoner : public UnitAttack {
public:
    // Prefers enemies without venom.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // The common tick, then venom of VenomDmg on a target without venom.
    void Attack() override;
};

}  // namespace game

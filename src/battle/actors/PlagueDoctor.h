#pragma once
// The plague doctor: its activations also poison the target, which then leaves a poison cloud
// where it dies.
#include "battle/actors/UnitAttack.h"

namespace game {

class PlagueDoctor : public UnitAttack {
public:
    // Prefers enemies that are not poisoned yet.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // The common activation tick, then a target without a running poison is poisoned.
    void Action() override;
};

}  // namespace game

/*
 * Poisons the current target after the common action, with the trap damage and duration from
 * baseData.
 */
#include "battle/actors/PlagueDoctor.h"

#include "battle/actors/Enemy.h"

namespace game {

void PlagueDoctor::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                        int32_t mana, int32_t merge) {
    effectUnit = EffectUnit::Poison;
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

void PlagueDoctor::Action() {
    UnitAttack::Action();
    Enemy* target = currentTarget.get();
    // A target that is already poisoned is left alone, so its poison is not started anew.
    if (target && !target->isPoison) target->SetPotion(baseData.TrapDmg().ToInt32(), baseData.TrapDur().ToFloat());
}

}  // namespace game

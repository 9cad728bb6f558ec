/*
 * Adds a mana drain to the common attack: set-up tags the unit with TakeMana, and each attack then
 * drains the current target.
 */
#include "battle/actors/Vampire.h"

#include "battle/actors/Enemy.h"

namespace game {

void Vampire::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                   int32_t mana, int32_t merge) {
    effectUnit = EffectUnit::TakeMana;
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

void Vampire::Attack() {
    UnitAttack::Attack();
    // The target is looked up after the common attack, so one that is gone by then is skipped.
    if (Enemy* target = currentTarget.get())
        target->TakedMana(baseData.GenerateMana().ToInt32(), baseData.ActivationInr().ToFloat());
}

}  // namespace game

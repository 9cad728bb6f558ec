/*
 * Puts venom on the current target after the common attack, unless the target already carries it.
 */
#include "battle/actors/Poisoner.h"

#include "battle/actors/Enemy.h"

namespace game {

void Poisoner::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                    int32_t mana, int32_t merge) {
    // Set ahead of the base Init, so the value is in place while that runs.
    effectUnit = EffectUnit::Venom;
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

void Poisoner::Attack() {
    UnitAttack::Attack();
    Enemy* target = currentTarget.get();
    if (target && !target->isVenom) target->SetVenome(baseData.VenomDmg().ToInt32());
}

}  // namespace game

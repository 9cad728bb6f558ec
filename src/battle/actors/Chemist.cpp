/*
 * Runs the common attack tick first and then breaks the armour of whichever target is current
 * after it, so a tick that ends without a target breaks nothing.
 */
#include "battle/actors/Chemist.h"

#include "battle/actors/Enemy.h"

namespace game {

void Chemist::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                   int32_t mana, int32_t merge) {
    effectUnit = EffectUnit::ArmorDestruction;
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

void Chemist::Attack() {
    UnitAttack::Attack();
    if (Enemy* target = currentTarget.get()) target->SetArmorDestruction(baseData.ArmorDestruction());
}

}  // namespace game

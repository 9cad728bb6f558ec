/*
 * Turns each action into mana: Action hands the generated amount, as a whole number, to AddMana,
 * and no target is involved.
 */
#include "battle/actors/MagicCauldron.h"

namespace game {

void MagicCauldron::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                         int32_t mana, int32_t merge) {
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

void MagicCauldron::Action() { AddMana(baseData.GenerateMana().ToInt32()); }

}  // namespace game

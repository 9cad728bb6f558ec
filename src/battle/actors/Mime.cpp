/*
 * Lets this unit merge by side and merge level alone, without comparing kinds, in either drag
 * direction.
 */
#include "battle/actors/Mime.h"

namespace game {

void Mime::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                int32_t mana, int32_t merge) {
    effectUnit = EffectUnit::TakeMana;
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

bool Mime::CanMerge(Unit* other) {
    return other && IsPlayer == other->IsPlayer && lvlMerge == other->lvlMerge && lvlMerge != kMaxLvlMerge &&
           CanMove() && other->CanMove();
}

bool Mime::CanNotMerge(Unit* dragged) {
    // CanMerge does not rule out the mime itself or units already destroyed, so both are refused
    // here before anything changes.
    if (!dragged || dragged == this || dragged->IsDestroy || IsDestroy || !CanMerge(dragged)) return false;
    dragged->Merged(this);
    MergeAction();
    return true;
}

}  // namespace game

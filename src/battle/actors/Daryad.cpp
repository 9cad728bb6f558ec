/*
 * Merging here consumes the dryad and raises the target, with the pair test deciding between that
 * and the target's refusal.
 */
#include "battle/actors/Daryad.h"

namespace game {

void Daryad::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                  int32_t mana, int32_t merge) {
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

bool Daryad::CanMerge(Unit* other) {
    return other && IsPlayer == other->IsPlayer && lvlMerge == other->lvlMerge && lvlMerge != kMaxLvlMerge &&
           CanMove() && other->CanMove();
}

bool Daryad::Merge(Unit* target) {
    // A missing, destroyed or identical unit fails here without the refusal call.
    if (!target || target == this || target->IsDestroy || IsDestroy) return false;
    if (!CanMerge(target)) return target->CanNotMerge(this);
    // Both values are read before Destroy, so they don't depend on the dryad's state after it is
    // removed.
    const Decimal reduction = baseData.AtkSpeedReduction();
    const float seconds = baseData.NegativeEffectDur().ToFloat();
    Destroy(ActionCell::Merged);
    target->MergeUp(reduction, seconds);
    return true;
}

}  // namespace game

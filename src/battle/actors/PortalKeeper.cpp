/*
 * Dropping a keeper on another kind leads through Merge to ChangePosition, which trades cells
 * instead of merging; a unit whose own rule refused the keeper reaches the same path through
 * CanNotMerge. Pairs of keepers are handed to the Unit rules throughout.
 */
#include "battle/actors/PortalKeeper.h"

namespace game {

void PortalKeeper::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                        int32_t mana, int32_t merge) {
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

bool PortalKeeper::CanMerge(Unit* other) {
    if (!other) return false;
    if (other->UnitName() == UnitName()) return Unit::CanMerge(other);
    return IsPlayer == other->IsPlayer && lvlMerge == other->lvlMerge && CanMove() && other->CanMove();
}

bool PortalKeeper::Merge(Unit* target) {
    if (!target || target == this || target->IsDestroy || IsDestroy) return false;
    if (target->UnitName() == UnitName()) return Unit::Merge(target);
    if (!CanMerge(target)) return target->CanNotMerge(this);
    ChangePosition(target);
    return false;
}

bool PortalKeeper::CanNotMerge(Unit* dragged) {
    if (!dragged || !CanMerge(dragged)) return false;
    // CanMerge was asked first, so Merge does not take its refusal branch, which would pass the
    // question back to the dragged unit.
    return Merge(dragged);
}

void PortalKeeper::ChangePosition(Unit* other) {
    if (!other || other == this) return;
    UnitAttack::ChangePosition(other);
    const float seconds = baseData.Recharge().ToFloat();
    Safe(seconds);
    other->Safe(seconds);
    Sleep(seconds);
}

}  // namespace game

/*
 * Keeps a buffer's record on the cells around it in step with its position and statistics, putting
 * it on after each change and taking it off before the unit moves or goes.
 */
#include "battle/actors/UnitBuf.h"

#include "battle/Cell.h"

namespace game {

void UnitBuf::ApplyEffectOnSide() {
    if (!CurrentCell) return;
    for (Cell* c : CurrentCell->Sides())
        if (std::optional<LevelData> effect = GetEffect()) c->ApplyCellEffectData(this, *effect);
}

void UnitBuf::RemoveEffectOnSide() {
    if (!CurrentCell) return;
    for (Cell* c : CurrentCell->Sides()) c->RemoveCellEffectData(this);
}

void UnitBuf::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
                   int32_t lvlMana, int32_t lvlMerge) {
    // Set first, so the base initialisation already sees a buffer.
    IsBuffer = true;
    Unit::Init(creator, record, isPlayer, cell, lvlCard, lvlMana, lvlMerge);
    ApplyEffectOnSide();
}

void UnitBuf::SetData() {
    Unit::SetData();
    ApplyEffectOnSide();
}

void UnitBuf::ChangeCell(Cell* cell) {
    // The record is withdrawn while CurrentCell still names the old cell; after the base call its
    // neighbours could no longer be reached from here.
    RemoveEffectOnSide();
    Unit::ChangeCell(cell);
    ApplyEffectOnSide();
}

void UnitBuf::Destroy(ActionCell action) {
    if (IsDestroy) return;  // already off the board: its buffs went with it
    RemoveEffectOnSide();
    Unit::Destroy(action);
}

}  // namespace game

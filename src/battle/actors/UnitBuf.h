#pragma once
// Base of the units that lend a statistic to the units on their neighbouring cells instead of
// attacking (the Drum, the Hex). A buffer takes no buffs itself.
#include <optional>

#include "battle/Unit.h"
#include "data/LevelData.h"

namespace game {

class UnitBuf : public Unit {
public:
    // Puts this buffer's record on every neighbouring cell (each cell gets its own record).
    virtual void ApplyEffectOnSide();
    // Takes this buffer's record off every neighbouring cell.
    virtual void RemoveEffectOnSide();
    // The record a neighbour gets; none by default.
    virtual std::optional<LevelData> GetEffect() { return std::nullopt; }

    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using Unit::Init;
    void SetData() override;
    void ApplyEffectData() override {}
    void SetCellEffectData(const LevelData& /*combined*/) override {}
    void ChangeCell(Cell* cell) override;
    bool Merge(Unit* target) override { return Unit::Merge(target); }
    using Unit::Merge;
    void Merged(Unit* target) override { Unit::Merged(target); }
    void Destroy(ActionCell action) override;
};

}  // namespace game

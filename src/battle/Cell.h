#pragma once
// One cell of a side's board: the unit standing on it, its neighbour cells, the effects it shows
// for the state of its unit, and the buffs that buffer units on neighbouring cells put on it,
// combined into one statistics record for its unit. The cell's number is its object name.
#include <any>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle/ActionCell.h"
#include "battle/NodeSideBufferData.h"
#include "battle/actors/EffectOnCell.h"
#include "data/Decimal.h"
#include "data/LevelData.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/BlockPool.h"
#include "engine/Object.h"

namespace game {

class EffectGamePlay;
class ParticleController;
class Unit;
class UnitBuf;

class Cell : public engine::Behaviour {
public:
    // Fetches the cell-effect registry.
    void Awake() override;

    // The cell's number: its object name read as a decimal integer (0 when it is none).
    int GetNum() const;

    // Plays the effect of that kind on the cell (value: the mana amount for IncMana); a kind the
    // effect table has no template for shows nothing.
    void EffectController(EffectOnCell kind);
    void EffectController(EffectOnCell kind, int value);
    // Plays the kind when `on`, else switches it off.
    void EffectController(bool on, EffectOnCell kind);
    void OffEffect(EffectOnCell kind);
    // Builds now, under `store` (an inactive object), a copy of every effect kind the cell has not
    // shown yet; the kind's first use moves its copy onto the cell as if it were built then.
    void PrepareEffects(engine::Transform& store);

    // Puts or replaces the buff of that buffer unit, then updates the unit on the cell.
    virtual void ApplyCellEffectData(UnitBuf* buffer, const LevelData& effect);
    // Removes the buff of that buffer unit (if any), then updates the unit on the cell.
    virtual void RemoveCellEffectData(UnitBuf* buffer);
    // Gives the cell's unit the combined buffs and refreshes the buff effects.
    void ApplyEffectOnUnit();
    // A new record: of several buffs of one kind only the strongest counts; kinds add up.
    LevelData GetEffectData() const;

    // The unit now stands here: spawn counting for Create, the buffs, then the neighbours are told.
    void AddUnit(Unit* unit, ActionCell action);
    // Tells the unit of each neighbouring cell, in neighbour order.
    void UnitAction(ActionCell action);
    // The unit leaves: it alone hears Destroy; the state effects go off; the buffs stay.
    void RemoveUnit();
    void CheckRemoveEffect();

    // A Shaman's timed downgrade of the cell's unit by `levels` merge levels; nothing on an empty
    // cell or for a unit that is destroyed or shielded.
    void AbilityDestroyUnit(int levels);
    void EndAbilityDestroy();

    bool IsSide(const Cell* other) const;
    bool IsSide(UnitName kind) const;
    // The units on the neighbouring cells whose class is T or derives from T, in neighbour order.
    template <class T>
    std::vector<Unit*> GetUnitsInSide() const;
    bool HasCellInSide() const { return !CellInSildeCollection.empty(); }
    // The neighbour cells that still exist, in neighbour order (a copy, safe to walk while cells
    // react).
    std::vector<Cell*> Sides() const;

    void ResetEffect();
    void ResetBuf() { baseEffectData.clear(); }
    // A new match: no unit, no Shaman mark, effects hidden, no buffs (neighbours and effect
    // objects survive).
    void Res();

    Unit* MyUnit() const { return myUnit.get(); }

    static constexpr size_t kEffectKinds = 17;

    std::map<std::string, std::any> data;
    Decimal atkSpeedInc;
    Decimal critKillHit;
    engine::Ref<Unit> myUnit;
    engine::Ref<game::ParticleController> particleController;
    // The effects the cell has shown, by kind (nodes from the block pool).
    std::map<EffectOnCell, engine::Ref<EffectGamePlay>, std::less<EffectOnCell>,
             engine::PoolAllocator<std::pair<const EffectOnCell, engine::Ref<EffectGamePlay>>>>
        effectCollection;
    std::vector<NodeSideBufferData> baseEffectData;
    bool IsAbilityDestroyUnit = false;
    std::vector<engine::Ref<Cell>> CellInSildeCollection;

private:
    void UpdateVisualEffect();
    EffectGamePlay* FindOrCreateEffect(EffectOnCell kind);
    EffectGamePlay* TakePrepared(EffectOnCell kind);

    std::array<engine::Ref<EffectGamePlay>, kEffectKinds> prepared_;  // copies made at load, by kind
    Unit* NeighbourUnit(const Cell* c) const;
};

}  // namespace game

#include "battle/Unit.h"

namespace game {

template <class T>
std::vector<Unit*> Cell::GetUnitsInSide() const {
    std::vector<Unit*> out;
    for (const engine::Ref<Cell>& c : CellInSildeCollection)
        if (Unit* u = NeighbourUnit(c.get()))
            if (dynamic_cast<T*>(u)) out.push_back(u);
    return out;
}

}  // namespace game

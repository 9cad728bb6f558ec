#pragma once
// One side's board of 15 cells: finds cells by number, picks a random free cell for a new unit,
// computes neighbour lists and runs the scans that position-bound kinds need (full lines of Monks,
// clusters of Engineers). Bound at match start to the very unit list of its side's registry.
#include <memory>
#include <vector>

#include "battle/UnitGameController.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace game {

class Cell;
class EffectParticalController;
class ParticleController;
class Unit;

class CellCTRL : public engine::Behaviour {
public:
    // The board created last; the game reaches boards through their sides.
    static inline CellCTRL* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override;

    // Match start: resets every cell, gives each cell without one its neighbour list, and binds
    // the board to the side's unit list.
    void Init(bool isPlayer, std::shared_ptr<UnitList> units);
    void ResCell();
    // Builds every cell's effect copies while the match loads (see Cell::PrepareEffects).
    void PrepareEffects();

    // The first cell with that number; null when none has it.
    Cell* GetCell(int number) const;
    // The number of a free cell drawn uniformly (engine random source); -1 on a full board.
    // Occupancy is judged by the side's unit list.
    int GetNumCellRnd();
    Cell* GetCellRnd() { return GetCell(GetNumCellRnd()); }
    // How many cells no unit of the side's list stands on (draws nothing).
    int CountFreeCell() const;
    // Whether cell `number` holds no unit (false for a number no cell has).
    bool CheckNullCell(int number) const;

    // The cell's neighbours: vertical ones first (below before above), then right before left.
    std::vector<Cell*> GetSideCell(int number) const;
    std::vector<Cell*> GetSideCell(const Cell* cell) const;
    // The side's units of that kind, in unit-list order.
    std::vector<Unit*> GetTypeUnit(UnitName kind) const;
    // How many neighbours of the cell hold a unit of that kind.
    int CheckUnitTypeInSide(const Cell* cell, UnitName kind) const;
    // The units standing on the cell's neighbours, in neighbour order.
    std::vector<Unit*> GetUnitInSide(const Cell* cell) const;
    // Whether any cell carries a Shaman's pending downgrade.
    bool HasBufShaman() const;

    // Recomputes the complete rows and columns of Monks.
    void ScanMonk();
    // Recomputes the clusters of neighbouring Engineers and gives each its cluster's size.
    void ScanEngineer();

    void EffectEndMatchLightning();
    void EffectEndMatchPortal();

    const UnitList& Units() const;

    engine::Ref<game::ParticleController> particleController;
    engine::Ref<EffectParticalController> particalEndMatchLightning;
    engine::Ref<EffectParticalController> particalEndMatchPortal;
    std::vector<engine::Ref<Cell>> allCell;
    std::vector<engine::Ref<Cell>> freeCell;
    bool checkCell = false;
    std::shared_ptr<UnitList> unitInstantiate;
    bool isPlayer = false;

private:
    Unit* UnitOn(int number) const;

    engine::Ref<engine::GameObject> effectStore_;  // inactive holder of the cells' prepared effects
};

}  // namespace game

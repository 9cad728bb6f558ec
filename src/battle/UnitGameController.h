#pragma once
// One side's unit registry: the side's units on the board in the order they were added. The
// side's board shares this very list; the drag looks its drop target up here.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace game {

class Unit;

// A side's units, as weak references: a unit destroyed with its object reads as null.
using UnitList = std::vector<engine::Ref<Unit>>;
// The units of the list that still exist, in list order (a copy: safe to walk while units change).
std::vector<Unit*> LiveUnits(const UnitList& list);
// The same into a list the caller keeps (emptied first).
void LiveUnits(const UnitList& list, std::vector<Unit*>& out);

class UnitGameController {
public:
    // Sets the side, creates the list when missing and empties it.
    void Init(bool isPlayer);
    void Add(Unit* unit);
    // Removes the first occurrence.
    void Remove(Unit* unit);
    int GetCount() const { return UnitCollection ? static_cast<int>(UnitCollection->size()) : 0; }
    // The first unit in list order, other than `dragged`, within DistanceBetweenTwoUnit of
    // `point` in the plane (inclusive); null when there is none.
    Unit* GetAroundUnit(const Unit* dragged, engine::Vector2 point) const;

    bool IsPlayer = false;
    std::shared_ptr<UnitList> UnitCollection = std::make_shared<UnitList>();
    float DistanceBetweenTwoUnit = 0.5f;
};

}  // namespace game

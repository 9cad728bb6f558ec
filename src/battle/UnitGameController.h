#pragma once
// One side's unit registry: the side's units on the board in the order they were added. The
// side's board shares this very list; the drag looks its drop target up here.
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace game {

class Unit;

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
    std::shared_ptr<std::vector<Unit*>> UnitCollection = std::make_shared<std::vector<Unit*>>();
    float DistanceBetweenTwoUnit = 0.5f;
};

}  // namespace game

/*
 * Keeps a side's units as weak references in one shared vector, which Init, Add and Remove change
 * in place, so other holders of the pointer see the same units. A reference whose unit is gone
 * stays listed, and counted, until it is removed or the list is cleared; the walks here skip it.
 */
#include "battle/UnitGameController.h"

#include <algorithm>

#include "battle/Unit.h"
#include "engine/GameObject.h"

namespace game {

std::vector<Unit*> LiveUnits(const UnitList& list) {
    std::vector<Unit*> out;
    out.reserve(list.size());
    LiveUnits(list, out);
    return out;
}

void LiveUnits(const UnitList& list, std::vector<Unit*>& out) {
    out.clear();
    for (const engine::Ref<Unit>& ref : list)
        if (Unit* u = ref.get()) out.push_back(u);
}

void UnitGameController::Init(bool isPlayer) {
    IsPlayer = isPlayer;
    if (!UnitCollection) UnitCollection = std::make_shared<UnitList>();
    UnitCollection->clear();
}

void UnitGameController::Add(Unit* unit) {
    if (!UnitCollection) UnitCollection = std::make_shared<UnitList>();
    UnitCollection->push_back(unit);
}

void UnitGameController::Remove(Unit* unit) {
    if (!UnitCollection) return;
    auto it = std::find(UnitCollection->begin(), UnitCollection->end(), unit);
    if (it != UnitCollection->end()) UnitCollection->erase(it);
}

Unit* UnitGameController::GetAroundUnit(const Unit* dragged, engine::Vector2 point) const {
    if (!UnitCollection) return nullptr;
    for (const engine::Ref<Unit>& ref : *UnitCollection) {
        Unit* u = ref.get();
        if (!u || u == dragged || !u->gameObject()) continue;
        engine::Vector3 p = u->transform().position();
        float dx = p.x - point.x, dy = p.y - point.y;
        // Squares are compared to save a root: with 0.5 the limit is 0.25, so an offset of (0.5,
        // 0) hits and (0.4, 0.4), giving 0.32, misses.
        if (dx * dx + dy * dy <= DistanceBetweenTwoUnit * DistanceBetweenTwoUnit) return u;
    }
    return nullptr;
}

}  // namespace game

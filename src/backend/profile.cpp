#include "backend/profile.h"

#include "data/UnitDataCTRL.h"

namespace game {

const myUnit* profile::FindUnit(UnitName kind) const {
    for (const auto& u : myUnits)
        if (u._unit == kind) return &u;
    return nullptr;
}

int32_t profile::GetUnitLvl(UnitName kind) const {
    if (const myUnit* u = FindUnit(kind)) return u->lvl;
    return UnitDataCTRL::BaseCardLvl(kind);
}

int32_t profile::GetUnitIndexLvl(UnitName kind) const {
    const myUnit* u = FindUnit(kind);
    if (!u) return 0;
    UnitDataCTRL* table = UnitDataCTRL::ins;
    return table ? table->GetIndexLvl(kind, u->lvl) : 0;
}

}  // namespace game

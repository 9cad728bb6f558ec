#include "battle/OppCTRL.h"

#include "data/UnitDataCTRL.h"

namespace game {

int32_t OppCTRL::GetUnitLvl(UnitName kind) const {
    for (const auto& u : myUnits)
        if (u._unit == kind) return u.lvl;
    return UnitDataCTRL::BaseCardLvl(kind);
}

int32_t OppCTRL::GetUnitIndexLvl(UnitName kind) const {
    for (const auto& u : myUnits) {
        if (u._unit != kind) continue;
        UnitDataCTRL* table = UnitDataCTRL::ins;
        return table ? table->GetIndexLvl(kind, u.lvl) : 0;
    }
    return 0;
}

}  // namespace game

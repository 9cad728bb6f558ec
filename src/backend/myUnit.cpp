/*
 * Creates unit records from a win or from JSON, moves their level onto the table's scale and
 * writes them back out.
 */
#include "backend/myUnit.h"

#include "backend/ProfileJson.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/Log.h"

namespace game {

myUnit::myUnit(int32_t cards, UnitName unit) : _unit(unit), lvl(UnitDataCTRL::BaseCardLvl(unit)), card(cards) {}

myUnit::myUnit(const JsonNode& json) {
    auto logError = [&json] {
        engine::Log::Error("Error Unit: " + (json.Raw() ? json.Raw()->Dump() : std::string("null")));
    };
    std::optional<UnitName> unit = ProfileJson::Member<UnitName>(json["unit"]);
    if (!unit) {
        _unit = UnitName::None;
        lvl = 0;
        card = 0;
        logError();
        return;
    }
    _unit = *unit;
    lvl = ProfileJson::Int(json["lvl"], 1);
    card = ProfileJson::Int(json["card"], 0);
    if (!SetFixedLvl()) logError();
}

// With a first level row of card level 6, a stored level 2 becomes 7. IsFixed is set only after
// the shift, so a unit read before the table was loaded can still be shifted by a later call, and
// a shifted one is not shifted twice.
bool myUnit::SetFixedLvl() {
    if (IsFixed) return true;
    UnitDataCTRL* table = UnitDataCTRL::ins;
    if (!table || !table->NodeUnitData) return false;
    if (!table->NodeUnitData->GetData(_unit)) return false;
    int shifted = lvl;
    table->FixedLvlUnit(_unit, shifted);
    lvl = shifted;
    IsFixed = true;
    return true;
}

engine::Json myUnit::ToJson() const {
    engine::Json j = engine::Json::MakeObject();
    j.Set("unit", EnumText::Name(_unit));
    j.Set("lvl", lvl);
    j.Set("card", card);
    return j;
}

}  // namespace game

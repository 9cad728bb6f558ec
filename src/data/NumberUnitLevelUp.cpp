/*
 * Reads one entry pairing a number kind with its units, the list that
 * NodeBaseGamePlay::GetTypeNumber searches.
 */
#include "data/NumberUnitLevelUp.h"

#include "data/DesignerTable.h"

namespace game {

NumberUnitLevelUp::NumberUnitLevelUp(const JsonNode& js)
    : TypeNumber(DesignerTable::Member(js["TypeNumber"], game::TypeNumber::Count, "NumberUnitLevelUp.TypeNumber")),
      UnitCollection(DesignerTable::Members<UnitName>(js["UnitCollection"], "NumberUnitLevelUp.UnitCollection")) {}

}  // namespace game

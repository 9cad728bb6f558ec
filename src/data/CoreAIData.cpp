#include "data/CoreAIData.h"

#include "data/DesignerTable.h"

namespace game {

CoreAIData::CoreAIData(const JsonNode& js)
    : TypeUnitGamePlay(DesignerTable::Member(js["TypeUnitGamePlay"], game::TypeUnitGamePlay::Support, "CoreAIData.TypeUnitGamePlay")),
      UnitName(DesignerTable::Members<game::UnitName>(js["UnitName"], "CoreAIData.UnitName")) {}

}  // namespace game

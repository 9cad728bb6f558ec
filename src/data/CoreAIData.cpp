#include "data/CoreAIData.h"

#include "data/DesignerTable.h"
#include "data/EnumText.h"

namespace game {

CoreAIData::CoreAIData(const JsonNode& js)
    // Strict: a missing or bad role name is no role; the list reader leaves the entry out.
    : TypeUnitGamePlay(EnumText::Parse<game::TypeUnitGamePlay>(js["TypeUnitGamePlay"].Text())),
      UnitName(DesignerTable::Members<game::UnitName>(js["UnitName"], "CoreAIData.UnitName")) {}

}  // namespace game

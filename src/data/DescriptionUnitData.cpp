/*
 * Builds a unit description from JSON; an unknown name throws before the description is read at
 * all.
 */
#include "data/DescriptionUnitData.h"

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"

namespace game {

DescriptionUnitData::DescriptionUnitData(const JsonNode& js)
    : _unit(EnumText::Parse<UnitName>(js["UnitName"].Text())),
      _description(ExtensionMethods::GetJsonValue(js["description"], "")) {}

}  // namespace game

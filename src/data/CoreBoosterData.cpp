/*
 * Fills the booster name keys by handing "NameKey" to the shared table reader.
 */
#include "data/CoreBoosterData.h"

#include "data/DesignerTable.h"

namespace game {

CoreBoosterData::CoreBoosterData(const JsonNode& js)
    : NameKey(DesignerTable::Read<FactionBooster>(js["NameKey"], "CoreBoosterData.NameKey")) {}

}  // namespace game

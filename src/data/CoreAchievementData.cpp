/*
 * Fills the badge table by handing the "Parametr" node to the shared table reader.
 */
#include "data/CoreAchievementData.h"

#include "data/DesignerTable.h"

namespace game {

CoreAchievementData::CoreAchievementData(const JsonNode& js)
    : Parametr(DesignerTable::Read<Achievement>(js["Parametr"], "CoreAchievementData.Parametr")) {}

}  // namespace game

/*
 * Loads the unit rule constants and searches them linearly to tell whether an enemy kind is a boss
 * or a count is listed for the Kurd.
 */
#include "data/CoreUnitData.h"

#include <algorithm>

#include "data/DesignerTable.h"
#include "data/ExtensionMethods.h"

namespace game {

// The fallbacks 5.0f and 5 repeat the header's member initializers; change both together, or
// default-built records will differ from those read without these keys.
CoreUnitData::CoreUnitData(const JsonNode& js)
    : Kurd_CountIsActive(ExtensionMethods::GetJsonValue(js["Kurd_CountIsActive"], std::vector<int32_t>{})),
      NumberUnitLevelUp(DesignerTable::Records<game::NumberUnitLevelUp>(js["NumberUnitLevelUp"], "NumberUnitLevelUp")),
      EnemyCategory(DesignerTable::Records<TypeBossEnemy>(js["EnemyCategory"], "EnemyCategory")),
      TimeTired(ExtensionMethods::GetJsonValue(js["TimeTired"], 5.0f)),
      needCountEnemyBuriser(ExtensionMethods::GetJsonValue(js["needCountEnemyBuriser"], 5)) {}

bool CoreUnitData::IsBoss(EnemyType _enemyType) const {
    for (const auto& e : EnemyCategory)
        if (e.EnemyType == _enemyType) return e.IsBoss;
    return false;
}

// Exact membership, not a threshold: with the list {2, 4} a count of 3 gives false, and an empty
// list gives false for every count.
bool CoreUnitData::IsActiveKurd(int _count) const {
    return std::find(Kurd_CountIsActive.begin(), Kurd_CountIsActive.end(), _count) != Kurd_CountIsActive.end();
}

}  // namespace game

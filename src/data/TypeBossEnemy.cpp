#include "data/TypeBossEnemy.h"

#include "data/DesignerTable.h"

namespace game {

TypeBossEnemy::TypeBossEnemy(const JsonNode& js)
    : EnemyType(DesignerTable::Member(js["EnemyType"], game::EnemyType::common, "TypeBossEnemy.EnemyType")),
      IsBoss(ExtensionMethods::GetJsonValue(js["IsBoss"], false)) {}

}  // namespace game

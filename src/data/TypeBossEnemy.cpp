#include "data/TypeBossEnemy.h"

#include "data/DesignerTable.h"
#include "data/EnumText.h"

namespace game {

TypeBossEnemy::TypeBossEnemy(const JsonNode& js)
    // Strict: a missing or bad kind name would otherwise turn into the common enemy and could
    // mark common enemies as bosses; the list reader leaves such an entry out.
    : EnemyType(EnumText::Parse<game::EnemyType>(js["EnemyType"].Text())),
      IsBoss(ExtensionMethods::GetJsonValue(js["IsBoss"], false)) {}

}  // namespace game

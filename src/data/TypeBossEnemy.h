#pragma once
// Whether an enemy kind counts as a boss for the units' rules (a value record of the core battle
// data).
#include "battle/actors/EnemyType.h"
#include "data/JsonNode.h"

namespace game {

class TypeBossEnemy {
public:
    TypeBossEnemy() = default;
    // Reads {"EnemyType": member name, "IsBoss": boolean}; DataError when "EnemyType" is missing
    // or names no member.
    explicit TypeBossEnemy(const JsonNode& js);

    game::EnemyType EnemyType = game::EnemyType::common;
    bool IsBoss = false;
};

}  // namespace game

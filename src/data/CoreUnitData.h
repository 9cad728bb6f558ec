#pragma once
// The per-unit rule constants of the core battle data: when the Kurd's ability is active, which
// kinds show a number on their deck button, which enemy kinds are bosses, and the Bruiser's rage
// numbers.
#include <cstdint>
#include <vector>

#include "battle/actors/EnemyType.h"
#include "data/JsonNode.h"
#include "data/NumberUnitLevelUp.h"
#include "data/TypeBossEnemy.h"

namespace game {

class CoreUnitData {
public:
    CoreUnitData() = default;
    // Reads {"Kurd_CountIsActive", "NumberUnitLevelUp", "EnemyCategory", "TimeTired",
    // "needCountEnemyBuriser"}; missing numbers keep the defaults of a new record (5 and 5).
    explicit CoreUnitData(const JsonNode& js);

    // The IsBoss of the first entry for the kind; false when none.
    bool IsBoss(EnemyType _enemyType) const;
    bool IsActiveKurd(int _count) const;
    // True for an odd count; a negative count is never odd here.
    static bool IsActivePyrotechnic(int _count) { return _count % 2 == 1; }
    bool CanCheckActiveBuriser(int _count) const { return _count >= needCountEnemyBuriser; }

    std::vector<int32_t> Kurd_CountIsActive;
    std::vector<game::NumberUnitLevelUp> NumberUnitLevelUp;
    std::vector<TypeBossEnemy> EnemyCategory;
    float TimeTired = 5;
    int32_t needCountEnemyBuriser = 5;
};

}  // namespace game

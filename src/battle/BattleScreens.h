#pragma once
// The battle's widget templates, declared as data: the two deck buttons under a side's board, a
// card with its level label (level-up) or its recharge picture (timed power) and the count of the
// kind's units in the corner. Both are rows: the deck bar copies them through their object
// templates.
#include "engine/Prefab.h"

namespace game {

class BattleScreens {
public:
    static constexpr const char* kManaLevelButton = "UnitManaLevel";
    static constexpr const char* kManaPowerButton = "UnitManaPower";

    // Registers the battle's templates (again: replaced).
    static void Register();
    // The deck buttons as object templates (registering the battle's templates first if needed).
    static engine::Prefab ManaLevelButton();
    static engine::Prefab ManaPowerButton();
};

}  // namespace game

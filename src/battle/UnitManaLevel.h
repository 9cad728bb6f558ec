#pragma once
// The deck button of an ordinary kind: a mana level-up that every unit of the kind on the side,
// present and future, takes into its statistics.
#include "battle/UnitMana.h"

namespace game {

class UnitManaLevel : public UnitMana {
public:
    std::optional<int32_t> GetCurrentLvl() override { return currentLvl; }
};

}  // namespace game

#pragma once
// One unit card the player (or the opponent) owns: the kind, its card level and its card count.
#include <cstdint>

#include "data/UnitName.h"

namespace game {

class myUnit {
public:
    myUnit() = default;
    myUnit(UnitName unit, int32_t level, int32_t cards = 0) : _unit(unit), lvl(level), card(cards) {}

    UnitName _unit = UnitName::None;
    int32_t lvl = 1;    // card level
    int32_t card = 0;   // cards held towards the next level
    bool IsFixed = false;  // the stored level has been shifted once by UnitDataCTRL::FixedLvlUnit
};

}  // namespace game

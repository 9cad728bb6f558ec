#pragma once
// One unit kind's current preferences of the hard bot: for spawning, for merging and for buying
// its mana power-up. Made fresh for every query, all three at 0 before the kind's rule runs.
#include <cstdint>

#include "data/UnitName.h"

namespace game {

class UnitDynamicWeight {
public:
    UnitDynamicWeight() = default;
    explicit UnitDynamicWeight(UnitName unit) : Unit(unit) {}

    UnitName Unit = UnitName::None;
    int32_t SpawnWeight = 0;  // may be negative: it only orders a deck
    int32_t MergeWeight = 0;
    int32_t PowerupWeight = 0;
};

}  // namespace game

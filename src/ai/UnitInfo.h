#pragma once
// One entry of a weighted draw of a unit kind: the kind and its weight (an entry without a weight
// is left out of the draw).
#include <cstdint>
#include <optional>

#include "data/UnitName.h"

namespace game {

class UnitInfo {
public:
    UnitInfo() = default;
    UnitInfo(UnitName unit, std::optional<int32_t> count) : Unit(unit), Count(count) {}

    UnitName Unit = UnitName::None;
    std::optional<int32_t> Count;
};

}  // namespace game

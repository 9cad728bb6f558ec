#pragma once
// Which unit kinds show which kind of number on their in-battle deck button (a value record of
// the core battle data).
#include <vector>

#include "data/JsonNode.h"
#include "data/TypeNumber.h"
#include "data/UnitName.h"

namespace game {

class NumberUnitLevelUp {
public:
    NumberUnitLevelUp() = default;
    // Reads {"TypeNumber": member name, "UnitCollection": [UnitName names]}; bad names are left
    // out (logged).
    explicit NumberUnitLevelUp(const JsonNode& js);

    game::TypeNumber TypeNumber = game::TypeNumber::Count;
    std::vector<UnitName> UnitCollection;
};

}  // namespace game

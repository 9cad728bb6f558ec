#pragma once
// One of the bot's unit roles and the unit kinds that play it (a value record of the core battle
// data).
#include <vector>

#include "data/JsonNode.h"
#include "data/TypeUnitGamePlay.h"
#include "data/UnitName.h"

namespace game {

class CoreAIData {
public:
    CoreAIData() = default;
    // Reads {"TypeUnitGamePlay": member name, "UnitName": [UnitName names]}; DataError when the
    // role is missing or names no member.
    explicit CoreAIData(const JsonNode& js);

    game::TypeUnitGamePlay TypeUnitGamePlay = game::TypeUnitGamePlay::Support;
    std::vector<game::UnitName> UnitName;
};

}  // namespace game

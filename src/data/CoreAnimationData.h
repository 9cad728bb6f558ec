#pragma once
// Designer timing of battle animations: the delay between the start of a mana theft on an enemy
// and the first mana it pays (a value record of the core battle data).
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"

namespace game {

class CoreAnimationData {
public:
    CoreAnimationData() = default;
    explicit CoreAnimationData(const JsonNode& js) : dilayGiveMana(ExtensionMethods::GetJsonValue(js["dilayGiveMana"], 0.0f)) {}

    float dilayGiveMana = 0;  // seconds
};

}  // namespace game

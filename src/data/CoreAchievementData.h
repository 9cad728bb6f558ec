#pragma once
// Designer badge pictures of the league placements (a value record of the interface data).
#include <string>

#include "backend/Achievement.h"
#include "data/CollectionParametrGeneric.h"
#include "data/JsonNode.h"

namespace game {

class CoreAchievementData {
public:
    CoreAchievementData() = default;
    // Reads {"Parametr": {Achievement name: picture}}.
    explicit CoreAchievementData(const JsonNode& js);

    CollectionParametrGeneric<Achievement, std::string> Parametr;
};

}  // namespace game

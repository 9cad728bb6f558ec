#pragma once
// The player's best league achievement and how often it was reached.
#include <cstdint>

#include "backend/Achievement.h"
#include "data/JsonNode.h"

namespace game {

class AchievementProfile {
public:
    AchievementProfile() = default;
    // Reads {"id", "count"}: an absent "id" gives None, an "id" that is no achievement gives None
    // with an error log; an absent count gives 0.
    explicit AchievementProfile(const JsonNode& json);

    game::Achievement Achievement = game::Achievement::None;
    int32_t Count = 0;
};

}  // namespace game

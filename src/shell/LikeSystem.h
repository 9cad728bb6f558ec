#pragma once
// The rating prompt's level, kept in preferences under "LikeSystem": it rises as the player wins,
// up to 51.
#include <cstdint>

namespace game {

class LikeSystem {
public:
    static constexpr const char* KEY = "LikeSystem";
    static constexpr int32_t kMostLevel = 51;

    // Adds `x` when the sum stays at most 51 and saves it; above that nothing changes.
    static void AddLevel(int32_t x);
    static int32_t Level();
};

}  // namespace game

#pragma once
// The coins and season-pass points of a won match, as the victory panel shows them.
#include <cstdint>

namespace game {

struct RewardMatch {
    int32_t coin = 0;
    int32_t passcoin = 0;
};

}  // namespace game

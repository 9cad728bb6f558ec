#pragma once
// The player's record on the arena road: the best trophy count ever reached.
#include <cstdint>

namespace game {

class ArenaProfile {
public:
    int32_t MaxCup = 0;  // "maxAmaturePoint" of the profile's "arena" object
};

}  // namespace game

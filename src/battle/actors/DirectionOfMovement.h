#pragma once
// The direction of the leg an enemy walks.
#include <cstdint>

namespace game {

enum class DirectionOfMovement : int32_t {
    ToRight = 0,
    ToLeft = 1,
    ToUP = 2,
    ToDown = 3,
};

}  // namespace game

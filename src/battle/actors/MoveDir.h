#pragma once
// The axis a drifting cloud moves along.
#include <cstdint>

namespace game {

enum class MoveDir : int32_t {
    X = 0,
    Y = 1,
    Z = 2,
};

}  // namespace game

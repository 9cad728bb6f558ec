#pragma once
// The kind of a looping UI effect; only Scale animates so far.
#include <cstdint>

namespace game {

enum class AnimationType : int32_t {
    Scale = 0,
    Rotate = 1,
    Shake = 2,
};

}  // namespace game

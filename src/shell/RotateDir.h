#pragma once
// The axis a spinner turns about.
#include <cstdint>

namespace game {

enum class RotateDir : int32_t {
    X = 0,
    Y = 1,
    Z = 2,
};

}  // namespace game

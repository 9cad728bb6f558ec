#pragma once
// Where a pressed button stays anchored while it shrinks: its centre (or no anchor), its bottom
// edge, or not at all (top, left and right only vibrate).
#include <cstdint>

namespace game {

enum class AcherPovit : int32_t {
    None = 0,
    Center = 1,
    Bottom = 2,
    Top = 3,
    Left = 4,
    Right = 5,
};

}  // namespace game

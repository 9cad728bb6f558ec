#pragma once
// The kind of one idle step of a button: a pause, a move, a turn or a scale.
#include <cstdint>

namespace game {

enum class ActionType : int32_t {
    none = 0,
    Position = 1,
    Rotation = 2,
    Scale = 3,
};

}  // namespace game

#pragma once
// The looks a unit kind switches between; what each looks like is set on the kind's template.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class VisualMode : int32_t {
    Defult = 0,
    AbilityMode = 1,
    OffMode = 2,
    ConnectHorizontal = 3,
    ConnectVertical = 4,
};

template <>
struct EnumInfo<VisualMode> {
    static constexpr auto members =
        EnumInfoSequential<5>({"Defult", "AbilityMode", "OffMode", "ConnectHorizontal", "ConnectVertical"});
};

}  // namespace game

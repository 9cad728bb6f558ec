#pragma once
// The unit of the time helper GetSecond.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class TypeSecend : int32_t {
    Hour = 0,
    Minute = 1,
};

template <>
struct EnumInfo<TypeSecend> {
    static constexpr auto members = EnumInfoSequential<2>({
        "Hour", "Minute"});
};

}  // namespace game

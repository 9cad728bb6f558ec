#pragma once
// The outcome of one fuzzy rule of the bot. Travels in JSON as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Disirebility : int32_t {
    Bad = 0,
    Good = 1,
    VeryGood = 2,
};

template <>
struct EnumInfo<Disirebility> {
    static constexpr auto members = EnumInfoSequential<3>({"Bad", "Good", "VeryGood"});
};

}  // namespace game

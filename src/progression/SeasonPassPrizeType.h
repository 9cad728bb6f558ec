#pragma once
// The two tracks of the season pass; the member names are also the keys of a step's prize object.
// Stored as a 32-bit number; travels in JSON as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class SeasonPassPrizeType : int32_t {
    Free = 0,
    Premium = 1,
};

template <>
struct EnumInfo<SeasonPassPrizeType> {
    static constexpr auto members = EnumInfoSequential<2>({"Free", "Premium"});
};

}  // namespace game

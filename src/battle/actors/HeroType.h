#pragma once
// The hero kinds; None means no hero. Travels as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class HeroType : int32_t {
    None = 0,
    Trainer = 1,
    Hadi = 2,
    Arash = 3,
};

template <>
struct EnumInfo<HeroType> {
    static constexpr auto members = EnumInfoSequential<4>({"None", "Trainer", "Hadi", "Arash"});
};

}  // namespace game

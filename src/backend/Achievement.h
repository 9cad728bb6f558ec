#pragma once
// The league placement badges a player can hold; None is no badge.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Achievement : int32_t {
    None = 0,
    TopLeague1St = 1,
    TopLeague2St = 2,
    TopLeague3St = 3,
    TopLeague4To20St = 4,
    TopLeague21To50St = 5,
};

template <>
struct EnumInfo<Achievement> {
    static constexpr auto members = EnumInfoSequential<6>({
        "None", "TopLeague1St", "TopLeague2St", "TopLeague3St", "TopLeague4To20St", "TopLeague21To50St"});
};

}  // namespace game

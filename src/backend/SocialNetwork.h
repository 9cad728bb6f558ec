#pragma once
// The social networks whose joining the game rewards once.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class SocialNetwork : int32_t {
    Discord = 0,
    Instagram = 1,
};

template <>
struct EnumInfo<SocialNetwork> {
    static constexpr auto members = EnumInfoSequential<2>({"Discord", "Instagram"});
};

}  // namespace game

#pragma once
// The kind of a reward fly-in: which counter of the top bar the icons fly to.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class TypeParticle : int32_t {
    Coin = 0,
    Gem = 1,
    Cup = 2,
    Crystal = 3,
    Xp = 4,
};

template <>
struct EnumInfo<TypeParticle> {
    static constexpr auto members = EnumInfoSequential<5>({"Coin", "Gem", "Cup", "Crystal", "Xp"});
};

}  // namespace game

#pragma once
// The targeting rule of a unit card: none, the enemy furthest along its route, a random one, the one with most health.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Target : int32_t {
    none = 0,
    first = 1,
    rnd = 2,
    MaxHealth = 3,
};

template <>
struct EnumInfo<Target> {
    static constexpr auto members = EnumInfoSequential<4>({
        "none", "first", "rnd", "MaxHealth"});
};

}  // namespace game

#pragma once
// The boss skills listed in the enemy table (what each does: Boss). Stored as a 32-bit number;
// travels as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class SkillEnemy : int32_t {
    none = 0,
    lockUnit = 1,
    decUnit = 2,
    sleepUnit = 3,
    DestroyUnit = 4,
    Jupm = 5,
};

template <>
struct EnumInfo<SkillEnemy> {
    static constexpr auto members =
        EnumInfoSequential<6>({"none", "lockUnit", "decUnit", "sleepUnit", "DestroyUnit", "Jupm"});
};

}  // namespace game

#pragma once
// The status effect an attacking unit's hits put on an enemy; the enemy registry answers the
// furthest enemy that does not carry it yet. Stored as a 32-bit number.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class EffectUnit : int32_t {
    None = 0,
    Poison = 1,
    ArmorDestruction = 2,
    Venom = 3,
    Freaz = 4,
    TakeMana = 5,
};

template <>
struct EnumInfo<EffectUnit> {
    static constexpr auto members =
        EnumInfoSequential<6>({"None", "Poison", "ArmorDestruction", "Venom", "Freaz", "TakeMana"});
};

}  // namespace game

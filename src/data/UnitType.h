#pragma once
// The role of a unit card, shown on the card.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class UnitType : int32_t {
    Damage = 0,
    Debuff = 1,
    Special = 2,
    Support = 3,
    summon = 4,
};

template <>
struct EnumInfo<UnitType> {
    static constexpr auto members = EnumInfoSequential<5>({
        "Damage", "Debuff", "Special", "Support", "summon"});
};

}  // namespace game

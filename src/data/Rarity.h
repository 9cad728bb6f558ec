#pragma once
// The rarity of a unit card, in the order the card table is sorted; None (the last member) is no rarity.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Rarity : int32_t {
    common = 0,
    rare = 1,
    epic = 2,
    Legendary = 3,
    None = 4,
};

template <>
struct EnumInfo<Rarity> {
    static constexpr auto members = EnumInfoSequential<5>({
        "common", "rare", "epic", "Legendary", "None"});
};

}  // namespace game

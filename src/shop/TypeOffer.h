#pragma once
// The kind of a remote offer. The offer pass and the views work with Card offers; a catalogue
// element keeps its own kind. Stored as a 32-bit number; read from JSON as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class TypeOffer : int32_t {
    None = 0,
    Card = 1,
    Legendary = 2,
    Gem = 3,
    Coin = 4,
    Chest = 5,
};

template <>
struct EnumInfo<TypeOffer> {
    static constexpr auto members = EnumInfoSequential<6>({"None", "Card", "Legendary", "Gem", "Coin", "Chest"});
};

}  // namespace game

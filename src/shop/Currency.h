#pragma once
// The currency of a price: Rial is the store's real money, the others are the wallet's currencies.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Currency : int32_t {
    Rial = 0,
    Gem = 1,
    Coin = 2,
    Crystal = 3,
    None = 4,
};

template <>
struct EnumInfo<Currency> {
    static constexpr auto members = EnumInfoSequential<5>({"Rial", "Gem", "Coin", "Crystal", "None"});
};

}  // namespace game

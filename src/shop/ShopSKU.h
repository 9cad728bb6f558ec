#pragma once
// The shop's product identifiers. The order is fixed: the shop routes purchases by numeric ranges.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class ShopSKU : int32_t {
    None = 0,
    gem1, gem2, gem3, gem4, gem5, gem6,
    coin1, coin2, coin3, coin4, coin5,
    Offer1, Offer2, Offer3, Offer4, Offer5,
    Starter,
    Crystal1, Crystal2, Crystal3,
    Legendary1, Legendary2, Legendary3,
    PremiumPass,
    Legend1, Legend2, Legend3, Legend4,
    Epic1, Epic2, Epic3,
};

template <>
struct EnumInfo<ShopSKU> {
    static constexpr auto members = EnumInfoSequential<32>({
        "None", "gem1", "gem2", "gem3", "gem4", "gem5", "gem6", "coin1", "coin2", "coin3", "coin4",
        "coin5", "Offer1", "Offer2", "Offer3", "Offer4", "Offer5", "Starter", "Crystal1", "Crystal2",
        "Crystal3", "Legendary1", "Legendary2", "Legendary3", "PremiumPass", "Legend1", "Legend2",
        "Legend3", "Legend4", "Epic1", "Epic2", "Epic3"});
};

}  // namespace game

#pragma once
// The daily card price rule of one rarity, from "CardValue": a currency and, by the player's card
// level of the unit, the number of cards offered and their price.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "shop/Currency.h"

namespace game {

class BaseOfferDaily {
public:
    BaseOfferDaily() = default;
    // Reads {"currency" (Coin when absent), "count", "price" (empty when absent)}.
    explicit BaseOfferDaily(const JsonNode& json);

    // The element at `level`, clamped to the first and last; std::out_of_range on an empty list.
    int32_t GetCount(int32_t level) const;
    int32_t GetPrice(int32_t level) const;

    game::Currency Currency = game::Currency::Coin;
    std::vector<int32_t> CountCollection;
    std::vector<int32_t> PriceCollection;
};

}  // namespace game

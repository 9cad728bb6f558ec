#pragma once
// The price rule of the stickers sold in the sticker group offer, one element of
// "offerStickerData": a currency, the sticker family it was written for, and the price by the
// player's level.
#include <cstdint>
#include <vector>

#include "cards/StickerType.h"
#include "data/JsonNode.h"
#include "shop/Currency.h"

namespace game {

class BaseOfferSticker {
public:
    BaseOfferSticker() = default;
    // Reads {"currency" (Coin when absent), "stickerType" (Common when absent), "prices" (empty
    // when absent)}.
    explicit BaseOfferSticker(const JsonNode& json);

    // The price at the player's level used as index, clamped to the first and last price;
    // std::out_of_range when the rule has no prices.
    int32_t GetPrice() const;
    int32_t GetPrice(int32_t level) const;

    game::Currency Currency = game::Currency::Coin;
    game::StickerType StickerType = game::StickerType::Common;
    std::vector<int32_t> Price;
};

}  // namespace game

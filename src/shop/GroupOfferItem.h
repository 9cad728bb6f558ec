#pragma once
// One item of a group offer: a prize (cards of one unit, or one sticker) with its price and
// currency, and whether the player bought it. The prize's index is the item's position in its
// offer.
#include <cstdint>

#include "data/JsonNode.h"
#include "data/Prize.h"
#include "engine/Json.h"
#include "shop/Currency.h"

namespace game {

class GroupOfferItem {
public:
    GroupOfferItem() = default;
    // Not bought.
    GroupOfferItem(int32_t price, game::Currency currency, game::Prize prize);
    // Reads {"Prize", "price" (0 when absent), "currency" (None when absent), "isBuy" (false when
    // absent)}; a "Prize" whose type names no prize kind reads as an empty prize (logged).
    explicit GroupOfferItem(const JsonNode& json);

    // {"Prize": the prize's request form, "price", "currency": member name, "isBuy"}.
    engine::Json ToJson() const;
    void SetIndex(int32_t index) { Prize.SetIndex(index); }
    bool IsPrize(PrizeType type) const { return Prize.Type() == type; }

    int32_t Price = 0;
    game::Currency Currency = game::Currency::None;
    game::Prize Prize;
    bool IsBuy = false;
};

}  // namespace game

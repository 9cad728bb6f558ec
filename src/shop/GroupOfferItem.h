#pragma once
// One item of a group offer: a card of a unit or a sticker, its price and currency, and whether
// it was bought.
#include <cstdint>

#include "data/Prize.h"
#include "shop/Currency.h"

namespace game {

class GroupOfferItem {
public:
    int32_t Price = 0;
    game::Currency Currency = game::Currency::None;
    // A card line naming a unit (the amount is the number of cards), or a sticker line naming a
    // sticker; its index is the item's position in its offer.
    game::Prize Prize;
    bool IsBuy = false;
};

}  // namespace game

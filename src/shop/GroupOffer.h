#pragma once
// One group offer of the day: up to three items (a sticker offer may hold an empty slot), the
// server time it ends at and the prize indexes already bought.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shop/GroupOfferItem.h"

namespace game {

class GroupOffer {
public:
    // "DailyCardGroupOffer" or "DailyStickerGroupOffer".
    std::string NameOffer;
    // Server unix seconds at which the offer ends.
    int32_t endUnixTime = 0;
    // One per item position; empty where no item was found.
    std::vector<std::optional<GroupOfferItem>> offerCollection;
    std::vector<int32_t> taked;
};

}  // namespace game

#pragma once
// One entry of the offer description table: a product and its description text.
#include <string>

#include "shop/ShopSKU.h"

namespace game {

struct OfferDetail {
    ShopSKU shopSKU = ShopSKU::None;
    std::string Description;
};

}  // namespace game

#pragma once
// The product behind a shop tile or a pack popup: its SKU and its shop entry, read from the
// remote configuration by the SKU's name.
#include "shop/ShopData.h"
#include "shop/ShopSKU.h"

namespace game {

class ShopItem {
public:
    ShopItem() = default;
    explicit ShopItem(ShopSKU sku) : SKU(sku) {}

    // Loads myData for SKU: Offer1..Offer5 from the element (number - 1, clamped) of the remote
    // list "RemoteOffer", with Sku set to the SKU name; Starter from every element of "RemoteOffer"
    // whose "sku" is "Starter" (the last one wins); any other SKU from the remote value of its
    // name. A missing or unreadable entry leaves a fresh empty entry (logged).
    void Init();

    ShopSKU SKU = ShopSKU::None;
    ShopData myData;
};

}  // namespace game

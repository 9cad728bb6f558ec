#pragma once
// The product behind a shop tile or a pack popup: its SKU and its shop entry, read from the
// remote configuration by the SKU's name.
#include <string>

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
    // Takes the other product's SKU and entry (the bundle shared).
    void Init(const ShopItem& other);

    // The purchase of the product (the detail popup's buy button): Click(SKU).
    void Click();
    // Routes by SKU: coin packs and offer packs check the gems, crystal packs the gems, legendary
    // packs the crystals; too little shows "msg_Title_NotBuy" with the currency's text and sends
    // nothing. Store products (gem packs, the starter pack) have no purchase here.
    void Click(ShopSKU sku);
    // The price suffix of the entry's currency.
    std::string GetSuffixCurrency() const;
    bool CanBuy() const { return true; }
    void ShowMsgContBuyItem() {}

    ShopSKU SKU = ShopSKU::None;
    ShopData myData;
};

}  // namespace game

#pragma once
// The shop page: the first tab of the bottom bar. It opens the page with its daily offers and
// answers the offer price search over the shop entries flagged for offers. Reached through the
// screen hub as UiCtrl::ins->shopCtrl.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "shop/Currency.h"
#include "shop/ShopData.h"
#include "shop/ShopSKU.h"

namespace game {

class OfferDailyContentController;

class ShopCtrl : public engine::Behaviour {
public:
    // Opens the page: shows it, then draws the daily offers.
    void Init();
    // Rebuilds the page's offer window (after an offer is bought or ends).
    void RefreshOffer();
    // Redraws the page's offers after a group-offer item is bought.
    void Refresh();
    // Switches the tab bar to the shop without a click, then brings the first item whose SKU name
    // starts with (or equals) `item` to the top of the page; the item is kept in snappedItem.
    void SnapToItem(const std::string& item);
    // The question about too few cards: yes closes the card detail popup and opens the shop at its
    // card offers.
    void ShowMSGNeedCard();

    // ---- Offer price search -----------------------------------------------------------------
    // Every SKU, in order, whose remote entry (the value under the SKU's name) has "forOffer"
    // true; an entry that is absent or fails to read is skipped.
    std::vector<ShopSKU> GetSkuOfferCollection() const;
    // The remote value under the SKU's name read as a shop entry; DataError when it is absent or
    // its currency names no member.
    ShopData GetShopData(ShopSKU sku) const;
    // The offer entry of that currency whose price is nearest to `price`: the search starts from
    // an empty entry (Sku "None", price 0) that an entry replaces only when strictly nearer, so
    // the earlier SKU wins ties and an entry more than twice as dear never does.
    ShopData GetAroundSKUAsPrice(Currency currency, int32_t price) const;

    engine::Ref<game::OfferDailyContentController> OfferDailyContentController;
    // The item the page was last brought to ("coin1"); empty before the first snap.
    std::string snappedItem;
};

}  // namespace game

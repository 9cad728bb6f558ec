#pragma once
// The shop page: the first tab of the bottom bar. It draws its product tiles, the daily offers,
// the group offers and the offer banners, scrolls to a product, sells the packs paid in wallet
// currencies (coin, crystal and legendary packs, the offer packs) through their server functions,
// draws the cards of a legendary pack and answers the offer price search over the shop entries
// flagged for offers. Reached through the screen hub as UiCtrl::ins->shopCtrl.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Prize.h"
#include "data/UnitData.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Http.h"
#include "engine/Object.h"
#include "shop/ChestType.h"
#include "shop/Currency.h"
#include "shop/ShopData.h"
#include "shop/ShopSKU.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine

namespace game {

class GroupOfferShopObj;
class ItemShop;
class OfferData;
class OfferDailyContentController;
class OfferWindow;
class ShopItem;

class ShopCtrl : public engine::Behaviour {
public:
    static constexpr const char* kEventShop = "Shop";
    static constexpr const char* kItemName = "Item_Name";
    static constexpr const char* kSku = "SKU";
    static constexpr const char* kAction = "Action";
    static constexpr const char* kIsNewLegendary = "IsNewLegendary";
    static constexpr const char* kIgnoreLegendKey = "IgnoreGetNewCardLegendV2";
    static constexpr const char* kFailTitle = "خطا";
    static constexpr const char* kFailText = "خرید ناموفق بود.";

    // ---- Opening and redrawing ----------------------------------------------------------------
    // Opens the page: shows it, re-reads every tile with analytics, then draws the daily offers,
    // the group offers and the offer banners.
    void Init();
    // Redraws the offer banners, the group offers and the layout (after a group offer is bought).
    void Refresh();
    // Redraws the offer banners only (when the offers change).
    void RefreshOffer();
    // Gathers the product tiles under the page (the banners aside) and re-reads each; `isActive`
    // false keeps them from sending their show events. A tile that fails is skipped.
    void InitItem(bool isActive = false);
    // Hides every group-offer slot, then gives slot i the i-th group offer.
    void InitGroupOffer();
    // Redraws the banners with the content's layout switched off, then on again.
    void InitOffer();
    // The price currency of the first tile whose product has that SKU; Gem when none has it.
    Currency GetCurrency(ShopSKU sku) const;
    // The product of the first tile with that SKU, or null.
    ShopItem* GetShopItem(ShopSKU sku) const;

    // ---- Scrolling ----------------------------------------------------------------------------
    // Switches the tab bar to the shop without a click, then scrolls to the first tile that has a
    // unit prize whose data starts with `item`, or whose Sku starts with it; kept in snappedItem.
    void SnapToItem(const std::string& item);
    void SnapItem(const std::string& item);
    // Scrolls so that `target` sits in the middle of the viewport.
    void Click_GoToOffer(engine::ui::RectTransform* target);
    // A tile's position: its parent's anchored position plus its own plus the content's.
    engine::Vector2 GetPositionItem(const std::string& sku) const;
    engine::Vector2 GetPositionItem(ShopSKU sku) const;
    // The question about too few cards: yes closes the card detail popup and scrolls to "Offer1".
    void ShowMSGNeedCard();

    // ---- Purchases ----------------------------------------------------------------------------
    // Logs "Click Buy"; nothing else.
    void Click(const ShopData& data);
    // Buys a card offer from its popup at once (its currency is a wallet currency); remembered in
    // LastTryofferData until it succeeds.
    void Click(std::shared_ptr<OfferData> offer);
    void ApplayLastTryOfferData();
    void ApplyBuyOffer(const OfferData& offer);
    // A shop tile's offer pack: its card, coin, gem and crystal lines, the card lines rolled.
    void ApplyBuyOfferV2(const ShopData& data);
    // Sends "ApplyOfferSystem" (with a hero line first appended for "Offer3").
    void ApplyOfferSystem(int32_t Price, const std::string& sku, Currency currency, std::vector<Prize> prizeCollection,
                          const std::string& nameOffer);
    void ApplyBuyCoin(const ShopData& data);
    void ApplyBuyCrystal(const ShopData& data);
    void ApplyBuyLegendary(const ShopData& data);

    // ---- Legendary draw -----------------------------------------------------------------------
    // `count` Legendary cards: a unit the player lacks first when `canNewCard` and the last draw
    // gave none, the rest to an owned Legendary unit (or a drawn one when none is owned, then one
    // card more). Saves "IsNewLegendary" at once. Empty when no Legendary unit can be drawn.
    std::vector<Prize> GetPrizeLegend(int32_t count, bool canNewCard);
    // True when "IsNewLegendary" is 0 (absent or 1: false).
    bool CanTakeNewLegendary() const;
    void SaveLegendary(bool gaveNewCard);
    // Removes the units of the remote list "IgnoreGetNewCardLegendV2" from the list; answers how
    // many were removed. Names that are no unit are skipped; without the key nothing is removed.
    static int IgnoreCard(std::vector<UnitName>& units);
    static int IgnoreCard(std::vector<UnitData>& units);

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

    // ---- Scene content ------------------------------------------------------------------------
    std::vector<engine::Ref<ItemShop>> allItems;
    engine::Ref<game::OfferWindow> offerWindow;
    engine::Ref<game::OfferDailyContentController> OfferDailyContentController;
    std::vector<engine::Ref<game::GroupOfferShopObj>> GroupOfferShopObj;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> contentPanel;
    engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;

    // The offer being bought from the offer popup; cleared after a successful purchase.
    std::shared_ptr<OfferData> LastTryofferData;
    // The item the page was last brought to ("coin1"); empty before the first snap.
    std::string snappedItem;

private:
    // The purchase event "Buy" of category Business.
    void SendBuyEvent(const std::string& sku, int32_t price, Currency currency, const std::string& category,
                      bool withMarket, const std::string& nameOffer = "") const;
    void OfferAnswer(const engine::HttpResponse& response, int32_t price, const std::string& sku, Currency currency,
                     const std::vector<Prize>& prizes, const std::string& nameOffer);
    void OpenChestAnimation(ChestType type, const std::vector<Prize>& prizes) const;
};

}  // namespace game

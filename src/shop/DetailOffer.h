#pragma once
// The product detail popup a shop tile opens for a pack: its name, its card slots (a legendary
// pack's Legendary cards with their upper bound, an offer pack's cards by rarity), the heroes of a
// hero pack, the chest picture of offer and legendary packs, the chance of a new Legendary card,
// and the price on the buy button, which buys the product.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "shell/Page.h"
#include "shop/ShopItem.h"
#include "shop/ShopSKU.h"

namespace engine::ui {
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class ItemCard;
class ItemDetailChest;
class OfferDataCTRL;

class DetailOffer : public Page {
public:
    static constexpr const char* KEY_PREFIX_NEWCARD = "احتمال کارت جدید:";

    using Page::Init;
    // Shows the popup for a copy of the product: the title "NamePack" + Sku (or the text of
    // "Not_Found_NameUnit" when that is empty), the card slots, the chest, the chance label, the
    // backgrounds and the height, and the price with its currency suffix on the buy button.
    void Init(const game::ShopItem& item);
    // Buys the product (ShopItem::Click) and hides the popup.
    void BuyClick();

    // ---- Steps ----------------------------------------------------------------------------------
    // Amount rows from the first: coins, gems, crystals, each when listed with an amount other than
    // -1 for the player's arena; the rows after them hidden.
    void ItemDetail();
    void InitItemCard();
    // Offer3 and Legendary1 hold 1 hero, Legendary2 2, Legendary3 4: shown in the first free slot.
    void SetHeroPack(const std::string& sku);
    static int32_t HeroCount(const std::string& sku);
    // The first card slot not shown; null when all are.
    ItemCard* GetEmptyItemCard() const;
    void CheckShowChest();
    void CheckItemDetail();
    void CheckItemCard();
    void CheckEnd() {
        CheckItemDetail();
        CheckItemCard();
    }
    // The percent chance of a new Legendary card in a legendary pack: 100 for a player without one;
    // else 0 when every Legendary unit (Tesla, Kurd and Pyrotechnic aside) is owned or the pack is
    // Legendary1 or Legendary2; else 50.
    int32_t CalcChanceNewCard() const;
    // The popup's height from its shown parts; logged as "Size: {0}".
    float FixedSize();
    float AdditionSize() const;

    game::ShopItem shopItem;
    engine::Ref<engine::ui::Label> textTitle;
    engine::Ref<engine::ui::Label> txtBuyButton;
    engine::Ref<engine::ui::Label> txtChanceNewCardLeegendary;
    engine::Ref<engine::GameObject> chest;
    engine::Ref<engine::ui::Image> imgChest;
    std::map<ShopSKU, engine::SpritePtr> chestCollection;
    // The amount rows (the chest popups' amount lines) and their background.
    std::vector<engine::Ref<ItemDetailChest>> itemDetail;
    engine::Ref<engine::GameObject> backItemDetail;
    std::vector<engine::Ref<ItemCard>> itemCard;
    engine::Ref<engine::GameObject> backItemCard;
    engine::Ref<engine::ui::RectTransform> Content;
    engine::Ref<engine::ui::RectTransform> Background;
    float defultSizeTextTitle = 90;
    float SizeTextTitleWithChest = 60;
    int32_t ChanceNewCard = 0;
    // The offer descriptions (held for the popup; no text of it is shown).
    OfferDataCTRL* offerDataCTRL = nullptr;
};

}  // namespace game

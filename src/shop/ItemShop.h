#pragma once
// A product tile of the shop page: the amount, price and name of one product; it also serves as
// an offer banner (the offer's price, listed value and discount) and opens the product's detail
// popup, or the offer's popup, when touched.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "shop/ShopItem.h"
#include "shop/ShopSKU.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class OfferData;

class ItemShop : public engine::Behaviour {
public:
    static constexpr const char* kPricePattern = "###,###,###";

    // Draws the tile as its product: loads the entry, writes amount, price and name; with
    // `isActive` an offer pack sends its show events. Shows the tile and forgets any offer.
    void Init(bool isActive);
    // Draws the tile as a banner of that offer while it is active, not bought and not ended;
    // hides it otherwise.
    void Init(std::shared_ptr<OfferData> offer);
    void SetBack(engine::SpritePtr sprite);
    // The touch: the offer's popup for a banner, the product's detail popup otherwise.
    void ShowDetail();

    // Count, "-CountMax" when set, coloured by the entry except for the legendary packs.
    void SetText();
    // The price with group separators (0 gives no digits) and the currency suffix.
    void SetTextPrice(const std::string& text);
    void SetTextOfferPrice();
    void SetTextOfferTotalAmount();
    void SetTextOfferDiscount();

    ShopSKU sku = ShopSKU::None;
    game::ShopItem ShopItem;
    engine::Ref<engine::ui::Label> count;
    engine::Ref<engine::ui::Label> price;
    engine::Ref<engine::ui::Label> namePack;
    engine::Ref<engine::ui::Label> offerPrice;
    engine::Ref<engine::ui::Label> offerTotalAmount;
    engine::Ref<engine::ui::Label> offerDiscount;
    engine::Ref<engine::ui::Image> back;
    // Set only while the tile is an offer banner.
    std::shared_ptr<game::OfferData> OfferData;
};

}  // namespace game

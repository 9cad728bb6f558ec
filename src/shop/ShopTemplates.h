#pragma once
// The shop's screens, declared as data and registered by name: the shop page with its product
// tiles, the offer banner, the pack content tile, the product detail popup, and the daily card
// offer row with its tile. Their object templates are made from those declarations.
#include "engine/Prefab.h"
#include "shop/ShopSKU.h"

namespace engine {
class GameObject;
}

namespace game {

class ShopTemplates {
public:
    static constexpr const char* kOfferDailyContent = "OfferDailyContent";
    static constexpr const char* kOfferDailyRow = "OfferDailyRow";
    static constexpr const char* kShopPage = "ShopCtrl";
    static constexpr const char* kOfferBanner = "ItemShopBanner";
    static constexpr const char* kPackItem = "NodeItemShop";
    static constexpr const char* kDetailOffer = "DetailOffer";

    // "OfferDailyContent": one daily offer tile: the unit card with its count ("ItemPrize"),
    // the price ("txtPrice") and the bought tick ("Tick", hidden); a tap reaches Click_ShowPopUp.
    static engine::Prefab OfferDailyContent();
    // "OfferDailyRow": the shop's daily offer row: a title, the countdown ("Clock/txtTime") and the
    // tile strip ("pivotOffer") that its OfferDailyContentController fills with six tiles.
    static engine::Prefab OfferDailyRow();
    // "ItemShopBanner": a shop tile drawn as an offer banner (price, listed value, discount).
    static engine::Prefab OfferBanner();
    // "NodeItemShop": one item of a pack: an amount, a rarity card or a unit card.
    static engine::Prefab PackItem();
    // Fills a tile's fields from its parts ("count", "price", "namePack", "offerPrice",
    // "offerTotalAmount", "offerDiscount", "Icon") and wires its touch; `sku` is the tile's product.
    static void WireTile(engine::GameObject& tile, ShopSKU sku);
    // Registers both declarations and their object templates (an earlier one is replaced).
    static void Register();
};

}  // namespace game

/*
 * Fills one purchase record from JSON and then works out its currency, which is taken from the
 * product identifier and not from the record. Both readers must set Sku before they call
 * SetCurrency, since that is all it looks at.
 */
#include "shop/IAPData.h"

#include "backend/ProfileJson.h"
#include "data/EnumText.h"
#include "shell/UiCtrl.h"
#include "shop/ShopCtrl.h"
#include "shop/ShopSKU.h"

namespace game {

IAPData::IAPData(const JsonNode& json)
    : Sku(ProfileJson::Text(json["Sku"])),
      Name(ProfileJson::Text(json["nameOffer"])),
      Count(ProfileJson::Int(json["count"], 0)),
      Price(ProfileJson::Int(json["price"], 0)),
      Time(ProfileJson::Int(json["time"], 0)),
      Token(ProfileJson::Text(json["token"])) {
    SetCurrency();
}

void IAPData::init_with_json(const JsonNode& json) {
    Sku = ProfileJson::Text(json["Sku"]);
    Name = ProfileJson::Text(json["name"]);
    Count = ProfileJson::Int(json["count"], 0);
    Price = ProfileJson::Int(json["price"], 0);
    Time = ProfileJson::Int(json["time"], 0);
    Token = ProfileJson::Text(json["token"]);
    SetCurrency();
}

void IAPData::SetCurrency() {
    ShopCtrl* shop = UiCtrl::ins ? UiCtrl::ins->shopCtrl.get() : nullptr;
    if (shop) shop->InitItem(false);
    // A substring test that comes before the parse: "PackOffer2" would be Rial whether or not
    // ShopSKU has such a member, and the shop's tiles are not consulted.
    if (Sku.find("PackOffer") != std::string::npos) {
        Currency = game::Currency::Rial;
        return;
    }
    const std::optional<ShopSKU> sku = EnumText::TryParse<ShopSKU>(Sku);
    if (!sku) {
        Currency = game::Currency::Gem;
        return;
    }
    Currency = shop ? shop->GetCurrency(*sku) : game::Currency::Gem;
}

}  // namespace game

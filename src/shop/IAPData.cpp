#include "shop/IAPData.h"

#include "backend/ProfileJson.h"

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

void IAPData::SetCurrency() {
    if (Sku.find("PackOffer") != std::string::npos) {
        Currency = game::Currency::Rial;
        return;
    }
    // A shop product takes its tile's currency; no tile (no shop page yet) gives Gem, as does an
    // identifier that names no product.
    Currency = game::Currency::Gem;
}

}  // namespace game

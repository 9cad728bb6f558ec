/*
 * Builds a sticker price rule from JSON and picks a price by the player's own level or by a given
 * one.
 */
#include "shop/BaseOfferSticker.h"

#include "data/ExtensionMethods.h"
#include "shell/Authorization.h"

namespace game {

BaseOfferSticker::BaseOfferSticker(const JsonNode& json) {
    if (JsonNode currency = json["currency"]; !currency.IsNull())
        Currency = ExtensionMethods::ToEnum(currency.Text(), game::Currency::Coin, true);
    if (JsonNode type = json["stickerType"]; !type.IsNull())
        StickerType = ExtensionMethods::ToEnum(type.Text(), game::StickerType::Common, true);
    Price = ExtensionMethods::GetJsonValue(json["prices"], std::vector<int32_t>{});
}

int32_t BaseOfferSticker::GetPrice() const {
    // Without an account object the level counts as 0, the first price. The level is not shifted,
    // so level 1 picks the second.
    return GetPrice(Authorization::Instance ? Authorization::Instance->user.userLevel : 0);
}

int32_t BaseOfferSticker::GetPrice(int32_t level) const { return ExtensionMethods::Pick(Price, level); }

}  // namespace game

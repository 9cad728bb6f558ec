/*
 * Parses one price rule and looks up its two lists by level.
 */
#include "shop/BaseOfferDaily.h"

#include "data/ExtensionMethods.h"

namespace game {

BaseOfferDaily::BaseOfferDaily(const JsonNode& json) {
    JsonNode currency = json["currency"];
    if (!currency.IsNull()) Currency = ExtensionMethods::ToEnum(currency.Text(), game::Currency::Coin, true);
    CountCollection = ExtensionMethods::GetJsonValue(json["count"], std::vector<int32_t>{});
    PriceCollection = ExtensionMethods::GetJsonValue(json["price"], std::vector<int32_t>{});
}

// Each list is clamped by its own length: with three counts and two prices, level 2 pairs the
// third count with the second price.
int32_t BaseOfferDaily::GetCount(int32_t level) const { return ExtensionMethods::Pick(CountCollection, level); }

int32_t BaseOfferDaily::GetPrice(int32_t level) const { return ExtensionMethods::Pick(PriceCollection, level); }

}  // namespace game

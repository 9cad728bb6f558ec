/*
 * Builds an item from a price, currency and prize or from stored JSON, and writes the stored form
 * back. The currency travels as its enum member name, not as a number.
 */
#include "shop/GroupOfferItem.h"

#include <exception>

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {

GroupOfferItem::GroupOfferItem(int32_t price, game::Currency currency, game::Prize prize)
    : Price(price), Currency(currency), Prize(std::move(prize)) {}

GroupOfferItem::GroupOfferItem(const JsonNode& json) {
    if (JsonNode currency = json["currency"]; !currency.IsNull())
        Currency = ExtensionMethods::ToEnum(currency.Text(), game::Currency::None, true);
    // The prize constructor can throw on stored data. Catching it here leaves the default prize in
    // place and still lets the price and bought flag be read, so one bad prize does not abort the
    // whole offer.
    try {
        Prize = game::Prize(json["Prize"]);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("GroupOfferItem: the stored prize is unreadable: ") + e.what());
    }
    Price = ExtensionMethods::GetJsonValue(json["price"], 0);
    IsBuy = ExtensionMethods::GetJsonValue(json["isBuy"], false);
}

engine::Json GroupOfferItem::ToJson() const {
    engine::Json json = engine::Json::MakeObject();
    json.Set("Prize", Prize.ToJson());
    json.Set("price", Price);
    json.Set("currency", EnumText::Name(Currency));
    json.Set("isBuy", IsBuy);
    return json;
}

}  // namespace game

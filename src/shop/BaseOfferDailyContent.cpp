/*
 * Converts one offer to and from JSON. Deserialize writes and Serialize reads, whatever their
 * names suggest, and ToJson writes a second form with typed values. All three use the same five
 * keys, so a key must be changed in all of them together.
 */
#include "shop/BaseOfferDailyContent.h"

#include <string>

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"

namespace game {

engine::Json BaseOfferDailyContent::Deserialize() const {
    engine::Json o = engine::Json::MakeObject();
    o.Set("Count", engine::Json(std::to_string(Count)));
    o.Set("Price", engine::Json(std::to_string(Price)));
    o.Set("Currency", engine::Json(EnumText::Name(Currency)));
    o.Set("Unit", engine::Json(EnumText::Name(Unit)));
    o.Set("IsBuy", engine::Json(std::string(IsBuy ? "True" : "False")));
    return o;
}

void BaseOfferDailyContent::Serialize(const JsonNode& _js) {
    Count = ExtensionMethods::GetJsonValue(_js["Count"], 0);
    Price = ExtensionMethods::GetJsonValue(_js["Price"], 0);
    // An unreadable currency becomes None, not the Rial of a default-built offer.
    Currency = ExtensionMethods::ToEnum(_js["Currency"].Text(), game::Currency::None, true);
    Unit = ExtensionMethods::ToEnum(_js["Unit"].Text(), UnitName::None, true);
    IsBuy = ExtensionMethods::GetJsonValue(_js["IsBuy"], false);
}

engine::Json BaseOfferDailyContent::ToJson() const {
    engine::Json o = engine::Json::MakeObject();
    o.Set("Count", Count);
    o.Set("Price", Price);
    // Enumerations are stored by number, so renumbering their members would change the meaning of
    // saved entries.
    o.Set("Currency", static_cast<int32_t>(Currency));
    o.Set("Unit", static_cast<int32_t>(Unit));
    o.Set("IsBuy", IsBuy);
    return o;
}

}  // namespace game

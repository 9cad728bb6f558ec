/*
 * Fills a shop entry from one remote JSON value, then colours it by its identifier, so Sku has to
 * be read before SetColor runs.
 */
#include "shop/ShopData.h"

#include <string_view>

#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"

namespace game {

namespace {

// substr stops at the end of the text, so a text shorter than the prefix just compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

void ShopData::InitWithJson(const JsonNode& json) {
    if (json.IsNull()) throw DataError("ShopData: no shop entry");
    Sku = ExtensionMethods::GetJsonValue(json["sku"], std::string());
    IsOffer = ExtensionMethods::GetJsonValue(json["forOffer"], false);
    JsonNode cur = json["currency"];
    // Only a missing currency becomes Rial; an unknown name throws.
    currency = cur.IsNull() ? Currency::Rial : EnumText::Parse<Currency>(cur.Text());
    Count = ExtensionMethods::GetJsonValue(json["count"], 0);
    CountMax = ExtensionMethods::GetJsonValue(json["countMax"], 0);
    Price = ExtensionMethods::GetJsonValue(json["price"], 0);
    Extradata = std::make_shared<Exterdata>(json["Extradata"]);
    SetColor();
}

void ShopData::SetColor() {
    // Scales byte values to the 0 to 1 range of the colour channels: 201 becomes about 0.79.
    constexpr float k = 1.0f / 255.0f;
    if (StartsWith(Sku, "gem"))
        Color = {201 * k, 20 * k, 40 * k, 1};
    else if (StartsWith(Sku, "coin") || StartsWith(Sku, "Legendary"))
        Color = {200 * k, 75 * k, 0, 1};
    else if (StartsWith(Sku, "Crystal"))
        Color = {240 * k, 67 * k, 248 * k, 1};
    else
        Color = {1, 1, 1, 1};
}

}  // namespace game

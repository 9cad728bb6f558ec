/*
 * Turns the offer description JSON into OfferDetail entries, logging what it can't read instead of
 * throwing. The caller gets a usable object in each of these cases, with Data empty or cut short.
 */
#include "shop/NodeOfferData.h"

#include <optional>
#include <string>

#include "data/EnumText.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

NodeOfferData NodeOfferData::Parse(std::string_view json) {
    NodeOfferData out;
    std::string error;
    const std::optional<engine::Json> parsed = engine::Json::Parse(json, &error);
    if (!parsed) {
        engine::Log::Error("NodeOfferData: unreadable offer descriptions: " + error);
        return out;
    }
    const engine::Json& doc = *parsed;
    if (!doc.IsArray()) {
        engine::Log::Error("NodeOfferData: the offer descriptions are no list");
        return out;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        const engine::Json& entry = doc[i];
        OfferDetail detail;
        if (entry.contains("shopSKU")) {
            const std::optional<ShopSKU> sku = EnumText::TryParse<ShopSKU>(entry["shopSKU"].Text());
            if (!sku) {
                engine::Log::Error("NodeOfferData: \"" + entry["shopSKU"].Text() + "\" names no product; the list stops there");
                // Leaves before push_back, so the entry with the unknown name is not added while
                // those before it stay: if the second of three entries is bad, Data holds one.
                break;
            }
            detail.shopSKU = *sku;
        }
        // Fields that are absent keep the defaults of a fresh OfferDetail.
        if (entry.contains("Description")) detail.Description = entry["Description"].Text();
        out.Data.push_back(std::move(detail));
    }
    return out;
}

}  // namespace game

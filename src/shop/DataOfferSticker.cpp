/*
 * Rebuilds the sticker rules from a JSON array, keeping the array's order. The old rules are
 * cleared first, so unusable input leaves an empty list, not stale prices.
 */
#include "shop/DataOfferSticker.h"

#include "engine/Log.h"

namespace game {

void DataOfferSticker::SetData(const JsonNode& json) {
    data.clear();
    if (!json.IsArray()) {
        // A missing or null value gives no warning.
        if (json.Exists() && !json.IsNull())
            engine::Log::Warning("DataOfferSticker: \"offerStickerData\" is not a list; no sticker prices");
        return;
    }
    for (size_t i = 0; i < json.Count(); ++i) {
        JsonNode element = json[i];
        if (!element.IsObject()) {
            engine::Log::Warning("DataOfferSticker: element " + std::to_string(i) + " of \"offerStickerData\" is skipped");
            continue;
        }
        data.emplace_back(element);
    }
}

}  // namespace game

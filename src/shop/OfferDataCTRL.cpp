/*
 * Loads the offer description table when its scene object wakes and answers lookups by product
 * from it through the shared Instance.
 */
#include "shop/OfferDataCTRL.h"

#include <optional>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace game {

OfferDataCTRL* OfferDataCTRL::Instance = nullptr;

void OfferDataCTRL::Awake() {
    Instance = this;
    Load();
}

void OfferDataCTRL::OnDestroy() {
    // Another instance may have taken over since Awake, and its pointer must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void OfferDataCTRL::Load() {
    std::string error;
    const std::optional<std::string> text = engine::Assets::LoadText(source, &error);
    if (!text) {
        engine::Log::Error("OfferDataCTRL: " + error);
        OfferData = {};
        return;
    }
    OfferData = NodeOfferData::Parse(*text);
}

std::string OfferDataCTRL::GetDescriptionOffer(ShopSKU sku) const {
    for (const OfferDetail& detail : OfferData.Data)
        if (detail.shopSKU == sku) return detail.Description;
    return {};
}

}  // namespace game

#pragma once
// The offer description table of the scene (OfferDataCTRL::Instance), read from its data asset
// when the scene starts.
#include <string>

#include "engine/Behaviour.h"
#include "shop/NodeOfferData.h"
#include "shop/ShopSKU.h"

namespace game {

class OfferDataCTRL : public engine::Behaviour {
public:
    static constexpr const char* kAsset = "data/OfferDescription.json";
    static OfferDataCTRL* Instance;

    void Awake() override;
    void OnDestroy() override;
    // Reads `source` (the shipped asset when unset); an unreadable asset gives an empty table.
    void Load();
    // The description of the first entry of that product; empty when none has it.
    std::string GetDescriptionOffer(ShopSKU sku) const;

    // The asset's name.
    std::string source = kAsset;
    NodeOfferData OfferData;
};

}  // namespace game

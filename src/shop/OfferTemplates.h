#pragma once
// The offer popups, declared as data and registered by name: the starter pack popup, the card
// offer popup (both drawn by PackOfferController) and the unit hint.
namespace game {

class OfferTemplates {
public:
    static constexpr const char* kOfferDaryad = "OfferDaryad";
    static constexpr const char* kOfferStarter = "OfferStarter";
    static constexpr const char* kInfoOffer = "InfoOffer";
    // The hint animator's asset: the trigger "Again" plays a short pulse.
    static constexpr const char* kInfoHintAsset = "data/OfferInfoHint.json";

    // Registers the three declarations (an earlier one is replaced).
    static void Register();
};

}  // namespace game

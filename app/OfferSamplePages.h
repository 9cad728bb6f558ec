#pragma once
// Pages of the widget sample for the offer popups over the main menu: "offer-starter" (the
// starter pack), "offer-popup" (a card offer with its art, discount, countdown and rows) and
// "offer-unit-hint" (the unit hint opened from it).
namespace engine {
class Scene;
}

namespace game {

class OfferSamplePages {
public:
    static void BuildStarter(engine::Scene& scene);
    static void BuildOffer(engine::Scene& scene);
    static void BuildUnitHint(engine::Scene& scene);
};

}  // namespace game

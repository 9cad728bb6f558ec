#pragma once
// Pages of the widget sample for the prize views and reward screens, over the shipped unit table
// and designer data: "chest-opening" (before the first tap), "chest-opening-reveal" (the light
// on its way), "chest-opening-prize" (a prize shown), "prize-summary" (coins, gems, crystals, a
// card of a unit not owned, a sticker, a hero) and "prize-tiles" (generic tiles of every kind,
// reward icons and card-style tiles with large amounts and an upper bound).
namespace engine {
class Scene;
}

namespace game {

class PrizeSamplePages {
public:
    static void BuildOpening(engine::Scene& scene);
    static void BuildOpeningReveal(engine::Scene& scene);
    static void BuildOpeningPrize(engine::Scene& scene);
    static void BuildSummary(engine::Scene& scene);
    static void BuildTiles(engine::Scene& scene);
};

}  // namespace game

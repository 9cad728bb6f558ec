#pragma once
// Pages of the widget sample for the shop, over the shipped configuration: "shop-packs" (the
// legendary packs, one with a range, and the crystal packs), "shop-coins" (coin and gem packs),
// "shop-not-enough" (a coin pack too dear for the wallet), "shop-failed" (a purchase the server
// did not accept) and "shop-pack-rows" (pack content tiles: an amount, a rarity card, a unit
// card after its flip), and the detail popups "shop-detail-coin", "shop-detail-gem",
// "shop-detail-crystal", "shop-detail-offer3" and "shop-detail-legendary1" .. "-legendary3".
namespace engine {
class Scene;
}

namespace game {

class ShopSamplePages {
public:
    static void BuildPacks(engine::Scene& scene);
    static void BuildCoins(engine::Scene& scene);
    static void BuildNotEnough(engine::Scene& scene);
    static void BuildFailed(engine::Scene& scene);
    static void BuildPackRows(engine::Scene& scene);
    static void BuildDetailCoin(engine::Scene& scene);
    static void BuildDetailOffer3(engine::Scene& scene);
    static void BuildDetailLegendary3(engine::Scene& scene);
    static void BuildDetailGem(engine::Scene& scene);
    static void BuildDetailCrystal(engine::Scene& scene);
    static void BuildDetailLegendary1(engine::Scene& scene);
    static void BuildDetailLegendary2(engine::Scene& scene);
};

}  // namespace game

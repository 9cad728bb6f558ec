#pragma once
// Pages of the widget sample for the faction booster, over the shipped configuration and designer
// data, the server clock a day and a half before the booster's end: "booster-preview" (the
// running booster on the cards page), "booster-preview-locked" (a player below the unlocking
// arena) and "booster-window" (the window with its strip scrolling to the boosted faction).
namespace engine {
class Scene;
}

namespace game {

class BoosterSamplePages {
public:
    static void BuildPreview(engine::Scene& scene);
    static void BuildPreviewLocked(engine::Scene& scene);
    static void BuildWindow(engine::Scene& scene);
};

}  // namespace game

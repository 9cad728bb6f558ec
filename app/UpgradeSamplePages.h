#pragma once
// Pages of the widget sample for a card level-up, over the shipped unit table and configuration:
// "card-upgrade-counter" (the counter running), "card-upgrade-rows" (the rows popping in),
// "card-upgrade-ended" (after a tap), "card-upgrade-critical-panel" (the critical-damage panel
// open), "level-up-notice", "description-unit" (archer with its entry) and "description-hero"
// (a hero without an entry: the placeholder).
namespace engine {
class Scene;
}

namespace game {

class UpgradeSamplePages {
public:
    static void BuildCounter(engine::Scene& scene);
    static void BuildRows(engine::Scene& scene);
    static void BuildEnded(engine::Scene& scene);
    static void BuildCriticalPanel(engine::Scene& scene);
    static void BuildNotice(engine::Scene& scene);
    static void BuildDescriptionUnit(engine::Scene& scene);
    static void BuildDescriptionHero(engine::Scene& scene);
};

}  // namespace game

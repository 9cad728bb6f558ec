#pragma once
// Pages of the cards page over the shipped configuration, in the menu: "cards-page" (every
// unit), "cards-page-grouping" (one grouping with a not-owned section), "cards-page-overlay" (a
// card tapped), "cards-page-deck-change" (a unit waiting for a deck slot), "deck-strip-menu" (the
// main menu's strip), "deck-strip-other" (another player's deck in the profile popup), the heroes
// tab with its overlay and the rarity showcase.
namespace engine {
class Scene;
}

namespace game {

class CardPageSamplePages {
public:
    static void BuildAll(engine::Scene& scene);
    static void BuildGrouping(engine::Scene& scene);
    static void BuildOverlay(engine::Scene& scene);
    static void BuildDeckChange(engine::Scene& scene);
    // The heroes tab (unlocked, locked with progress, the selected hero) and its hero overlay.
    static void BuildHeroesTab(engine::Scene& scene);
    static void BuildHeroOverlay(engine::Scene& scene);
    // The rarity showcase for the common cards and for the heroes.
    static void BuildShowcaseRarity(engine::Scene& scene);
    static void BuildShowcaseHeroes(engine::Scene& scene);
    static void BuildMenuStrip(engine::Scene& scene);
    static void BuildOtherStrip(engine::Scene& scene);
};

}  // namespace game

#pragma once
// Pages of the widget sample for the unit card, over the shipped unit table and configuration:
// "unit-cards" (owned with its count and moving arrow, a Legendary short of coins, not owned, at
// its maximum, another side's card and a hero on a card) and "unit-cards-selected" (the selected
// look with the upgrade group, with the info group, and for a unit already in the deck).
namespace engine {
class Scene;
}

namespace game {

class CardSamplePages {
public:
    static void BuildCards(engine::Scene& scene);
    static void BuildSelected(engine::Scene& scene);
};

}  // namespace game

#pragma once
// Pages of the widget sample for the unit card, over the shipped unit table and configuration:
// "unit-cards" (owned with its count and moving arrow, a Legendary short of coins, not owned, at
// its maximum, another side's card and a hero on a card) and "unit-cards-selected" (the selected
// look with the upgrade group, with the info group, and for a unit already in the deck). The
// "card-detail-*" pages open the card detail popup on one situation each.
namespace engine {
class Scene;
}

namespace game {

class CardSamplePages {
public:
    static void BuildCards(engine::Scene& scene);
    static void BuildSelected(engine::Scene& scene);

    // The detail popup: an own common card (affordable, short of coins, short of cards), a
    // Legendary card with its crystal bar, a card at its maximum, another player's Legendary card
    // with the buy button, a merge and a mana preview, the Trapper's table and a hero card.
    static void BuildDetailOwn(engine::Scene& scene);
    static void BuildDetailShortCoins(engine::Scene& scene);
    static void BuildDetailShortCards(engine::Scene& scene);
    static void BuildDetailLegendary(engine::Scene& scene);
    static void BuildDetailMax(engine::Scene& scene);
    static void BuildDetailOtherLegendary(engine::Scene& scene);
    static void BuildDetailMerge(engine::Scene& scene);
    static void BuildDetailMana(engine::Scene& scene);
    static void BuildDetailTrapper(engine::Scene& scene);
    static void BuildDetailHero(engine::Scene& scene);
};

}  // namespace game

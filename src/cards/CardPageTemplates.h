#pragma once
// The cards page declared as data: the deck strip over the hero's picture with its deck tabs and
// morale, the critical-damage row, the title row, the tab bar (unit cards, heroes, stickers), the
// unit-cards tab with its grouping strip and pooled grid, the two selection overlays and the
// deck-change panel. The grid's row and the not-owned title are templates of their own.
#include "engine/Prefab.h"

namespace game {

class CardPageTemplates {
public:
    static constexpr const char* kCardPage = "CardCtrl";
    static constexpr const char* kCardRow = "UnitCardRowOfFour";
    static constexpr const char* kHeroCard = "HeroUnitCard";
    static constexpr int kDeckSlots = 5;
    static constexpr int kDecks = 3;

    // Registers the page and its row (an earlier one of the same name is replaced).
    static void Register();
    // The hero card of the heroes tab and of the page's hero overlay, as a template to copy.
    static engine::Prefab HeroCard();
    // The grid's row of up to four cards, as a template to copy.
    static engine::Prefab CardRow();
};

}  // namespace game

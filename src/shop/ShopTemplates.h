#pragma once
// The shop's offer rows, declared as screens and registered by name: the daily card offer row and
// its tile. Their object templates are made from those declarations.
#include "engine/Prefab.h"

namespace game {

class ShopTemplates {
public:
    static constexpr const char* kOfferDailyContent = "OfferDailyContent";
    static constexpr const char* kOfferDailyRow = "OfferDailyRow";

    // "OfferDailyContent": one daily offer tile: the unit card with its count ("ItemPrize"),
    // the price ("txtPrice") and the bought tick ("Tick", hidden); a tap reaches Click_ShowPopUp.
    static engine::Prefab OfferDailyContent();
    // "OfferDailyRow": the shop's daily offer row: a title, the countdown ("Clock/txtTime") and the
    // tile strip ("pivotOffer") that its OfferDailyContentController fills with six tiles.
    static engine::Prefab OfferDailyRow();
    // Registers both declarations and their object templates (an earlier one is replaced).
    static void Register();
};

}  // namespace game

#pragma once
// The object templates of the shop's offer rows, built from data and registered by name: the
// daily card offer row and its tile.
#include "engine/Prefab.h"

namespace game {

class ShopTemplates {
public:
    // "OfferDailyContent": one daily offer tile: the unit card with its count ("ItemPrize"),
    // the price ("txtPrice") and the bought tick ("Tick", hidden); a tap reaches Click_ShowPopUp.
    static engine::Prefab OfferDailyContent();
    // "OfferDailyRow": the shop's daily offer row: a title, the countdown ("Clock/txtTime") and the
    // tile strip ("pivotOffer") that its OfferDailyContentController fills with six tiles.
    static engine::Prefab OfferDailyRow();
    // Registers every template above under its name (an earlier one is replaced).
    static void Register();
};

}  // namespace game

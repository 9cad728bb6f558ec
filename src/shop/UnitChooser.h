#pragma once
// The card generator of the prize roll: deals the cards of one rarity line over a few units of
// that rarity, the player's own ones first.
#include <cstdint>
#include <vector>

#include "data/Prize.h"
#include "data/Rarity.h"
#include "data/UnitName.h"
#include "shop/ChestType.h"

namespace game {

class UnitChooser {
public:
    // `units` are the candidates (the player's owned units of the rarity); a unit named twice
    // counts once.
    UnitChooser(std::vector<UnitName> _units, Rarity _rarity, ChestType _chestType);

    // Card lines for `count` cards. An offer chest (OfferGold, OfferCrystal) for a player without
    // a unit of the rarity gives all of them to one unit drawn from the road's upcoming units
    // (UpcomingUnits); without an upcoming unit the rule does not apply. Otherwise the variety is
    // 1 or 2 units for up to 4 cards, 2 or 3 for 5 to 9, 2 to 4 from 10 on, never more than the
    // player owns of the rarity; without any owned, the road's unlocked units of the rarity are the
    // candidates (Stasis for Legendary when there is none) and the variety is at most their number.
    // The candidates are shuffled, the first `variety` chosen, and each card goes to one of them.
    // One line per chosen unit that got a card, in the chosen order, indexed from 0. No candidate at
    // all gives no line and an error.
    std::vector<Prize> GetPrizes(int32_t count);

    // The units of the rarity that the arenas after the player's current one unlock, up to three
    // arenas ahead, in road order (a unit two arenas list is there twice). Read from the trophy
    // road's arena blocks, which it builds first, and the current arena of the menu's trophy bar.
    std::vector<UnitName> UpcomingUnits() const;

    std::vector<UnitName> units;
    Rarity rarity;
    // The chest the roll is for; only OfferGold and OfferCrystal change the rules.
    ChestType chestType;
    // How many different units receive cards.
    int32_t autoVariety = 0;
};

}  // namespace game

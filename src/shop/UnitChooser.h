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

    // Card lines for `count` cards: 1 or 2 units for up to 4 cards, 2 or 3 for 5 to 9, 2 to 4 from
    // 10 on, never more than the player owns of the rarity; without any owned, the road's unlocked
    // units of the rarity are the candidates (Stasis for Legendary when there is none). One line
    // per chosen unit that got a card, in the chosen order, indexed from 0. No candidate at all
    // gives no line and an error.
    std::vector<Prize> GetPrizes(int32_t count);

    std::vector<UnitName> units;
    Rarity rarity;
    // The chest the roll is for; the offer chests' rule for a player without a unit of the rarity
    // (a unit still to come on the road) is applied by the offers' own roll, not here.
    ChestType chestType;
    // How many different units receive cards.
    int32_t autoVariety = 0;
};

}  // namespace game

#pragma once
// One unit card the player (or another player) owns: the kind, its card level on the common scale
// of the unit table and its spare cards. In JSON the level counts from 1 for the kind's first
// level row; reading shifts it once onto the table's card levels (SetFixedLvl).
#include <cstdint>

#include "data/JsonNode.h"
#include "data/UnitName.h"
#include "engine/Json.h"

namespace game {

class myUnit {
public:
    myUnit() = default;
    // Another player's unit from a server answer: the level counts from 1 for the unit's first level
    // row and is shifted to the common card-level scale (when the unit table is loaded).
    myUnit(UnitName unit, int32_t level, int32_t cards = 0) : _unit(unit), lvl(level), card(cards) { SetFixedLvl(); }
    // A unit just won: the given spare cards at the card level of the kind's first level row.
    myUnit(int32_t cards, UnitName unit);
    // Reads {"unit", "lvl" (default 1), "card" (default 0)} and shifts the level. A name that is no
    // unit, or a unit missing from the unit table, keeps what was read (unit None, level 0 and
    // cards 0 for a bad name), stays unshifted and logs "Error Unit: " with the element's JSON.
    explicit myUnit(const JsonNode& json);

    // Once per record: when the kind's first level row has card level L0 other than 1, the level
    // becomes level + L0 - 1. Returns false (nothing changed) when the kind is not in the table.
    bool SetFixedLvl();

    // {"unit", "lvl", "card"} with the level as stored in memory.
    engine::Json ToJson() const;

    UnitName _unit = UnitName::None;
    int32_t lvl = 1;       // card level
    int32_t card = 0;      // spare cards towards the next level
    bool IsFixed = false;  // the stored level has been shifted onto the table's scale
};

}  // namespace game

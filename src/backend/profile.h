#pragma once
// The player's profile: the in-memory copy of the server account. Holds the owned unit cards and
// the arena record, and answers the player's card level of a unit kind.
#include <cstdint>
#include <vector>

#include "backend/ArenaProfile.h"
#include "backend/myUnit.h"
#include "data/UnitName.h"

namespace game {

class profile {
public:
    // The card level of the first owned card of the kind; for a kind not owned, the card level of
    // the kind's first level entry in the unit table (1 when the table has no such entry).
    int32_t GetUnitLvl(UnitName kind) const;
    // The position of the owned card's level in the kind's level list; 0 when not owned.
    int32_t GetUnitIndexLvl(UnitName kind) const;

    std::vector<myUnit> myUnits;
    ArenaProfile Arena;

private:
    const myUnit* FindUnit(UnitName kind) const;
};

}  // namespace game

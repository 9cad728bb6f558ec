#pragma once
// The arena road from the remote configuration ("arenaV3"): the arenas in ascending cups, and the
// queries of where the player stands on it by their best trophy count.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "data/Rarity.h"
#include "data/UnitName.h"
#include "progression/ArenaStepData.h"

namespace game {

class ArenaData {
public:
    ArenaData() = default;
    // Reads the arenas of "arenaSteps" in JSON order; a missing key gives no arenas.
    explicit ArenaData(const JsonNode& js);

    // The current arena number from 1: walking from the last arena back, the Index of the first
    // whose NeedCup is at most the player's best cups; 1 when none qualifies.
    int32_t GetIndexArena() const;
    // True exactly when the player's best cups equal the NeedCup of the last arena.
    bool IsEndArena() const;
    // The units of that rarity that the road has unlocked up to the current arena (arenas in table
    // order up to the first whose Index is above GetIndexArena) and that the player does not own,
    // in road order; a unit that two arenas list is there twice. A unit the unit table does not
    // know has rarity None.
    std::vector<UnitName> GetUnitLockCollection(Rarity _rarity) const;

    std::vector<ArenaStepData> ArenaStepCollection;

private:
    // The player's best trophy count (MaxCup of the profile's arena record); 0 before login.
    static int32_t MaxCup();
};

}  // namespace game

#pragma once
// The arena road from the remote configuration ("arenaV3"): the arenas in ascending cups with their
// reward steps, the league steps laid beside the reward steps, and the queries of where the player
// stands on it by their best trophy count.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "data/Rarity.h"
#include "data/UnitName.h"
#include "progression/ArenaStepData.h"
#include "progression/NodeArenaLeagueStep.h"
#include "progression/UnlockFeature.h"

namespace game {

class ArenaData {
public:
    ArenaData() = default;
    // Reads the arenas of "arenaSteps" and the league steps of "leagueSteps", each in JSON order; a
    // missing key gives an empty list.
    explicit ArenaData(const JsonNode& js);

    // The current arena number from 1: walking from the last arena back, the Index of the first
    // whose NeedCup is at most the player's best cups; 1 when none qualifies.
    int32_t GetIndexArena() const;
    // The arena numbered GetIndexArena(); the last arena when none has that number (an empty
    // arena on an empty road).
    const ArenaStepData& GetCurrentArena() const;
    // True exactly when the player's best cups equal the NeedCup of the last arena.
    bool IsEndArena() const;
    // The units of that rarity that the road has unlocked up to the current arena (arenas in table
    // order up to the first whose Index is above GetIndexArena) and that the player does not own,
    // in road order; a unit that two arenas list is there twice. A unit the unit table does not
    // know has rarity None.
    std::vector<UnitName> GetUnitLockCollection(Rarity _rarity) const;
    // True when an arena up to the current one (table order, up to the first whose Index is above
    // GetIndexArena) unlocks the feature.
    bool IsUnLockFeature(UnlockFeature _unlockFeature) const;
    // The Index of the first arena of the whole road that unlocks the feature; the last arena's
    // Index when none does (1 on an empty road).
    int32_t GetIndexUnLockFeature(UnlockFeature _unlockFeature) const;

    std::vector<ArenaStepData> ArenaStepCollection;
    // The k-th league step is laid beside the k-th reward step of the whole road.
    std::vector<game::NodeArenaLeagueStep> NodeArenaLeagueStep;

private:
    // The player's best trophy count (MaxCup of the profile's arena record); 0 before login.
    static int32_t MaxCup();
};

}  // namespace game

#pragma once
// One league step of the arena road: the second track beside the reward steps, reached with the
// league-step counter of the player's arena record.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"

namespace game {

class NodeArenaLeagueStep {
public:
    NodeArenaLeagueStep() = default;
    // Reads "index" (0), "canSave" (false) and the prize lines of "prizes" in order (none when
    // missing; a line that cannot be read is left out with an error line).
    explicit NodeArenaLeagueStep(const JsonNode& js);

    int32_t Index = 0;
    bool CanSave = false;  // read, not used
    std::vector<Prize> PrizeCollection;
};

}  // namespace game

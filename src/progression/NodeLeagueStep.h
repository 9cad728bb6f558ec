#pragma once
// One step of the season league table ("leagueV2" "steps"): its index over the whole table, the
// league it belongs to and its prize lines.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"

namespace game {

class NodeLeagueStep {
public:
    NodeLeagueStep() = default;
    // Reads "index" (0), "league" (0), "canSave" (false) and the lines of "prizes" (none when
    // missing; a line that cannot be read is left out with an error line).
    explicit NodeLeagueStep(const JsonNode& js);

    int32_t Index = 0;
    int32_t League = 0;    // the Index of the league the step belongs to
    bool CanSave = false;  // drawn on a gold background
    std::vector<Prize> PrizeCollection;
};

}  // namespace game

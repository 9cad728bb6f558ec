#pragma once
// One league of the season league table ("leagueV2" "league"): its number and its entry prize,
// which the claimed-prize ledger records as step 0 of the league.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"

namespace game {

class NodeLeagueData {
public:
    NodeLeagueData() = default;
    // Reads "index" (0) and the lines of "enterPrize" (none when missing; a line that cannot be
    // read is left out with an error line).
    explicit NodeLeagueData(const JsonNode& js);

    int32_t Index = 0;
    std::vector<Prize> EnterPrizeCollection;
};

}  // namespace game

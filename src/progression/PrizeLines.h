#pragma once
// Reading the prize lists of the road tables ("arenaV3", "leagueV2") from the remote
// configuration: a line that cannot be read is left out with an error line instead of losing the
// whole table.
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"

namespace game::PrizeLines {

// The lines of a JSON array in order; nothing for a node that is not an array. `where` names the
// list in the error line.
std::vector<Prize> Read(const JsonNode& list, const std::string& where);

}  // namespace game::PrizeLines

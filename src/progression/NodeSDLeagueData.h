#pragma once
// Holder of the season league table that the data hub owns; SetData replaces the table from
// "leagueV2".
#include <memory>

#include "data/JsonNode.h"
#include "progression/LeagueData.h"

namespace game {

class NodeSDLeagueData {
public:
    // Builds a new league table from the node and installs it.
    void SetData(const JsonNode& json) { Data = std::make_shared<LeagueData>(json); }

    std::shared_ptr<LeagueData> Data = std::make_shared<LeagueData>();
};

}  // namespace game

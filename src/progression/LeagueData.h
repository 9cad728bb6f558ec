#pragma once
// The season league table from the remote configuration ("leagueV2"): the leagues in order and
// every step of every league, both in JSON order. Leagues are numbered 1, 2, 3 ...; step indices
// are unique over the whole list and rise with the league.
#include <vector>

#include "data/JsonNode.h"
#include "progression/NodeLeagueData.h"
#include "progression/NodeLeagueStep.h"

namespace game {

class LeagueData {
public:
    LeagueData() = default;
    // Reads the arrays "league" and "steps"; a missing array gives an empty list.
    explicit LeagueData(const JsonNode& js);

    std::vector<game::NodeLeagueData> NodeLeagueData;
    std::vector<game::NodeLeagueStep> NodeLeagueStep;
};

}  // namespace game

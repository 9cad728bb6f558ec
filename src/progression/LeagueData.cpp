/*
 * Reads the league table from JSON, keeping the array order on which the search for the next
 * claimable prize depends.
 */
#include "progression/LeagueData.h"

namespace game {

LeagueData::LeagueData(const JsonNode& js) {
    JsonNode leagues = js["league"];
    if (leagues.IsArray())
        for (size_t i = 0; i < leagues.Count(); ++i) NodeLeagueData.emplace_back(leagues[i]);
    JsonNode steps = js["steps"];
    if (steps.IsArray())
        for (size_t i = 0; i < steps.Count(); ++i) NodeLeagueStep.emplace_back(steps[i]);
}

}  // namespace game

#pragma once
// One league as the trophy road draws it: the league's record and its steps in table order.
#include <utility>
#include <vector>

#include "progression/NodeLeagueData.h"
#include "progression/NodeLeagueStep.h"

namespace game {

class League {
public:
    League() = default;
    League(game::NodeLeagueData league, std::vector<game::NodeLeagueStep> steps)
        : LeagueData(std::move(league)), StepDataCollection(std::move(steps)) {}

    void SetLeagueData(game::NodeLeagueData league) { LeagueData = std::move(league); }
    // Appends all the steps, in order.
    void AddToStepData(const std::vector<game::NodeLeagueStep>& steps) {
        StepDataCollection.insert(StepDataCollection.end(), steps.begin(), steps.end());
    }
    void AddToStepData(game::NodeLeagueStep step) { StepDataCollection.push_back(std::move(step)); }

    game::NodeLeagueData LeagueData;
    std::vector<game::NodeLeagueStep> StepDataCollection;
};

}  // namespace game

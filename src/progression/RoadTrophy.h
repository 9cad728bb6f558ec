#pragma once
// The trophy road page. Holds the player's current league season record, whose season-pass
// state the profile passes through.
#include <memory>

#include "backend/SeasionProfile.h"
#include "data/JsonNode.h"
#include "engine/Behaviour.h"

namespace game {

class RoadTrophy : public engine::Behaviour {
public:
    // Season-pass points from a quest prize answer ("battlepassRes"): creates the season record
    // when there is none; a season that has a pass record takes only the new "point" and
    // "currentStep", one without it takes the whole new record.
    void SetBattlePassPoint(const JsonNode& json);

    // The current season; none until the first season answer.
    std::shared_ptr<SeasionProfile> Seasion;
};

}  // namespace game

#pragma once
// The trophy road page. Holds the player's current league season record, whose season-pass
// state the profile passes through.
#include <memory>

#include "backend/SeasionProfile.h"
#include "engine/Behaviour.h"

namespace game {

class RoadTrophy : public engine::Behaviour {
public:
    // The current season; none until the first season answer.
    std::shared_ptr<SeasionProfile> Seasion;
};

}  // namespace game

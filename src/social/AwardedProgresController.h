#pragma once
// The invitation reward roads of "InvitedSystem" ("awardedProgress"): the k-th invited friend
// (in the server's order) follows road k, friends past the last road follow the last road.
#include <cstddef>
#include <vector>

#include "data/JsonNode.h"
#include "social/InvitedAwardedProgres.h"

namespace game {

class AwardedProgresController {
public:
    AwardedProgresController() = default;
    // Reads an array of roads; anything else gives no roads.
    explicit AwardedProgresController(const JsonNode& json);

    // Road `position` (the last road past the end); nullptr when there are no roads.
    const InvitedAwardedProgres* GetRoad(size_t position) const;

    std::vector<InvitedAwardedProgres> InvitedAwardedProgresCollection;
};

}  // namespace game

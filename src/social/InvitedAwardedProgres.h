#pragma once
// One invitation reward road: the steps an invited friend advances through, in order.
#include <vector>

#include "data/JsonNode.h"
#include "social/AwardedProgres.h"

namespace game {

class InvitedAwardedProgres {
public:
    InvitedAwardedProgres() = default;
    // Reads an array of steps; anything else gives a road without steps.
    explicit InvitedAwardedProgres(const JsonNode& json);

    std::vector<AwardedProgres> AwardedProgresCollection;
};

}  // namespace game

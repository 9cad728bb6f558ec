#pragma once
// One friend the player invited, with the invitation rewards already claimed for them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonNode.h"

namespace game {

class InvitedFriend {
public:
    InvitedFriend() = default;
    // Reads {"userid" (default ""), "taken": [int]}; an element that is absent or null reads as -1.
    explicit InvitedFriend(const JsonNode& json);

    std::string UserId;
    std::vector<int32_t> TakedCollection;
};

}  // namespace game

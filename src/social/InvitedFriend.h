#pragma once
// One friend the player invited, with the invitation rewards already claimed for them: the claimed
// step indexes of the friend's road ("total" names the top reward's record).
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonNode.h"

namespace game {

class InvitedFriend {
public:
    InvitedFriend() = default;
    // A record of the friend with nothing claimed.
    explicit InvitedFriend(std::string userId) : UserId(std::move(userId)) {}
    InvitedFriend(std::string userId, std::vector<int32_t> taken)
        : UserId(std::move(userId)), TakedCollection(std::move(taken)) {}
    // Reads {"userid" (default ""), "taken": [int]}; an element that is absent or null reads as -1.
    explicit InvitedFriend(const JsonNode& json);

    // True when the step index is claimed.
    bool IsTaked(int32_t index) const;

    std::string UserId;
    std::vector<int32_t> TakedCollection;
};

}  // namespace game

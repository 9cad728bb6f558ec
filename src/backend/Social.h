#pragma once
// The social networks the player has joined for the one-time joining reward.
#include <vector>

#include "backend/SocialNetwork.h"
#include "data/JsonNode.h"

namespace game {

class Social {
public:
    Social() = default;
    // An array of network names; a name that is no network is skipped.
    explicit Social(const JsonNode& json);

    bool IsJoin(SocialNetwork network) const;
    void AddJoin(SocialNetwork network) { socialNetwork.push_back(network); }

    std::vector<SocialNetwork> socialNetwork;
};

}  // namespace game

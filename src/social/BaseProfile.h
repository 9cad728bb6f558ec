#pragma once
// One player's public profile as the server answers "GetOtherUserProfile": the name, level and
// record kill count the profile page shows.
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class BaseProfile {
public:
    BaseProfile() = default;
    // Reads {"nam" (default ""), "level" (default 0), "KZD_KillLeaderBoard" (default 0)}; other keys
    // are ignored.
    explicit BaseProfile(const JsonNode& json);

    std::string Nam;
    int32_t Level = 0;
    int32_t CountKill = 0;
};

}  // namespace game

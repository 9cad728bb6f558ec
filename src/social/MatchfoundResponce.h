#pragma once
// The match server's offer of a match: its status and the match id.
#include <string>

#include "data/JsonNode.h"

namespace game {

class MatchfoundResponce {
public:
    MatchfoundResponce() = default;
    MatchfoundResponce(std::string status, std::string matchid) : status(std::move(status)), matchid(std::move(matchid)) {}
    // Reads {"status", "matchId"}; a missing text reads as "".
    explicit MatchfoundResponce(const JsonNode& json);

    std::string status;
    std::string matchid;
};

}  // namespace game

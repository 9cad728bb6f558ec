#pragma once
// A live match as a match server would describe it: where it runs, its ids and its players (no
// part of the client makes one).
#include <string>
#include <vector>

#include "social/OrvxMatchUser.h"

namespace game {

class OrvexMatch {
public:
    OrvexMatch() = default;
    OrvexMatch(std::string address, std::string matchId, std::string extraMessage, std::string matchRequestId,
               std::vector<OrvxMatchUser> matchUser)
        : Address(std::move(address)),
          MatchId(std::move(matchId)),
          ExtraMessage(std::move(extraMessage)),
          MatchRequestId(std::move(matchRequestId)),
          MatchUser(std::move(matchUser)) {}

    std::string Address;
    std::string MatchId;
    std::string ExtraMessage;
    std::string MatchRequestId;
    std::vector<OrvxMatchUser> MatchUser;
};

}  // namespace game

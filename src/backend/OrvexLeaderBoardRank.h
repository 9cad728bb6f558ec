#pragma once
// One row of a server leaderboard: position, the player's ids and names and the board's value.
#include <cstdint>
#include <string>

#include "backend/OrvexBackEnd.h"
#include "data/JsonNode.h"

namespace game {

class OrvexBackEnd::OrvexLeaderBoardRank {
public:
    OrvexLeaderBoardRank() = default;
    // A row made up by the client (no user id, rank 0).
    OrvexLeaderBoardRank(int32_t _score, std::string _nam);
    OrvexLeaderBoardRank(std::string _userId, int32_t _score, std::string _nam, int32_t _rank);

    // {"rank", "userid", "username", "nam", "score"}, as "/leaderboard" answers.
    void FromJson(const JsonNode& row);
    // {"rank", "UserID", "username", "nam", "Point"}, the newer form of past-leaderboard answers.
    void FromNewJson(const JsonNode& row);

    int32_t rank = 0;
    std::string userid;
    std::string username;
    std::string nam;
    int32_t score = 0;
};

}  // namespace game

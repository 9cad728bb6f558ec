#pragma once
// The result of a leaderboard query: the raw HTTP answer and its rows in server order (no rows
// unless the answer was HTTP 200).
#include <vector>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexLeaderBoardRank.h"
#include "engine/Http.h"

namespace game {

class OrvexBackEnd::OrvexLeaderBoardResponse {
public:
    engine::HttpResponse Response;
    std::vector<OrvexLeaderBoardRank> AllRank;
};

}  // namespace game

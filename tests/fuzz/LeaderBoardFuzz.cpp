// Leaderboard answers: any HTTP 200 body gives rows, one per element of its "data" array, each row
// read in both the older and the newer row forms without a fault; other statuses give none.
#include <optional>

#include "FuzzTarget.h"
#include "backend/OrvexLeaderBoard.h"
#include "backend/OrvexLeaderBoardRank.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

using namespace game;
using Board = OrvexBackEnd::OrvexLeaderBoard;

MD_FUZZ_TARGET(LeaderBoard) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    engine::HttpResponse answer;
    answer.status = 200;
    answer.body.assign(reinterpret_cast<const char*>(data), size);
    const OrvexBackEnd::OrvexLeaderBoardResponse result = Board::ReadResponse(answer);

    const std::optional<engine::Json> doc = engine::Json::Parse(answer.body);
    const JsonNode rows = doc ? JsonNode(*doc)["data"] : JsonNode();
    FUZZ_CHECK(result.AllRank.size() == (rows.IsArray() ? rows.Count() : 0));
    for (size_t i = 0; i < rows.Count() && rows.IsArray(); ++i) {
        OrvexBackEnd::OrvexLeaderBoardRank newer;
        newer.FromNewJson(rows[i]);
    }

    answer.status = 500;
    FUZZ_CHECK(Board::ReadResponse(answer).AllRank.empty());
    return 0;
}

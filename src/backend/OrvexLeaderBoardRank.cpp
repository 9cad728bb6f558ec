/*
 * Fills a leaderboard row from one of two server layouts or from values the client supplies. Both
 * readers assign all five fields, so a reused row keeps nothing of its former content.
 */
#include "backend/OrvexLeaderBoardRank.h"

#include "data/ExtensionMethods.h"

namespace game {

namespace Reader = ExtensionMethods;

OrvexBackEnd::OrvexLeaderBoardRank::OrvexLeaderBoardRank(int32_t _score, std::string _nam)
    : nam(std::move(_nam)), score(_score) {}

OrvexBackEnd::OrvexLeaderBoardRank::OrvexLeaderBoardRank(std::string _userId, int32_t _score, std::string _nam,
                                                         int32_t _rank)
    : rank(_rank), userid(std::move(_userId)), nam(std::move(_nam)), score(_score) {}

void OrvexBackEnd::OrvexLeaderBoardRank::FromJson(const JsonNode& row) {
    rank = Reader::GetJsonValue(row["rank"], int32_t{0});
    userid = Reader::GetJsonValue(row["userid"], "");
    username = Reader::GetJsonValue(row["username"], "");
    nam = Reader::GetJsonValue(row["nam"], "");
    score = Reader::GetJsonValue(row["score"], int32_t{0});
}

// Differs from FromJson in two keys: {"rank": 3, "UserID": "u7", "Point": 120} gives rank 3,
// userid "u7" and score 120, with username and nam left empty.
void OrvexBackEnd::OrvexLeaderBoardRank::FromNewJson(const JsonNode& row) {
    rank = Reader::GetJsonValue(row["rank"], int32_t{0});
    userid = Reader::GetJsonValue(row["UserID"], "");
    username = Reader::GetJsonValue(row["username"], "");
    nam = Reader::GetJsonValue(row["nam"], "");
    score = Reader::GetJsonValue(row["Point"], int32_t{0});
}

}  // namespace game

/*
 * Turns the four public leaderboard queries into one request shape and the answers into rows. Each
 * public method only picks the query type and the user id; Query adds the board id, posts the body
 * through the backend object and passes the answer to ReadResponse before the caller's callback
 * gets the result. With no backend object the same handler runs at once on a made-up failure, so
 * callers have a single path for success and failure.
 */
#include "backend/OrvexLeaderBoard.h"

#include "backend/OrvexUser.h"
#include "engine/Log.h"

namespace game {

namespace {
// Gives "" when there is no backend or no current user; the query is then still built, with an
// empty "userid".
std::string CurrentUserId() {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    return (backend && backend->CurrentUser) ? backend->CurrentUser->UserId : std::string();
}
}  // namespace

void OrvexBackEnd::OrvexLeaderBoard::GetPlayerRankInBackground(Callback callback) {
    Query("one", CurrentUserId(), std::move(callback));
}

void OrvexBackEnd::OrvexLeaderBoard::GetOtherPlayerRankInBackground(const std::string& userid, Callback callback) {
    Query("one", userid, std::move(callback));
}

void OrvexBackEnd::OrvexLeaderBoard::GetTopPlayersInBackground(Callback callback) {
    Query("top", CurrentUserId(), std::move(callback));
}

void OrvexBackEnd::OrvexLeaderBoard::GetPlayersAroundMeInBackground(Callback callback) {
    Query("aroundme", CurrentUserId(), std::move(callback));
}

OrvexBackEnd::OrvexLeaderBoardResponse OrvexBackEnd::OrvexLeaderBoard::ReadResponse(
    const engine::HttpResponse& response) {
    OrvexLeaderBoardResponse result;
    result.Response = response;
    // The raw answer is stored before this return, so a caller can tell a failed query from an
    // empty board by Response.status, not by the row count.
    if (response.status != 200) return result;
    auto doc = engine::Json::Parse(response.body);
    if (!doc) {
        engine::Log::Warning("A leaderboard answer is not JSON; no rows");
        return result;
    }
    JsonNode data = JsonNode(*doc)["data"];
    // The array test keeps an object or a text under "data" from being walked as rows; such an
    // answer gives an empty list.
    for (size_t i = 0; i < data.Count() && data.IsArray(); ++i) {
        OrvexLeaderBoardRank row;
        row.FromJson(data[i]);
        result.AllRank.push_back(std::move(row));
    }
    return result;
}

void OrvexBackEnd::OrvexLeaderBoard::Query(const std::string& type, const std::string& userid, Callback callback) {
    engine::Json body = engine::Json::MakeObject();
    body.Set("type", type);
    body.Set("userid", userid);
    body.Set("leaderBoard", Id);
    // The handler captures the callback but not this board, so the board object may be destroyed
    // while the request is under way.
    auto onAnswer = [callback = std::move(callback)](const engine::HttpResponse& response) {
        if (OrvexBackEnd::Ins && OrvexBackEnd::Ins->DebugMode)
            engine::Log::Debug("leaderboard StatusCode:" + std::to_string(response.status) +
                               "   StatusDescription:" + response.statusText);
        OrvexLeaderBoardResponse result = ReadResponse(response);
        if (callback) callback(result);
    };
    if (!OrvexBackEnd::Ins) {
        engine::Log::Error("Leaderboard query needs the backend object; not sent");
        engine::HttpResponse failed;
        failed.error = "no backend";
        // Answered at once: no drain may come until some later scene, which must not see it.
        onAnswer(failed);
        return;
    }
    OrvexBackEnd::Ins->PostToPath("/leaderboard", body, std::move(onAnswer));
}

}  // namespace game

#pragma once
// The client of one server leaderboard, named by its id ("KZD_AmatureDay"): asks "/leaderboard"
// for the player's own row, another player's row, the top rows or the rows around the player.
#include <functional>
#include <string>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexLeaderBoardResponse.h"

namespace game {

class OrvexBackEnd::OrvexLeaderBoard {
public:
    // Runs on the main thread, once per query, whatever the answer.
    using Callback = std::function<void(const OrvexLeaderBoardResponse&)>;

    explicit OrvexLeaderBoard(std::string _id) : Id(std::move(_id)) {}

    void GetPlayerRankInBackground(Callback callback);                               // "one", own row
    void GetOtherPlayerRankInBackground(const std::string& userid, Callback callback);  // "one"
    void GetTopPlayersInBackground(Callback callback);                                // "top"
    void GetPlayersAroundMeInBackground(Callback callback);                           // "aroundme"

    // Turns an answer into rows: the elements of "data" of an HTTP 200 body, in order.
    static OrvexLeaderBoardResponse ReadResponse(const engine::HttpResponse& response);

    std::string Id;

private:
    void Query(const std::string& type, const std::string& userid, Callback callback);
};

}  // namespace game

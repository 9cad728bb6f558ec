#pragma once
// The menu scene with the leaderboard page and the profile popup made from their templates, and a
// scripted "/leaderboard": each board answers its rows for "top" and the asking player's row for
// "one".
#include <map>
#include <string>
#include <vector>

#include "backend/ProfileTestSupport.h"

namespace game {
class LeaderBordController;
class NodeLeaderBord;
class ProfileController;
}  // namespace game

namespace leaderboard_test {

struct Row {
    std::string userid, nam;
    int score = 0;
};

class LeaderboardFixture : public profile_test::ProfileFixture {
protected:
    void SetUp() override;

    // The board's rows, ranked 1, 2, ... in order.
    void SetBoard(const std::string& board, std::vector<Row> rows);
    // `count` rows of players "p1" ... with falling scores.
    static std::vector<Row> Players(int count, int topScore = 5000);
    // The rows of the page that are shown, in order.
    std::vector<game::NodeLeaderBord*> ShownRows() const;
    // Steps until the pictures asked for have arrived.
    void Frames(int n = 4) { Pump(n); }

    std::map<std::string, std::vector<Row>> boards;
    game::LeaderBordController* page = nullptr;
    game::ProfileController* profilePage = nullptr;
};

}  // namespace leaderboard_test

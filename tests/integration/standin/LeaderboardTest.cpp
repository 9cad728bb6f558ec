// Leaderboards on the stand-in: the boards of stored and authored players, and the previous
// day's ranking with its gift chests, each chest claimed once.
#include <algorithm>

#include "StandInFixture.h"

namespace standin_test {
namespace {

// Guests earn their places by reporting won matches, and the boards are then read back through the
// server's functions. Time is the fixture's clock, now: moving it on by one day closes the daily
// board and makes it the past ranking whose chests can be claimed. Wins must therefore be reported
// before the clock moves.
class LeaderboardTest : public StandInFixture {
protected:
    // An unknown player or board still answers 200 with an empty list, so those cases can use this
    // helper. An unknown type answers 400 and has to be posted directly.
    Json Board(const std::string& type, const std::string& board, const std::string& who) {
        Answer a = Post("leaderboard", Json{{"type", type}, {"userid", who}, {"leaderBoard", board}});
        EXPECT_EQ(a.status, 200) << a.body;
        return a.json()["data"];
    }
    // Each win brings 30 cups, and the kill count rises by one per match: three wins report 40, 41
    // and 42.
    void Win(const std::string& playerToken, int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_EQ(CallAs(playerToken, "endMatchV3", Json{{"questIdList", Json::array()}, {"heart", 3}, {"killCount", 40 + i}}).status, 200);
    }
};

TEST_F(LeaderboardTest, BoardsRankStoredAndAuthoredPlayersByTheirCount) {
    NewGuest();
    Win(token, 3);  // 90 cups, today
    Json top = Board("top", "KZD_AmatureTotal", userId);
    ASSERT_GE(top.size(), 13u);
    for (size_t i = 0; i < top.size(); ++i) {
        // Ranks on the live boards start at 1, while the past ranking further down starts at 0.
        // Equal scores may stand next to each other, so only a rise in score fails.
        EXPECT_EQ(top[i]["rank"], i + 1);
        if (i > 0) {
            EXPECT_GE(top[i - 1]["score"].get<int64_t>(), top[i]["score"].get<int64_t>());
        }
    }
    Json mine = Board("one", "KZD_AmatureTotal", userId);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["score"], 90);
    EXPECT_EQ(mine[0]["userid"], userId);
    auto it = std::find_if(top.begin(), top.end(), [&](const Json& r) { return r["userid"] == userId; });
    ASSERT_NE(it, top.end());
    EXPECT_EQ((*it)["rank"], mine[0]["rank"]);

    Json around = Board("aroundme", "KZD_AmatureTotal", userId);
    EXPECT_LE(around.size(), 11u);
    EXPECT_TRUE(std::any_of(around.begin(), around.end(), [&](const Json& r) { return r["userid"] == userId; }));

    // The kill board keeps the best match: of 40, 41 and 42 it shows 42, not the sum of 123.
    EXPECT_EQ(Board("one", "KZD_KillLeaderBoard", userId)[0]["score"], 42);
    EXPECT_EQ(Board("one", "KZD_AmatureTotal", "nobody").size(), 0u);
    EXPECT_EQ(Board("top", "KZD_NoSuchBoard", userId).size(), 0u);
    EXPECT_EQ(Post("leaderboard", Json{{"type", "sideways"}, {"userid", userId}, {"leaderBoard", "KZD_AmatureDay"}}).status, 400);

    now = kStart + kDay;
    EXPECT_EQ(Board("one", "KZD_AmatureDay", userId).size(), 0u) << "a new day's board starts empty";
    EXPECT_EQ(Board("one", "KZD_AmatureTotal", userId).size(), 1u);
}

TEST_F(LeaderboardTest, YesterdaysTopPlayersClaimTheirGiftChestsOnceEach) {
    // The weaker player is created first, so the order of the ranking cannot come from the order
    // of joining. NewGuest(false) leaves the fixture's own token alone; the later NewGuest sets
    // the player who claims.
    std::string second = NewGuest(false);
    Win(second, 1);
    NewGuest();
    Win(token, 2);
    now = kStart + kDay;

    Answer past = Call("topPastLeaderboard", Json{{"leaderboardName", "KZD_AmatureDay"}});
    ASSERT_EQ(past.status, 200);
    Json rows = past.json();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["rank"], 0);
    EXPECT_EQ(rows[0]["UserID"], userId);
    EXPECT_EQ(rows[0]["Point"], 60);
    EXPECT_EQ(rows[0]["Gift"], (Json{"silver"}));  // three Steel chests
    EXPECT_EQ(rows[0]["takedPrize"], Json::array());
    EXPECT_EQ(rows[1]["Gift"], (Json{"steel"}));

    Json steel = Prizes({Line("coin", 90), Line("gem", 2), Line("card", 12, "archer"), Line("card", 3, "engineer")});
    auto claim = [&](int index, const Json& prizes) {
        return Call("takeTopPastLeaderboard", Json{{"leaderboardName", "KZD_AmatureDay"}, {"index", index}, {"prizes", prizes}});
    };
    // A refused claim does not use the chest up: index 0 is still granted on the next line.
    EXPECT_EQ(claim(0, Prizes({Line("gem", 50)})).status, 409) << "more than a Steel chest holds";
    EXPECT_EQ(claim(0, steel).status, 200);
    EXPECT_EQ(claim(0, steel).status, 409) << "claimed already";
    EXPECT_EQ(claim(3, steel).status, 409) << "three chests: 0, 1, 2";
    RestartServer();
    EXPECT_EQ(claim(0, steel).status, 409) << "the claim survives a restart";
    // Chests may be claimed out of order; index 1 stays open, and the list reads 0 and 2.
    EXPECT_EQ(claim(2, steel).status, 200);
    EXPECT_EQ(Call("topPastLeaderboard", Json{{"leaderboardName", "KZD_AmatureDay"}}).json()[0]["takedPrize"], (Json{0, 2}));
    // Two granted claims of 2 gems each take 50 to 54, so none of the refused ones paid.
    EXPECT_EQ(Profile()["gem"], 50 + 2 + 2);
    EXPECT_EQ(Call("topPastLeaderboard", Json{{"leaderboardName", "KZD_Other"}}).status, 400);
}

}  // namespace
}  // namespace standin_test

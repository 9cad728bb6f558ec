// The leaderboard client: query bodies, rows in server order, failures with the raw answer.
#include <gtest/gtest.h>

#include <optional>

#include "backend/BackendTestSupport.h"
#include "backend/OrvexLeaderBoard.h"
#include "backend/OrvexUser.h"
#include "engine/Json.h"

using namespace game;
using backend_test::BodyOf;
using Board = OrvexBackEnd::OrvexLeaderBoard;
using Rows = OrvexBackEnd::OrvexLeaderBoardResponse;

// Runs leaderboard queries through the backend fixture and compares what the server received with
// what the callback was handed. A test scripts the answer with server.Post first, then starts a
// query through Await, which steps the scene until the callback has stored its rows. The requests
// the server recorded are read back afterwards. The row test needs no server and calls the
// record's own reader, and the last test calls the client directly because its callback has to run
// before any step.
class OrvexLeaderBoardTest : public backend_test::BackendFixture {
protected:
    // If no answer comes, the expectation fails here and an empty Rows is returned, so the calling
    // test goes on without touching an unset optional.
    Rows Await(const std::function<void(Board::Callback)>& query) {
        std::optional<Rows> got;
        query([&](const Rows& rows) { got = rows; });
        EXPECT_TRUE(StepUntil([&] { return got.has_value(); }));
        return got.value_or(Rows{});
    }
};

TEST_F(OrvexLeaderBoardTest, EachQuerySendsItsTypeUserAndBoard) {
    server.Post(Path("/leaderboard"), 200, R"({"data":[]})");
    // The own id differs from "other-9", so the second body shows that the id passed in replaces
    // the current user's.
    backend->CurrentUser->UserId = "me-1";
    Board board("KZD_AmatureDay");
    Await([&](auto done) { board.GetPlayerRankInBackground(done); });
    Await([&](auto done) { board.GetOtherPlayerRankInBackground("other-9", done); });
    Await([&](auto done) { board.GetTopPlayersInBackground(done); });
    Await([&](auto done) { board.GetPlayersAroundMeInBackground(done); });

    // Each Await ends before the next query starts, so request i belongs to expected[i].
    auto requests = server.RequestsTo(Path("/leaderboard"));
    ASSERT_EQ(requests.size(), 4u);
    const char* expected[] = {
        R"({"type":"one","userid":"me-1","leaderBoard":"KZD_AmatureDay"})",
        R"({"type":"one","userid":"other-9","leaderBoard":"KZD_AmatureDay"})",
        R"({"type":"top","userid":"me-1","leaderBoard":"KZD_AmatureDay"})",
        R"({"type":"aroundme","userid":"me-1","leaderBoard":"KZD_AmatureDay"})",
    };
    // The dumped text is compared, so the order of the keys counts as well as their values.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(BodyOf(requests[i]).Dump(), expected[i]);
}

TEST_F(OrvexLeaderBoardTest, RowsKeepTheServersOrder) {
    server.Post(Path("/leaderboard"), 200,
                R"({"data":[{"rank":5,"userid":"u5","username":"five","nam":"Five","score":10},)"
                R"({"rank":1,"userid":"u1","username":"one","nam":"One","score":99},{"rank":"x"}]})");
    Rows rows = Await([&](auto done) { Board("KZD_KillLeaderBoard").GetTopPlayersInBackground(done); });
    EXPECT_EQ(rows.Response.status, 200);
    ASSERT_EQ(rows.AllRank.size(), 3u);
    EXPECT_EQ(rows.AllRank[0].rank, 5);
    EXPECT_EQ(rows.AllRank[0].nam, "Five");
    EXPECT_EQ(rows.AllRank[1].userid, "u1");
    EXPECT_EQ(rows.AllRank[1].score, 99);
    // "x" is not a number, so the rank reads 0, and the row still counts as the third.
    EXPECT_EQ(rows.AllRank[2].rank, 0);
}

TEST_F(OrvexLeaderBoardTest, FailuresAndEmptyAnswersGiveNoRowsButKeepTheAnswer) {
    // The 500 case carries a readable row, which shows that a failing status gives no rows
    // whatever the body holds. The 200 cases have an empty list, no "data" and a body that is not
    // JSON.
    struct Case {
        int status;
        const char* body;
    } cases[] = {{500, R"({"data":[{"rank":1}]})"}, {200, R"({"data":[]})"}, {200, R"({"other":1})"}, {200, "oops"}};
    for (const Case& c : cases) {
        server.Post(Path("/leaderboard"), c.status, c.body);
        Rows rows = Await([&](auto done) { Board("KZD_AmatureDay").GetTopPlayersInBackground(done); });
        EXPECT_EQ(rows.Response.status, c.status);
        EXPECT_EQ(rows.Response.body, c.body);
        EXPECT_TRUE(rows.AllRank.empty()) << c.body;
    }
    {
        // This server dies at the end of the block, so the address taken from it no longer answers
        // and the query below ends with status 0.
        test::LoopbackServer gone;
        backend->ServerAddress = gone.Url("/OrvexKZD/v1");
    }
    Rows rows = Await([&](auto done) { Board("KZD_AmatureDay").GetPlayerRankInBackground(done); });
    EXPECT_EQ(rows.Response.status, 0);
    EXPECT_TRUE(rows.AllRank.empty());
}

TEST(OrvexLeaderBoardRank, ReadsTheNewerRowForm) {
    // This form has "UserID" and "Point" where the other has "userid" and "score".
    engine::Json row = engine::Json::Parse(R"({"rank":0,"UserID":"u3","username":"three","nam":"Three","Point":42})").value();
    OrvexBackEnd::OrvexLeaderBoardRank rank;
    rank.FromNewJson(row);
    EXPECT_EQ(rank.userid, "u3");
    EXPECT_EQ(rank.username, "three");
    EXPECT_EQ(rank.nam, "Three");
    EXPECT_EQ(rank.score, 42);
    OrvexBackEnd::OrvexLeaderBoardRank made(120, "Bot");
    EXPECT_EQ(made.score, 120);
    EXPECT_EQ(made.nam, "Bot");
    EXPECT_EQ(made.userid, "");
    EXPECT_EQ(made.rank, 0);
}

TEST_F(OrvexLeaderBoardTest, WithoutABackendObjectAQueryFailsAtOnceAndOnce) {
    scene.reset();
    // The backend went away with the scene, so the pointer is cleared before anything can use it.
    backend = nullptr;
    Board board("weekly");
    int calls = 0;
    Rows got;
    board.GetTopPlayersInBackground([&](const Rows& rows) {
        ++calls;
        got = rows;
    });
    // No step has run yet: the callback was called inside the query itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.Response.status, 0);
    EXPECT_TRUE(got.AllRank.empty());
    // A new scene with a backend is stepped once to show that no second answer was left waiting.
    StartScene();
    scene->Step(1.0f / 60);
    EXPECT_EQ(calls, 1);
}

// Quests and matches on the stand-in: a new quest set, progress and claims; opponents; the
// results of normal and tournament matches; entering the league season.
#include "StandInFixture.h"

namespace standin_test {
namespace {

// Requests are built by two helpers, one for quest designs and one for match results. The tests
// send them in sequence and check the answer as well as the profile read back. Several
// expectations are running totals, so adding or moving a match changes the numbers after it.
class QuestAndMatchTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        NewGuest();
    }
    // A daily design as the quest generator sends it, with the fixture's easy prize set.
    static Json Design(int id, int target) {
        // Only the id and the target vary. The prizes have to equal a set in the server's
        // configuration, or QuestSetCurrent refuses the whole request, as the invented set of 5000
        // gems shows.
        return Json{{"type", "Dailies"},
                    {"idPack", 1},
                    {"id", id},
                    {"questVar", "WinGame"},
                    {"targetMax", target},
                    {"prizes", Prizes({Line("coin", 80), Line("BattlePassPoint", 5)})}};
    }
    // Heart 0 reports a loss and a higher value a win. The coin field stays 0 although a win still
    // adds 20 coins to the profile, so the balances checked below don't come from that field.
    static Json Match(int heart, Json quests = Json::array(), int kills = 10) {
        return Json{{"questIdList", quests}, {"heart", heart}, {"coin", 0}, {"arenaType", 1}, {"killCount", kills}};
    }
};

TEST_F(QuestAndMatchTest, ANewQuestSetReplacesTheCurrentOneAndRecordsItsIds) {
    // Moved before the call because the server stamps the set with its own time; a startTime of
    // kStart + 100 shows that the stamp is the moment of the request.
    now = kStart + 100;
    Answer a = Call("QuestSetCurrent", Json{{"currentQuest", {Design(3, 2), Design(4, 1)}}, {"version", 1}});
    ASSERT_EQ(a.status, 200) << a.body;
    Json quest = a.json()["quest"];
    EXPECT_EQ(quest["given"], (Json{3, 4}));
    EXPECT_EQ(quest["startTime"], kStart + 100);
    ASSERT_EQ(quest["current"].size(), 2u);
    EXPECT_EQ(quest["current"][0]["value"], 0);
    EXPECT_EQ(quest["current"][0]["taken"], false);
    EXPECT_EQ(quest["current"][0]["prizes"].size(), 2u);
    EXPECT_EQ(Profile()["quest"], quest);

    // Id 4 is dropped from the given list, and id 9, which was never in it, is ignored without an
    // error. That leaves only 3.
    ASSERT_EQ(Call("QuestResetGiven", Json{{"deletedId", {4, 9}}}).status, 200);
    EXPECT_EQ(Profile()["quest"]["given"], (Json{3}));

    Json invented = Design(5, 1);
    invented["prizes"] = Prizes({Line("gem", 5000)});
    EXPECT_EQ(Call("QuestSetCurrent", Json{{"currentQuest", {invented}}, {"version", 1}}).status, 409)
        << "prizes that no configured set holds";
}

TEST_F(QuestAndMatchTest, AQuestPrizeIsClaimedOnceItsTargetIsReachedAndOnlyOnce) {
    ASSERT_EQ(Call("QuestSetCurrent", Json{{"currentQuest", {Design(3, 2)}}, {"version", 1}}).status, 200);
    Json rolled = Prizes({Line("coin", 80), Line("BattlePassPoint", 5)});
    // The prizes are the right ones here, so the refusal comes from the progress, which is still 0
    // of 2.
    EXPECT_EQ(Call("QuestTakenPrize", Json{{"prizes", rolled}, {"questId", 3}}).status, 409) << "target not reached";

    // Progress comes with a match result and a progress report.
    ASSERT_EQ(Call("endMatchV3", Match(0, {{{"id", 3}, {"added", 1}}})).status, 200);
    // The match added 1 and this report adds 4. The sum of 5 is cut to the target, so 2 is stored.
    ASSERT_EQ(Call("QuestAddValue", Json{{"questId", 3}, {"num", 4}}).status, 200);
    EXPECT_EQ(Profile()["quest"]["current"][0]["value"], 2) << "progress stops at the target";

    Json greedy = Prizes({Line("coin", 800)});
    EXPECT_EQ(Call("QuestTakenPrize", Json{{"prizes", greedy}, {"questId", 3}}).status, 409);
    Answer claim = Call("QuestTakenPrize", Json{{"prizes", rolled}, {"questId", 3}});
    ASSERT_EQ(claim.status, 200) << claim.body;
    // The match above was a loss and brought no pass points, so the 5 points are the quest's own.
    // They stay below the 10 that step 1 needs.
    EXPECT_EQ(claim.json()["battlepassRes"]["point"], 5);
    // The loss also paid no coins, which leaves exactly the 80 of the quest; the greedy claim for
    // 800 added nothing.
    EXPECT_EQ(Profile()["coin"], 1000 + 80);
    EXPECT_EQ(Call("QuestTakenPrize", Json{{"prizes", rolled}, {"questId", 3}}).body, "taken");
    EXPECT_EQ(Call("QuestTakenPrize", Json{{"prizes", rolled}, {"questId", 42}}).status, 409);
}

TEST_F(QuestAndMatchTest, OpponentsAreAuthoredPlayersNearThePlayersCups) {
    // Covers a player without cups, one in the middle and one far up. The opponent may be up to
    // 1000 cups away on either side.
    for (int mmr : {0, 1500, 5000}) {
        Answer a = Call("findOpp", Json{{"mmr", mmr}, {"arenaIndex", 1}, {"userLvl", 1}, {"type", 3}});
        ASSERT_EQ(a.status, 200);
        Json opp = a.json();
        EXPECT_LE(std::llabs(opp["score"].get<int64_t>() - mmr), 1000) << mmr;
        EXPECT_EQ(opp["myUnits"].size(), 5u);
        EXPECT_EQ(opp["myDeck"][0]["allDeck"].size(), 5u);
        EXPECT_EQ(opp["deckSticker"].size(), 4u);
        EXPECT_FALSE(opp["nam"].get<std::string>().empty());
        EXPECT_TRUE(opp["meta"].contains("win"));
    }
}

TEST_F(QuestAndMatchTest, AMatchResultMovesCupsCoinsCountsKillsAndThePass) {
    // Losing at 0 cups keeps the total at 0. The 12 kills are the highest of the three matches and
    // matter for the record checked at the end.
    Answer loss = Call("endMatchV3", Match(0, Json::array(), 12));
    ASSERT_EQ(loss.status, 200);
    EXPECT_EQ(loss.json()["KZD_AmatureTotal"], 0) << "never below 0";
    EXPECT_FALSE(loss.json().contains("seasion")) << "not in the league";

    Answer win = Call("endMatchV3", Match(3, Json::array(), 9));
    Json answer = win.json();
    EXPECT_EQ(answer["KZD_AmatureTotal"], 30);
    EXPECT_EQ(answer["KZD_AmatureDay"], 30);
    EXPECT_EQ(answer["arena"]["maxAmaturePoint"], 30);
    // 10 pass points leave step 1 (it needs 10).
    EXPECT_EQ(answer["lastbattlePass"]["currentStep"], 2);
    // The 10 points of the win are used up by step 1, so step 2 starts at 0 with nothing carried
    // over.
    EXPECT_EQ(answer["lastbattlePass"]["point"], 0);

    now = kStart + kDay;
    Answer nextDay = Call("endMatchV3", Match(0));
    // A loss costs 20 cups, 30 - 20 = 10. The day's count starts afresh at 0 and the loss does not
    // push it below that.
    EXPECT_EQ(nextDay.json()["KZD_AmatureTotal"], 10);
    EXPECT_EQ(nextDay.json()["KZD_AmatureDay"], 0) << "a new day counts from 0";

    Answer profile = Call("getUserProfile", Json::object());
    // The kill record keeps the best single match: of 12, 9 and 10 kills it holds 12, not the sum
    // of 31.
    EXPECT_EQ(profile.json()["KZD_KillLeaderBoard"], 12);
    EXPECT_EQ(profile.json()["amatureTotalsPoint"], 10);
    Json meta = profile.json()["profile"]["meta"];
    // The guest's profile starts with one match played and no wins, hence the 1 added to the three
    // matches here.
    EXPECT_EQ(meta["play"], 1 + 3);
    EXPECT_EQ(meta["win"], 1);
    EXPECT_EQ(profile.json()["profile"]["coin"], 1000 + 20);
}

TEST_F(QuestAndMatchTest, TournamentMatchesCountOnTheSubscribedPageUntilItsRunEnds) {
    // No page has been subscribed yet, so the result has no record to count on.
    EXPECT_EQ(Call("classicTourEndMatch", Json{{"iswin", true}, {"isTest", true}, {"index", 1}}).body, "notRegister");
    ASSERT_EQ(Call("classicTourSubescribe", Json{{"index", 1}}).status, 200);
    Answer win = Call("classicTourEndMatch", Json{{"questIdList", Json::array()}, {"iswin", true}, {"isTest", true}, {"index", 1}});
    EXPECT_EQ(win.json(), (Json{{"index", 1}, {"win", 1}, {"loss", 0}}));
    Answer loss = Call("classicTourEndMatch", Json{{"iswin", false}, {"isTest", true}, {"index", 1}});
    EXPECT_EQ(loss.json(), (Json{{"index", 1}, {"win", 1}, {"loss", 1}}));
    EXPECT_EQ(Call("classicTourEndMatch", Json{{"iswin", true}, {"isTest", true}, {"index", 1}}).status, 409)
        << "one loss ends the run";
    Json profile = Profile();
    EXPECT_EQ(profile["classicTour"], (Json{{{"index", 1}, {"win", 1}, {"loss", 1}}}));
    // Two matches counted on top of the 1 a guest starts with. The result sent before subscribing
    // and the one sent after the loss were refused and are not in the number.
    EXPECT_EQ(profile["meta"]["play"], 1 + 2);
    EXPECT_EQ(profile["coin"], 1000 + 20);
}

TEST_F(QuestAndMatchTest, ThePlayerEntersTheLeagueOnceTheArenaLeagueStepsAreDone) {
    EXPECT_EQ(Call("openLeagueV2", Json{{"arenaType", 1}}).body, "notYet");
    // Both league steps sit beside reward steps reached at 30 and 60 cups.
    ASSERT_EQ(Call("endMatchV3", Match(1)).status, 200);
    // The second win makes 60 cups and completes the second league step, which is what
    // openLeagueV2 was waiting for when it answered "notYet".
    Answer second = Call("endMatchV3", Match(1));
    EXPECT_EQ(second.json()["arena"]["leagueSteps"], 2);
    EXPECT_EQ(second.json()["arena"]["isEndLeagueSteps"], true);

    Answer open = Call("openLeagueV2", Json{{"arenaType", 1}});
    ASSERT_EQ(open.status, 200);
    Json season = open.json()["dataSeasion"];
    EXPECT_EQ(season["seasionId"], 3);
    EXPECT_EQ(season["league"], 1);
    EXPECT_EQ(season["step"], 0);
    EXPECT_EQ(season["rank"], 1);
    EXPECT_EQ(season["lastbattlePass"]["currentStep"], 2) << "step 2 needs 20 points; the second win brought 10";
    // The first win's 10 points completed step 1, and the second win's 10 are halfway to the 20
    // that step 2 needs.
    EXPECT_EQ(season["lastbattlePass"]["point"], 10);
    EXPECT_EQ(Call("openLeagueV2", Json{{"arenaType", 1}}).body, "isLeagueStarted");

    // Inside the league a match also moves the season record: this win gives 20 points and one
    // step, and the loss after it takes 10 points away.
    Answer win = Call("endMatchV3", Match(2));
    EXPECT_EQ(win.json()["seasion"]["step"], 1);
    EXPECT_EQ(win.json()["seasion"]["point"], 20);
    Answer loss = Call("endMatchV3", Match(0));
    EXPECT_EQ(loss.json()["seasion"]["point"], 10);
    EXPECT_EQ(Call("getUserProfile").json()["seasion"]["point"], 10);
}

TEST_F(QuestAndMatchTest, ASeasonRecordOfAnEarlierSeasonBecomesTheLastSeason) {
    EditMe([](Json& me) {
        // The record is written straight into the stored account with season 2, while the running
        // season is 3. The next profile request has to notice the difference.
        me["server"]["seasion"] = {{"seasionId", 2}, {"league", 2}, {"step", 3}, {"point", 140}, {"rank", 4},
                                   {"takedPrize", {{{"index", 1}, {"step", 1}}}}};
    });
    Answer a = Call("getUserProfile");
    // A player without a record for the running season gets an empty string here, not an empty
    // object. The old record moves to lastSeasion with its points and taken prizes intact.
    EXPECT_EQ(a.json()["seasion"], "");
    Json last = a.json()["profile"]["lastSeasion"];
    EXPECT_EQ(last["seasionId"], 2);
    EXPECT_EQ(last["point"], 140);
    EXPECT_EQ(last["takedPrize"].size(), 1u);
}

}  // namespace
}  // namespace standin_test

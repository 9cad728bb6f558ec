// Progress claims on the stand-in: the classic tournament's fee and exit prize, the arena road's
// reward and league steps, the league's step prizes and the season pass. Each claim is stored
// once, also across a restart, and a second one gets the refusal word.
#include <fstream>

#include "StandInFixture.h"

namespace standin_test {
namespace {

// Works through the HTTP answers: a test sends a claim, checks the status or the refusal word in
// the body, then reads the profile back to see what was stored. A fresh guest is made for each
// test, so the sums start from that account's 1000 coins and 50 gems.
class ProgressClaimTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        NewGuest();
    }
    // Plays the wins first and then the losses; heart 2 makes a win and heart 0 a loss. A failed
    // ASSERT in this helper returns from the helper alone, so the calling test runs on after it.
    void Matches(int wins, int losses = 0) {
        for (int i = 0; i < wins + losses; ++i)
            ASSERT_EQ(Call("endMatchV3", Json{{"questIdList", Json::array()}, {"heart", i < wins ? 2 : 0}}).status, 200);
    }
    // Plays on page 1 of the tournament, so the calling test has to subscribe to that page first;
    // without a subscription the server answers "notRegister" and the ASSERT fails.
    void TourMatch(bool win) {
        ASSERT_EQ(Call("classicTourEndMatch", Json{{"questIdList", Json::array()}, {"iswin", win}, {"isTest", true}, {"index", 1}}).status, 200);
    }
};

TEST_F(ProgressClaimTest, TheTournamentTakesItsFeeAndPaysThePrizeOfTheWinsReached) {
    EXPECT_EQ(Call("classicTourSubescribe", Json{{"index", 9}}).status, 409) << "no such page";
    Answer sub = Call("classicTourSubescribe", Json{{"index", 1}});
    EXPECT_EQ(sub.json(), (Json{{"index", 1}, {"win", 0}, {"loss", 0}}));
    EXPECT_EQ(Call("classicTourSubescribe", Json{{"index", 1}}).body, "exists");
    // The fee is 10 gems. It is taken once, so neither the unknown page 9 nor the repeated
    // subscription has cost anything.
    EXPECT_EQ(Profile()["gem"], 50 - 10);

    // The prize that two wins earn. The same value is sent before the wins, after them and once
    // more after the payout, so the differing answers come from the state of the run and not from
    // the request.
    Json prize = Prizes({Line("coin", 400), Line("gem", 10)});
    auto exit = [&](const Json& prizes) { return Call("classicTourExit", Json{{"index", 1}, {"prizes", prizes}}); };
    EXPECT_EQ(exit(prize).body, "notYet") << "the run is still open";
    TourMatch(true);
    TourMatch(true);
    // Asking for 4000 coins must leave the run as it was: the correct claim on the next line still
    // succeeds.
    EXPECT_EQ(exit(Prizes({Line("coin", 4000)})).status, 409) << "more than the prize of two wins";
    EXPECT_EQ(exit(prize).status, 200);
    EXPECT_EQ(exit(prize).body, "notRegister") << "the record went with the prize";
    Json profile = Profile();
    EXPECT_EQ(profile["classicTour"], Json::array());
    EXPECT_EQ(profile["gem"], 50 - 10 + 10);
    // 1000 to start with, 2 wins at 20 coins and the 400 of the prize make 1440. The refused 4000
    // and the second exit add nothing.
    EXPECT_EQ(profile["coin"], 1000 + 2 * 20 + 400);

    // Five gems are less than the fee of 10. Getting "gemNeed" instead of "exists" shows that the
    // old subscription no longer blocks the page.
    EditMe([](Json& me) { me["profile"]["gem"] = 5; });
    EXPECT_EQ(Call("classicTourSubescribe", Json{{"index", 1}}).body, "gemNeed") << "the page can be bought again";
}

TEST_F(ProgressClaimTest, ArenaRoadStepsAreClaimedOnceReachedAndOnlyOnce) {
    Json coins = Prizes({Line("coin", 100)});
    // Both kinds of step go through the same call. A reward step is named by arena and step, while
    // a league step sends isLeague and no arena index.
    auto reward = [&](int arena, int step, const Json& prizes) {
        return Call("takePrizeArena", Json{{"index", arena}, {"step", step}, {"prizes", prizes}});
    };
    auto league = [&](int step, const Json& prizes) {
        return Call("takePrizeArena", Json{{"step", step}, {"prizes", prizes}, {"isLeague", true}});
    };
    EXPECT_EQ(reward(1, 1, coins).body, "notYet") << "30 cups needed";
    // One win brings 30 cups, exactly what step 1 needs, so the same claim changes from "notYet"
    // to payable.
    Matches(1);
    // A wrong amount is refused without marking the step as taken, which is why the correct claim
    // that follows still gets "ok".
    EXPECT_EQ(reward(1, 1, Prizes({Line("coin", 1000)})).status, 409);
    EXPECT_EQ(reward(1, 1, coins).body, "ok");
    EXPECT_EQ(reward(1, 1, coins).body, "isTaked");
    EXPECT_EQ(reward(3, 1, coins).body, "notValid");
    EXPECT_EQ(league(1, Prizes({Line("coin", 50)})).body, "ok") << "one league step beside the one reward step reached";
    // One win has opened one reward step, and league steps open beside those, so league step 2 has
    // to wait for another win.
    EXPECT_EQ(league(2, Prizes({Line("gem", 3)})).body, "notYet");

    RestartServer();
    EXPECT_EQ(reward(1, 1, coins).body, "isTaked") << "kept across a restart";
    EXPECT_EQ(league(1, Prizes({Line("coin", 50)})).body, "isTaked");
    Json arena = Profile()["arena"];
    // The two lists differ in shape: reward steps are stored as objects with index and step,
    // league steps as bare numbers. Json{1} here is an array holding 1, not the number itself.
    EXPECT_EQ(arena["takedPrize"], (Json{{{"index", 1}, {"step", 1}}}));
    EXPECT_EQ(arena["takedPrizeLeague"], (Json{1}));
    // 1000 + 20 for the win + 100 for the reward step + 50 for the league step = 1170, so the
    // claims repeated before and after the restart paid nothing.
    EXPECT_EQ(Profile()["coin"], 1000 + 20 + 100 + 50);
}

TEST_F(ProgressClaimTest, LeagueStepPrizesNeedTheSeasonAndTheStepReached) {
    Json prize = Prizes({Line("coin", 100)});
    auto claim = [&](int leagueIndex, int step, const Json& prizes) {
        return Call("takePrizeLeague", Json{{"index", leagueIndex}, {"step", step}, {"prizes", prizes}});
    };
    EXPECT_EQ(claim(1, 1, prize).body, "notRegister");
    // Two wins finish both league steps of the arena road. Without them openLeagueV2 would answer
    // "notYet" and there would be no season to claim in.
    Matches(2);
    ASSERT_EQ(Call("openLeagueV2", Json{{"arenaType", 1}}).status, 200);
    EXPECT_EQ(claim(1, 1, prize).body, "notYet") << "before the first league step";
    Matches(1);  // step 1 of league 1
    EXPECT_EQ(claim(1, 1, prize).body, "ok");
    EXPECT_EQ(claim(1, 1, prize).body, "isTaked");
    EXPECT_EQ(claim(1, 2, Prizes({Line("gem", 4)})).body, "notYet");
    // The league index must be the one the step belongs to. Step 1 has been reached and even
    // claimed, yet under league 2 the answer is "notValid" and not "isTaked".
    EXPECT_EQ(claim(2, 1, prize).body, "notValid") << "step 1 is league 1's";
    Matches(2);  // steps 2 and 3: league 2
    EXPECT_EQ(claim(1, 2, Prizes({Line("gem", 4)})).body, "ok") << "a lower league's step is reached";
    // For a chest step the claim lists what came out of the chest, here coins and two kinds of
    // card, instead of naming the chest.
    Json steel = Prizes({Line("coin", 90), Line("card", 12, "coldMage"), Line("card", 1, "Hex")});
    EXPECT_EQ(claim(2, 3, steel).body, "ok") << "a chest step pays the chest's contents";
    Json season = Call("getUserProfile").json()["seasion"];
    // The three accepted claims are league 1 steps 1 and 2 and league 2 step 3; the refused ones
    // left no entry.
    EXPECT_EQ(season["takedPrize"].size(), 3u);
    EXPECT_EQ(season["league"], 2);
}

TEST_F(ProgressClaimTest, EnteringALeagueGrantsItsEntryPrizeOnceAndRecordsItAsStepZero) {
    Json config = Json::parse(std::ifstream(FixturePath("RemoteConfig.json")));
    // The array counts from 0 and the league index from 1, so element 0 is league 1. Its prize is
    // granted by openLeagueV2 itself, with no claim sent.
    config["leagueV2"]["league"][0]["enterPrize"] = Prizes({Line("gem", 7), Line("card", 3, "rare")});
    // League 2 tries the less direct kinds of line: a count with one amount per arena, a chest,
    // and a hero line without a name or a count.
    config["leagueV2"]["league"][1]["enterPrize"] = Json{{{"type", "coin"}, {"count", {10, 20}}},
                                                         {{"type", "Chest"}, {"count", {1}}, {"data", "Gold"}},
                                                         {{"type", "Hero"}}};
    configPath = dir.File("config-with-entry-prizes.json");
    // The temporary stream closes at the end of this statement, so the configuration is completely
    // on disk before the restart that makes the server read it.
    std::ofstream(configPath) << config.dump();
    RestartServer();

    Matches(2);
    // Taken after the two wins, so that the difference in gems below comes from entering the
    // league and from nothing else.
    const Json before = Profile();
    ASSERT_EQ(Call("openLeagueV2", Json{{"arenaType", 1}}).status, 200);
    Json profile = Profile();
    EXPECT_EQ(profile["gem"], before["gem"].get<int64_t>() + 7);
    bool rare = false;
    for (const Json& unit : profile["myUnits"]) rare = rare || unit["unit"] == "Bruiser";
    EXPECT_TRUE(rare) << "the rare cards went to a rare unit";
    Json season = Call("getUserProfile").json()["seasion"];
    EXPECT_EQ(season["takedPrize"], (Json{{{"index", 1}, {"step", 0}}}));
    EXPECT_EQ(Call("openLeagueV2", Json{{"arenaType", 1}}).body, "isLeagueStarted");
    EXPECT_EQ(Profile()["gem"], profile["gem"]) << "granted once";

    Matches(1);  // step 1 of league 1
    // The coins of one win are measured over step 2, which crosses into no new league. The balance
    // after step 3 is then this starting value plus two wins plus the entry prize.
    const int64_t coins = Profile()["coin"].get<int64_t>();
    Matches(1);  // step 2: still league 1
    const int64_t win = Profile()["coin"].get<int64_t>() - coins;
    // The fifth win brings the cups to 5 * 30 = 150, which is arena 2. The entry prize therefore
    // pays 20, the second amount in {10, 20}.
    Matches(1);  // step 3: league 2, at arena 2 (150 cups)
    profile = Profile();
    EXPECT_EQ(profile["coin"], coins + 2 * win + 20) << "the arena's amount of the entry prize";
    bool trainer = false;
    for (const Json& hero : profile["myHero"])
        trainer = trainer || (hero["hero"] == "Trainer" && hero["card"].get<int64_t>() >= 1);
    EXPECT_TRUE(trainer) << "a hero line names no hero: Trainer";
    season = Call("getUserProfile").json()["seasion"];
    EXPECT_EQ(season["league"], 2);
    EXPECT_EQ(season["takedPrize"], (Json{{{"index", 1}, {"step", 0}}, {{"index", 2}, {"step", 0}}}));
    // Step 0 exists in takedPrize as a record of the grant. A claim for it is refused even though
    // it names the right league and the right coins.
    Json entry = {{"index", 2}, {"step", 0}, {"prizes", Prizes({Line("coin", 20)})}};
    EXPECT_EQ(Call("takePrizeLeague", entry).status, 409) << "the entry prize is no step to claim";
}

TEST_F(ProgressClaimTest, SeasonPassPrizesGoInStepOrderUpToTheStepReached) {
    // The free and the premium prize of a step are claimed separately: after free step 1 answers
    // "exists", premium step 1 can still be taken.
    auto take = [&](int step, bool free, const Json& prizes) {
        return Call("battlePassTakePrize", Json{{"prizes", prizes}, {"step", step}, {"isFree", free}, {"version", 1}});
    };
    EXPECT_EQ(take(1, true, Prizes({Line("coin", 100)})).body, "ok");
    EXPECT_EQ(take(1, true, Prizes({Line("coin", 100)})).body, "exists");
    EXPECT_EQ(take(1, false, Prizes({Line("gem", 10)})).status, 409) << "the premium prize of step 1 is 5 gems";
    EXPECT_EQ(take(1, false, Prizes({Line("gem", 5)})).body, "ok");
    EXPECT_EQ(take(2, true, Prizes({Line("coin", 40)})).body, "notYet") << "step 2 not reached";
    EXPECT_EQ(take(3, false, Prizes({Line("gem", 8)})).body, "notYet") << "out of order";

    Answer open = Call("battlePassOpenStep");
    ASSERT_EQ(open.status, 200) << open.body;
    EXPECT_EQ(open.json()["currentStep"], 2);
    EXPECT_EQ(open.json()["userTakenFree"], (Json{1}));
    EXPECT_EQ(take(2, true, Prizes({Line("coin", 60), Line("card", 6, "poisoner")})).body, "ok") << "a Wood chest's contents";

    RestartServer();
    EXPECT_EQ(take(2, true, Prizes({Line("coin", 60)})).body, "exists");
    // One gem short of the price: the step opened afterwards takes the balance from 100 to 85, so
    // it costs 15.
    EditMe([](Json& me) { me["profile"]["gem"] = 14; });
    EXPECT_EQ(Call("battlePassOpenStep").body, "gemNeed");
    EditMe([](Json& me) { me["profile"]["gem"] = 100; });
    ASSERT_EQ(Call("battlePassOpenStep").status, 200);
    EXPECT_EQ(Call("battlePassOpenStep").body, "ended") << "no step after the last";
    EXPECT_EQ(Profile()["gem"], 100 - 15);

    // Free step 3 has been reached and not yet taken, so the refusal below comes from the date.
    // Matches can still be played, but their pass field is then the word "ended" instead of an
    // object.
    now = 1717200001;  // after the season
    EXPECT_EQ(Call("battlePassOpenStep").body, "ended");
    EXPECT_EQ(take(3, true, Prizes({Line("coin", 200)})).status, 409);
    EXPECT_EQ(Call("endMatchV3", Json{{"heart", 1}}).json()["lastbattlePass"], "ended");
}

}  // namespace
}  // namespace standin_test

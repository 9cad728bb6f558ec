// The season league: its settings and table, the reached-step rule, the claimable pair with the
// entry prize first, and the step claims against a scripted server.
#include <gtest/gtest.h>

#include "backend/RemoteConfig.h"
#include "backend/RemoteConfigAsset.h"
#include "backend/SeasionProfile.h"
#include "backend/profile.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "progression/ArenaData.h"
#include "progression/League.h"
#include "progression/LeagueController.h"
#include "progression/LeagueData.h"
#include "progression/NodeArenaData.h"
#include "progression/NodeSDLeagueData.h"
#include "progression/RemoteLeague.h"
#include "progression/RoadClaimFixture.h"
#include "progression/RoadTrophy.h"
#include "shell/MsgInfoController.h"
#include "shop/OpenChest.h"

using namespace game;

namespace road_test {
namespace {

class LeagueControllerTest : public RoadClaimFixture {
protected:
    void SetUp() override {
        RoadClaimFixture::SetUp();
        // The arena road is read from an empty object, so the league tests do not depend on arena
        // steps.
        ReadArena("{}");
    }
    const LeagueData& Table() { return *hub->LeagueData->Data; }
    // Returns a copy of the prizes of the first step with that index, or an empty list if there is
    // none. The league is not compared; this works because the test table numbers its steps on
    // through the leagues: 1 to 3 in league 1, then 4, then 5.
    std::vector<Prize> StepPrizes(int step) {
        for (const NodeLeagueStep& s : Table().NodeLeagueStep)
            if (s.Index == step) return s.PrizeCollection;
        return {};
    }
    // The league and step the controller now offers, joined so that one comparison covers both.
    std::pair<int, int> Pair() const { return {league->CurrentIndex(), league->CurrentStep()}; }
};

TEST(RemoteLeague, ReadsTheSeasonWithADefaultForEachMissingKey) {
    auto full = engine::Json::Parse(R"({"id": 4, "name": "Winter", "startUnix": 1000, "nextSeasionUnix": 90000,
                                        "lenDay": 2, "active": true})");
    ASSERT_TRUE(full);
    RemoteLeague season{JsonNode(*full)};
    EXPECT_EQ(season.Id, 4);
    EXPECT_EQ(season.Name, "Winter");
    EXPECT_EQ(season.NextSeasionUnix, 90000);
    EXPECT_TRUE(season.IsActive);
    // The end is the start plus the length in days, 1000 + 172800 = 173800. It does not come from
    // nextSeasionUnix, which is 90000 here.
    EXPECT_EQ(season.EndUnix(), 1000 + 2 * 86400);

    // startUnix is given as a string and must still be read as a number, while the absent keys
    // take their defaults.
    auto partial = engine::Json::Parse(R"({"startUnix": "2000", "lenDay": 0})");
    RemoteLeague thin{JsonNode(*partial)};
    EXPECT_EQ(thin.Id, 0);
    EXPECT_EQ(thin.Name, "Thornwake");
    EXPECT_FALSE(thin.IsActive);
    EXPECT_EQ(thin.EndUnix(), 2000) << "a season of 0 days ends at its start";

    // A node that holds nothing is accepted too and gives the defaults throughout.
    RemoteLeague none{JsonNode()};
    EXPECT_EQ(none.StartUnix, 0);
    EXPECT_EQ(none.Name, "Thornwake");

    // The start lies 647 seconds below the 32-bit maximum of 2147483647, and 30 days add 2592000,
    // so the sum has to be made in 64 bits.
    auto late = engine::Json::Parse(R"({"startUnix": 2147483000, "lenDay": 30})");
    EXPECT_EQ(RemoteLeague(JsonNode(*late)).EndUnix(), 2147483000LL + 30 * 86400) << "no 32-bit overflow";
}

TEST_F(LeagueControllerTest, TheSettingsComeFromTheRunningConfiguration) {
    EXPECT_EQ(RemoteLeague::FromConfig().Id, 0) << "no \"seasion\": all defaults";
    remote->SetConfig(profile_test::Parse(R"({"seasion": {"id": 7, "lenDay": 10}})"));
    // Nothing is initialised again in between: FromConfig looks at the running configuration on
    // each call.
    EXPECT_EQ(RemoteLeague::FromConfig().Id, 7);
    EXPECT_EQ(RemoteLeague::FromConfig().LenDay, 10);
}

TEST_F(LeagueControllerTest, TheTableKeepsJsonOrderAndDefaultsAndOneLeagueCollectsItsSteps) {
    ASSERT_EQ(Table().NodeLeagueData.size(), 3u);
    // League 2 lists an entry prize and league 3 does not. The claimable-pair test below rests on
    // this difference.
    EXPECT_TRUE(Table().NodeLeagueData[2].EnterPrizeCollection.empty()) << "no \"enterPrize\"";
    ASSERT_EQ(Table().NodeLeagueData[1].EnterPrizeCollection.size(), 1u);
    ASSERT_EQ(Table().NodeLeagueStep.size(), 5u);
    // Step 2 carries no prize, which is why the claimable pair goes from step 1 straight to step
    // 3.
    EXPECT_TRUE(Table().NodeLeagueStep[1].PrizeCollection.empty());
    EXPECT_FALSE(Table().NodeLeagueStep[1].CanSave);
    EXPECT_TRUE(Table().NodeLeagueStep[2].CanSave);

    // A League begins with no steps and the caller picks which ones to add, so the comparison of
    // league numbers sits in this loop. Three of the five steps belong to league 1.
    League first(Table().NodeLeagueData[0], {});
    for (const NodeLeagueStep& step : Table().NodeLeagueStep)
        if (step.League == first.LeagueData.Index) first.AddToStepData(step);
    ASSERT_EQ(first.StepDataCollection.size(), 3u);
    EXPECT_EQ(first.StepDataCollection[2].Index, 3);

    // A section of the wrong shape must still leave a Data object behind, with empty collections
    // that can be walked.
    NodeSDLeagueData empty;
    empty.SetData(JsonNode(profile_test::Parse(R"({"league": {"index": 1}})")));
    EXPECT_TRUE(empty.Data->NodeLeagueData.empty()) << "\"league\" that is not an array";
    EXPECT_TRUE(empty.Data->NodeLeagueStep.empty());
    NodeSDLeagueData broken;
    broken.SetData(JsonNode(profile_test::Parse(
        R"({"steps": [{"index": 1, "league": 1, "prizes": [{"type": "Wormhole"}, {"type": "gem", "count": [2]}]}]})")));
    ASSERT_EQ(broken.Data->NodeLeagueStep.size(), 1u);
    EXPECT_EQ(broken.Data->NodeLeagueStep[0].PrizeCollection.size(), 1u) << "the unreadable line alone is left out";
}

TEST_F(LeagueControllerTest, AStepIsReachedBelowThePlayersLeagueOrUpToThePlayersStep) {
    EXPECT_FALSE(league->IsReached(1, 1)) << "no season record: nothing is reached";
    PlaceInLeague(2, 4, {});
    // The league is compared before the step. With the player at 2/4, league 1 is reached whatever
    // the step, even 99, and league 2 up to step 4. 3/1 is not reached although 1 is less than 4.
    const struct {
        int league, step;
        bool reached;
    } cases[] = {{1, 1, true}, {1, 99, true}, {2, 3, true}, {2, 4, true}, {2, 5, false}, {3, 1, false}, {3, 4, false}};
    for (const auto& c : cases) EXPECT_EQ(league->IsReached(c.league, c.step), c.reached) << c.league << "/" << c.step;
}

TEST_F(LeagueControllerTest, TheClaimablePairWalksLeaguesWithTheEntryPrizeFirst) {
    using Pairs = std::vector<std::pair<int, int>>;
    // The player stands on 3/5, the last step of the table, so the answer depends on the claims
    // alone. Step 0 stands for a league's entry prize. Claims made out of order do not carry the
    // pair forward: with only 1/3 taken, it goes back to 1/1.
    const struct {
        Pairs claimed;
        std::pair<int, int> pair;
    } cases[] = {
        {{}, {1, 1}},
        {{{1, 1}}, {1, 3}},                       // step 2 has no prize
        {{{1, 3}}, {1, 1}},
        {{{1, 1}, {1, 3}}, {2, 0}},               // league 2's listed entry prize comes first...
        {{{1, 1}, {1, 3}, {2, 4}}, {2, 0}},       // ...and, unrecorded, holds back every later step
        {{{1, 1}, {1, 3}, {2, 0}}, {2, 4}},
        {{{1, 1}, {1, 3}, {2, 0}, {2, 4}}, {3, 5}},  // league 3 lists no entry prize
    };
    for (const auto& c : cases) {
        PlaceInLeague(3, 5, c.claimed);
        SCOPED_TRACE(testing::PrintToString(c.claimed));
        EXPECT_EQ(Pair(), c.pair);
        // The offered pair must also pass the claim check, including the entry prize at step 0.
        EXPECT_TRUE(league->CanTakePrize(c.pair.first, c.pair.second));
    }
    // Everything claimed: the pair stays on the last one.
    road->Seasion->takedPrize->Take(3, 5);
    // Take writes to the record directly, without the controller, so the pair has to be worked out
    // again by an explicit call.
    league->SetCurrentStepCanTake();
    EXPECT_EQ(Pair(), std::make_pair(3, 5));
    EXPECT_TRUE(league->IsTaked(3, 5));
    EXPECT_FALSE(league->IsTaked(3, 6));
}

TEST_F(LeagueControllerTest, NoSeasonRecordMeansNothingIsClaimed) {
    league->Init();
    // Without a record the pair rests on 1/1 as a starting value; it does not mean the step can be
    // claimed, since IsReached is false in that state.
    EXPECT_EQ(Pair(), std::make_pair(1, 1));
    EXPECT_FALSE(league->IsTaked(1, 1));
}

TEST_F(LeagueControllerTest, AClaimedStepIsSentRolledAndGrantedOnce) {
    PlaceInLeague(1, 3, {});
    Results results;
    league->TakedPrize(1, 1, StepPrizes(1), results.Callback());
    EXPECT_TRUE(league->IsTaked(1, 1)) << "recorded before the answer";
    // The pair has already moved on while the request is under way, passing step 2 because it has
    // no prize.
    EXPECT_EQ(Pair(), std::make_pair(1, 3));
    EXPECT_TRUE(loading->activeSelf());
    // Lets the scripted answer arrive. The checks above see the claim in flight, those below see
    // it settled.
    Pump();
    engine::Json body = LastBody("takePrizeLeague");
    EXPECT_EQ(body["index"].AsInt64(), 1);
    EXPECT_EQ(body["step"].AsInt64(), 1);
    ASSERT_EQ(body["prizes"].size(), 1u);
    EXPECT_EQ(body["prizes"][0]["type"].Text(), "Crystal");
    EXPECT_EQ(results.calls, std::vector<bool>{true});
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    // The player held 5 and the prize adds 4; a second grant would show as 13.
    EXPECT_EQ(user().Crystal, 5 + 4);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(Pair(), std::make_pair(1, 3));
}

TEST_F(LeagueControllerTest, AStepTheServerAlreadyHoldsShowsTheToastAndStaysClaimed) {
    PlaceInLeague(1, 3, {});
    // The status is 200 as for a success, so the outcome has to be told from the body.
    http->Answer("takePrizeLeague", 200, "isTaked");
    Results results;
    league->TakedPrize(1, 1, StepPrizes(1), results.Callback());
    Pump();
    // The callback is not run at all here, neither with true nor with false.
    EXPECT_TRUE(results.calls.empty());
    EXPECT_EQ(toast->txtDescription->text(), "این جایزه را از قبل دریافت کردید.");
    // The claim recorded at sending is kept, because the server holds it too; withdrawing it would
    // offer the step again.
    EXPECT_TRUE(league->IsTaked(1, 1));
    EXPECT_EQ(Pair(), std::make_pair(1, 3));
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    EXPECT_EQ(user().Crystal, 5);
}

TEST_F(LeagueControllerTest, AFailedOrUnregisteredClaimIsWithdrawnAndClaimableAgain) {
    // An unregistered player is reported by the body under status 200 and leaves the callback
    // unrun, while the two failing statuses run it once with false.
    const struct {
        long status;
        const char* body;
        std::vector<bool> calls;
    } cases[] = {{200, "notRegister", {}}, {500, "", {false}}, {0, "", {false}}};
    for (const auto& c : cases) {
        // Step 1 is claimed beforehand, so the test can tell withdrawing one claim from clearing
        // them all.
        PlaceInLeague(1, 3, {{1, 1}});
        // Hidden before each claim, so a message seen afterwards belongs to this pass.
        msgPanel->SetActive(false);
        http->Answer("takePrizeLeague", c.status, c.body);
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        Results results;
        league->TakedPrize(1, 3, StepPrizes(3), results.Callback());
        // Until the answer arrives the claim counts as taken, so the pair leaves league 1 for
        // league 2's entry prize. The failure then brings it back to 1/3.
        EXPECT_EQ(Pair(), std::make_pair(2, 0));
        Pump();
        EXPECT_EQ(results.calls, c.calls);
        EXPECT_FALSE(league->IsTaked(1, 3));
        EXPECT_TRUE(league->IsTaked(1, 1)) << "earlier claims stay";
        EXPECT_EQ(Pair(), std::make_pair(1, 3));
        EXPECT_TRUE(NetworkMessageShown());
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_EQ(user().coin, 100);
    }
    EXPECT_TRUE(log->Contains("شما در لیگ ثبت نام نکردید"));
}

TEST_F(LeagueControllerTest, TheLedgerIsTheCurrentSeasonRecordsAlsoAfterASeasonAnswerReplacesIt) {
    PlaceInLeague(1, 3, {});
    // This shared pointer keeps the replaced record alive, so it can still be checked after the
    // road has let go of it.
    std::shared_ptr<SeasionProfile> old = road->Seasion;
    // A later season answer hands the trophy road a new record with a step claimed elsewhere.
    auto fresh = std::make_shared<SeasionProfile>();
    fresh->InitWithJson(JsonNode(profile_test::Parse(
        R"({"seasionId": 3, "league": 1, "step": 3, "takedPrize": [{"index": 1, "step": 1}]})")));
    road->Seasion = fresh;
    EXPECT_TRUE(league->IsTaked(1, 1));
    // No callback is given; the claim must be recorded and its answer handled all the same. The
    // controller has to look up the record through the road at this moment, since a pointer kept
    // from earlier would write to the old one.
    league->TakedPrize(1, 3, StepPrizes(3), nullptr);
    EXPECT_TRUE(fresh->IsTaked(1, 3));
    EXPECT_FALSE(old->IsTaked(1, 3)) << "the replaced record is left alone";
    EXPECT_EQ(Pair(), std::make_pair(2, 0));
    // Settles the pending answer before the record is replaced once more.
    Pump();

    // A record made without a ledger gets one at the first claim.
    road->Seasion = std::make_shared<SeasionProfile>();
    // The position is set by hand so that step 1 lies within the player's reach.
    road->Seasion->League = 1;
    road->Seasion->Step = 1;
    league->TakedPrize(1, 1, StepPrizes(1), nullptr);
    EXPECT_TRUE(league->IsTaked(1, 1));
    Pump();
}

TEST_F(LeagueControllerTest, TheShippedRoadTablesAndSeasonReadWhole) {
    std::string error;
    std::optional<engine::Json> doc = remote_config_test::LoadDefaultConfig(&error);
    ASSERT_TRUE(doc.has_value()) << error;
    remote->SetConfig(*doc);
    // Errors logged up to here are set aside, so only reading the two tables can change the count.
    const size_t errors = log->Count(engine::Log::Level::Error);
    hub->ArenaData->SetData(remote->FindConfigJson("arenaV3"));
    hub->LeagueData->SetData(remote->FindConfigJson("leagueV2"));
    EXPECT_EQ(log->Count(engine::Log::Level::Error), errors) << log->Text();

    // In this test road is the raw JSON and hides the fixture's road.
    const engine::Json& road = (*doc)["arenaV3"];
    const ArenaData& arenas = *hub->ArenaData->Data;
    ASSERT_EQ(arenas.ArenaStepCollection.size(), road["arenaSteps"].size());
    size_t rewardSteps = 0;
    for (size_t a = 0; a < arenas.ArenaStepCollection.size(); ++a) {
        const ArenaStepData& arenaRead = arenas.ArenaStepCollection[a];
        // The counts in the raw JSON are compared with the parsed collections arena by arena, so
        // an entry dropped while reading shows up with its arena's index.
        const engine::Json& unlock = road["arenaSteps"][a]["unlock"];
        rewardSteps += arenaRead.Step.size();
        EXPECT_EQ(arenaRead.Unlock.unitCollection.size(), unlock["units"].size()) << arenaRead.Index;
        EXPECT_EQ(arenaRead.Unlock.heroCollection.size(), unlock["heros"].size()) << arenaRead.Index;
        EXPECT_EQ(arenaRead.Unlock.UnlockFeatureCollection.size(), unlock["unlockFeature"].size()) << arenaRead.Index;
        for (const NodeArenaStep& step : arenaRead.Step) EXPECT_FALSE(step.PrizeCollection.empty()) << arenaRead.Index;
    }
    // rewardSteps adds up the steps of all arenas, while the league steps lie in one flat
    // collection.
    EXPECT_EQ(arenas.NodeArenaLeagueStep.size(), rewardSteps) << "one league step beside each reward step";

    const LeagueData& table = Table();
    EXPECT_EQ(table.NodeLeagueData.size(), (*doc)["leagueV2"]["league"].size());
    EXPECT_EQ(table.NodeLeagueStep.size(), (*doc)["leagueV2"]["steps"].size());
    PlaceInLeague(1, 1, {});
    // An entry prize listed for league 1 would give 1/0 here instead.
    EXPECT_EQ(Pair(), std::make_pair(1, 1)) << "no listed entry prize holds the first step back";

    RemoteLeague season = RemoteLeague::FromConfig();
    EXPECT_GT(season.Id, 0);
    EXPECT_GT(season.LenDay, 0);
    // The shipped season must not run past the start of the next one. The comparison is made in 64
    // bits because EndUnix can exceed the 32-bit range.
    EXPECT_LE(season.EndUnix(), int64_t{season.NextSeasionUnix});
}

}  // namespace
}  // namespace road_test

// The arena road's queries and claim cursor, and its claims against a scripted server.
#include <gtest/gtest.h>

#include "backend/profile.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "engine/GameObject.h"
#include "progression/ArenaController.h"
#include "progression/ArenaData.h"
#include "progression/NodeArenaData.h"
#include "progression/RoadClaimFixture.h"
#include "shell/MsgInfoController.h"
#include "shop/OpenChest.h"
#include "engine/ui/Label.h"

using namespace game;

namespace road_test {
namespace {

// Checks the arena road in two layers: the table's own queries by best cups, and the controller
// with its two claim cursors, one for reward steps and one for league steps. ReadArena loads a
// player's arena record from JSON and is called first, since the cursors follow from that record.
// A claim is recorded and its cursor moves at once, then Pump lets the scripted answer arrive:
// success opens the summary, which grants the prizes, and a failure takes the record back. The
// claim tests therefore look at the state both before and after Pump.
class ArenaControllerTest : public RoadClaimFixture {
protected:
    // Read from the hub at each call, so a road loaded with SetData halfway through a test is the
    // one queried.
    const ArenaData& Road() { return *hub->ArenaData->Data; }
    void SetMaxCup(int cups) { user().Arena.MaxCup = cups; }
    // Arena and step are matched by their Index, not by their position in the lists; a pair the
    // road does not have gives an empty list.
    std::vector<Prize> RewardPrizes(int arenaIndex, int step) {
        for (const ArenaStepData& a : Road().ArenaStepCollection)
            if (a.Index == arenaIndex)
                for (const NodeArenaStep& s : a.Step)
                    if (s.Index == step) return s.PrizeCollection;
        return {};
    }
    // Arena first, step second, so that one comparison covers both halves of the cursor.
    std::pair<int, int> Cursor() const { return {arena->CurrentIndex(), arena->CurrentStep()}; }
};

TEST_F(ArenaControllerTest, TheTableReadsLeagueStepsHeroesAndFeaturesWithUnknownFeaturesAsTheFirst) {
    engine::Json doc = profile_test::Parse(R"({
        "arenaSteps": [{"index": 1, "needCup": 0, "unlock": {
            "units": ["archer", "nobody"], "heros": ["Hadi", "Ghost"],
            "unlockFeature": ["TournamentClassic", "Teleport", "1", "7", ""]}}],
        "leagueSteps": [{"index": 1, "canSave": true, "prizes": [{"type": "gem", "count": [3]},
                                                                 {"type": "Spaceship", "count": [1]}]},
                        {"index": 2}]})");
    ArenaData road{JsonNode(doc)};
    const NodeArenaUnlock& unlock = road.ArenaStepCollection.at(0).Unlock;
    EXPECT_EQ(unlock.unitCollection, (std::vector<UnitName>{UnitName::archer}));
    EXPECT_EQ(unlock.heroCollection, (std::vector<HeroType>{HeroType::Hadi}));
    // Five texts give five entries: "1" reads as TournamentClassic just as the name does, and an
    // unknown name or number falls back to FactionBooster. Unknown units and heroes are dropped
    // instead, so those lists get shorter.
    EXPECT_EQ(unlock.UnlockFeatureCollection,
              (std::vector<UnlockFeature>{UnlockFeature::TournamentClassic, UnlockFeature::FactionBooster,
                                          UnlockFeature::TournamentClassic, UnlockFeature::FactionBooster,
                                          UnlockFeature::FactionBooster}));
    ASSERT_EQ(road.NodeArenaLeagueStep.size(), 2u);
    EXPECT_TRUE(road.NodeArenaLeagueStep[0].CanSave);
    ASSERT_EQ(road.NodeArenaLeagueStep[0].PrizeCollection.size(), 1u) << "the unreadable line is left out";
    EXPECT_EQ(road.NodeArenaLeagueStep[0].PrizeCollection[0].Count(), 3);
    // The second league step has nothing but its index: a missing "canSave" reads as false and
    // missing "prizes" as an empty list.
    EXPECT_FALSE(road.NodeArenaLeagueStep[1].CanSave);
    EXPECT_TRUE(road.NodeArenaLeagueStep[1].PrizeCollection.empty());
    // A null node gives an empty table, so a document without a road can still be read.
    EXPECT_TRUE(ArenaData(JsonNode()).NodeArenaLeagueStep.empty());
}

TEST_F(ArenaControllerTest, WhereThePlayerStandsByBestCups) {
    ReadArena("{}");
    // A road numbered from 5 whose first arena needs cups: below it the arena number is 1 while
    // ArenaMax stands in the first arena.
    const char* late = R"({"arenaSteps": [{"index": 5, "needCup": 100}, {"index": 6, "needCup": 400}]})";
    // The rows sit on both sides of each threshold. The end flag asks for exactly the last arena's
    // cups: 700 gives true on the fixture's road, while 701 and 5000 give false, and the late road
    // gives true at 400.
    const struct {
        const char* road;  // nullptr: the fixture's road (1 at 0 cups, 2 at 300, 3 at 700)
        int maxCup, indexArena, arenaMax, currentArena;
        bool endArena;
    } cases[] = {
        {nullptr, 0, 1, 1, 1, false},   {nullptr, 299, 1, 1, 1, false}, {nullptr, 300, 2, 2, 2, false},
        {nullptr, 699, 2, 2, 2, false}, {nullptr, 700, 3, 3, 3, true},  {nullptr, 701, 3, 3, 3, false},
        {nullptr, 5000, 3, 3, 3, false}, {late, 0, 1, 5, 6, false},    {late, 99, 1, 5, 6, false},
        {late, 100, 5, 5, 5, false},    {late, 400, 6, 6, 6, true},     {"{}", 0, 1, 1, 0, false},
        {"{}", 50, 1, 1, 0, false},
    };
    for (const auto& c : cases) {
        // Each row loads its own road, the fixture's included, so no row depends on the one before
        // it.
        if (c.road) hub->ArenaData->SetData(JsonNode(profile_test::Parse(c.road)));
        else hub->ArenaData->SetData(JsonNode(profile_test::Parse(kArenaRoad)));
        SetMaxCup(c.maxCup);
        SCOPED_TRACE(std::string(c.road ? c.road : "fixture road") + " at " + std::to_string(c.maxCup) + " cups");
        EXPECT_EQ(Road().GetIndexArena(), c.indexArena);
        EXPECT_EQ(arena->ArenaMax(), c.arenaMax);
        // On the late road 99 cups give arena number 1, which no arena there carries, hence 6. A
        // road without arenas gives an arena with Index 0.
        EXPECT_EQ(Road().GetCurrentArena().Index, c.currentArena) << "no arena numbered 1: the last one";
        EXPECT_EQ(Road().IsEndArena(), c.endArena);
    }
}

TEST_F(ArenaControllerTest, FeaturesUnlockByTheArenaReached) {
    ReadArena("{}");
    // TournamentClassic belongs to arena 2 at 300 cups and FactionBooster to arena 3 at 700. With
    // 300 cups only the first is open, and with 700 both are, so a feature stays open in the
    // arenas after its own.
    const struct {
        int maxCup;
        bool tournamentHere, boosterHere, tournament, booster;
    } cases[] = {{0, false, false, false, false}, {300, true, false, true, false}, {700, true, true, true, true}};
    for (const auto& c : cases) {
        SetMaxCup(c.maxCup);
        SCOPED_TRACE(c.maxCup);
        EXPECT_EQ(Road().IsUnLockFeature(UnlockFeature::TournamentClassic), c.tournamentHere);
        EXPECT_EQ(Road().IsUnLockFeature(UnlockFeature::FactionBooster), c.boosterHere);
        EXPECT_EQ(arena->IsUnlockFeature(UnlockFeature::TournamentClassic), c.tournament);
        EXPECT_EQ(arena->IsUnlockFeature(UnlockFeature::FactionBooster), c.booster);
    }
    EXPECT_EQ(Road().GetIndexUnLockFeature(UnlockFeature::FactionBooster), 3);
    EXPECT_EQ(arena->GetArenaUnlockFeature(UnlockFeature::TournamentClassic), 2);

    // A road that unlocks nothing: the last arena's number for the road, 1 for the controller.
    hub->ArenaData->SetData(JsonNode(profile_test::Parse(
        R"({"arenaSteps": [{"index": 1, "needCup": 0}, {"index": 2, "needCup": 300}]})")));
    // 5000 cups lie far above both arenas, so the feature is locked because no arena lists it and
    // not for want of cups.
    SetMaxCup(5000);
    EXPECT_FALSE(arena->IsUnlockFeature(UnlockFeature::FactionBooster));
    EXPECT_EQ(Road().GetIndexUnLockFeature(UnlockFeature::FactionBooster), 2);
    EXPECT_EQ(arena->GetArenaUnlockFeature(UnlockFeature::FactionBooster), 1);
}

TEST_F(ArenaControllerTest, TheRewardCursorIsTheFirstUnclaimedStepInRoadOrder) {
    // The search takes the first gap in road order. A claim on step 2 alone leaves the cursor at
    // {1, 1}, a claim in arena 2 does not carry it past the open {1, 2}, and a claim on a step the
    // road does not have, 9 of arena 9, changes nothing.
    const struct {
        const char* taken;
        std::pair<int, int> cursor;
    } cases[] = {
        {"[]", {1, 1}},
        {R"([{"index": 1, "step": 1}])", {1, 2}},
        {R"([{"index": 1, "step": 2}])", {1, 1}},
        {R"([{"index": 1, "step": 1}, {"index": 1, "step": 2}])", {2, 1}},
        {R"([{"index": 1, "step": 1}, {"index": 2, "step": 1}])", {1, 2}},
        {R"([{"index": 1, "step": 1}, {"index": 1, "step": 2}, {"index": 2, "step": 1}])", {2, 2}},
        {R"([{"index": 9, "step": 9}])", {1, 1}},
    };
    for (const auto& c : cases) {
        ReadArena(std::string(R"({"takedPrize": )") + c.taken + "}");
        SCOPED_TRACE(c.taken);
        EXPECT_EQ(Cursor(), c.cursor);
        EXPECT_TRUE(arena->CanTakePrize(c.cursor.first, c.cursor.second));
    }
    // With every step claimed the cursor stays where it was.
    user().Arena.TakeArenaPrize(1, 1);
    user().Arena.TakeArenaPrize(1, 2);
    user().Arena.TakeArenaPrize(2, 1);
    // The claims above went into the profile's record and not through the controller, so the
    // cursor has to be searched for again here.
    arena->SetCurrentStepCanTake();
    EXPECT_EQ(Cursor(), std::make_pair(2, 2));
    user().Arena.TakeArenaPrize(2, 2);
    arena->SetCurrentStepCanTake();
    EXPECT_EQ(Cursor(), std::make_pair(2, 2));
}

TEST_F(ArenaControllerTest, TheLeagueCursorFollowsTheLastClaimNotTheLargest) {
    // A loaded list counts from its largest entry: [3, 1, 2] gives 4, not 3. A claim added
    // afterwards counts as the last one even if it is smaller: [2, 5] followed by 3 gives 4, not
    // 6. An empty record starts at step 1.
    const struct {
        const char* loaded;
        std::vector<int> appended;
        int cursor;
    } cases[] = {{"[]", {}, 1}, {"[1, 2, 3]", {}, 4}, {"[3, 1, 2]", {}, 4}, {"[2, 5]", {3}, 4}};
    for (const auto& c : cases) {
        ReadArena(std::string(R"({"takedPrizeLeague": )") + c.loaded + "}");
        for (int step : c.appended) user().Arena.TakeLeaguePrize(step);
        arena->SetCurrentStepCanTakeLeague();
        SCOPED_TRACE(c.loaded);
        EXPECT_EQ(arena->CurrentLeagueStep(), c.cursor);
        EXPECT_TRUE(arena->CanTakeLeaguePrize(c.cursor));
        // The league is claimed strictly in order: the step right after the cursor is refused.
        EXPECT_FALSE(arena->CanTakeLeaguePrize(c.cursor + 1));
    }
}

TEST_F(ArenaControllerTest, AClaimedRewardStepIsSentRolledGrantedOnceAndMovesTheCursor) {
    ReadArena(R"({"maxAmaturePoint": 400, "takedPrize": [{"index": 1, "step": 1}, {"index": 1, "step": 2}]})");
    ASSERT_EQ(Cursor(), std::make_pair(2, 1));
    Results results;
    // One line of each kind: a plain amount, a chest that is not sent but still decides the chest
    // the summary shows, and cards that the roll may split over several units.
    std::vector<Prize> lines = Lines(R"([{"type": "Crystal", "count": [3]}, {"type": "Chest", "data": "Gold"},
                                         {"type": "card", "count": [4], "data": "common"}])");
    arena->TakedPrize(2, 1, lines, results.Callback());
    EXPECT_TRUE(user().Arena.IsTaked(2, 1)) << "recorded before the answer";
    EXPECT_EQ(Cursor(), std::make_pair(2, 2));
    Pump();

    engine::Json body = LastBody("takePrizeArena");
    EXPECT_EQ(body["index"].AsInt64(), 2);
    EXPECT_EQ(body["step"].AsInt64(), 1);
    // A reward step is sent with "index" and without "isLeague"; a league step is sent the other
    // way round.
    EXPECT_EQ(body.find("isLeague"), nullptr);
    const engine::Json& sent = body["prizes"];
    // One Crystal line and at least one card line. The exact number depends on how the roll
    // spreads the 4 commons, so the test adds up their counts instead.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0]["type"].Text(), "Crystal");
    long long cards = 0;
    for (size_t i = 1; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i]["type"].Text(), "card") << "the chest line is dropped by the roll";
        // Lines are numbered anew after the roll: the card line stood third in the list, yet its
        // first sent line has index 1 because the chest is gone.
        EXPECT_EQ(sent[i]["index"].AsInt64(), static_cast<long long>(i));
        cards += sent[i]["count"].AsInt64().value_or(0);
    }
    EXPECT_EQ(cards, 4) << "the commons dealt to owned units";

    EXPECT_EQ(results.calls, std::vector<bool>{true});
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_EQ(summary->chestType, ChestType::Gold);
    EXPECT_EQ(summary->listPrize.size(), sent.size()) << "the lines that were sent";
    // The player had 5 crystals before the claim. The 3 new ones are there while the summary is
    // still open, and the check after its closing expects 8 again, so closing grants nothing more.
    EXPECT_EQ(user().Crystal, 5 + 3) << "granted once, by the summary";
    EXPECT_FALSE(loading->activeSelf());

    // The frame is switched on first, otherwise finding it hidden after the click would prove
    // nothing.
    frame->SetActive(true);
    summary->Click();
    EXPECT_FALSE(frame->activeSelf()) << "closing leaves the trophy road page without the menu frame";
    Pump();
    EXPECT_EQ(user().Crystal, 8);
    EXPECT_EQ(http->Requests("takePrizeArena").size(), 1u);
}

TEST_F(ArenaControllerTest, AStepTheServerAlreadyHoldsShowsTheToastAndStaysClaimed) {
    ReadArena(R"({"maxAmaturePoint": 100})");
    // The refusal comes with status 200 and is told from a success by the body alone.
    http->Answer("takePrizeArena", 200, "isTaked");
    Results results;
    arena->TakedPrize(1, 1, RewardPrizes(1, 1), results.Callback());
    Pump();
    // The callback is not run at all, neither with true nor with false, so a caller cannot count
    // on hearing back in this case.
    EXPECT_TRUE(results.calls.empty());
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    EXPECT_EQ(toast->txtDescription->text(), "این جایزه را از قبل دریافت کردید.");
    EXPECT_TRUE(user().Arena.IsTaked(1, 1));
    // The claim is kept because the server holds it too, and the cursor goes on to the next step.
    // The coins stay at 100, as nothing is granted.
    EXPECT_EQ(Cursor(), std::make_pair(1, 2));
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    EXPECT_EQ(user().coin, 100);
}

TEST_F(ArenaControllerTest, AFailedClaimIsWithdrawnSoTheStepCanBeClaimedAgain) {
    // An error from the server and a status of 0, which is no HTTP status, have to end alike.
    for (long status : {500L, 0L}) {
        ReadArena(R"({"maxAmaturePoint": 100, "takedPrize": [{"index": 1, "step": 1}], "takedPrizeLeague": [1]})");
        // The first round leaves the message open, so it is closed here; otherwise the second
        // round would pass on the old one.
        msgPanel->SetActive(false);
        http->Answer("takePrizeArena", status, "");
        SCOPED_TRACE(status);
        Results reward, leagueStep;
        arena->TakedPrize(1, 2, RewardPrizes(1, 2), reward.Callback());
        arena->TakedArenaLeaguePrize(2, Road().NodeArenaLeagueStep[1].PrizeCollection, leagueStep.Callback());
        // Both claims are open at once, and each has moved its own cursor before any answer. After
        // Pump each is withdrawn separately: the reward cursor returns from {2, 1} to {1, 2} and
        // the league cursor from 3 to 2.
        EXPECT_EQ(Cursor(), std::make_pair(2, 1));
        EXPECT_EQ(arena->CurrentLeagueStep(), 3);
        Pump();
        EXPECT_EQ(reward.calls, std::vector<bool>{false});
        EXPECT_EQ(leagueStep.calls, std::vector<bool>{false});
        EXPECT_FALSE(user().Arena.IsTaked(1, 2));
        EXPECT_TRUE(user().Arena.IsTaked(1, 1)) << "earlier claims stay";
        EXPECT_EQ(user().Arena.takedPrizeLeague, std::vector<int32_t>{1});
        EXPECT_EQ(Cursor(), std::make_pair(1, 2));
        EXPECT_EQ(arena->CurrentLeagueStep(), 2);
        EXPECT_TRUE(NetworkMessageShown());
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_FALSE(summary->gameObject()->activeSelf());
    }
}

TEST_F(ArenaControllerTest, ALeagueStepIsSentInTheLeagueFormAndStaysClaimed) {
    ReadArena(R"({"leagueSteps": 2, "takedPrizeLeague": [1]})");
    Results results;
    arena->TakedArenaLeaguePrize(2, Road().NodeArenaLeagueStep[1].PrizeCollection, results.Callback());
    EXPECT_EQ(arena->CurrentLeagueStep(), 3);
    Pump();
    engine::Json body = LastBody("takePrizeArena");
    // The league form names just the step, since league steps belong to no arena.
    EXPECT_EQ(body.find("index"), nullptr);
    EXPECT_EQ(body["step"].AsInt64(), 2);
    EXPECT_TRUE(body["isLeague"].AsBool());
    ASSERT_EQ(body["prizes"].size(), 1u);
    EXPECT_EQ(body["prizes"][0]["count"].AsInt64(), 3);
    EXPECT_EQ(results.calls, std::vector<bool>{true});
    EXPECT_EQ(summary->chestType, ChestType::None) << "no chest line";
    EXPECT_EQ(user().Arena.takedPrizeLeague, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(arena->CurrentLeagueStep(), 3);
}

TEST_F(ArenaControllerTest, PrizesThatCannotBeRolledAreNotSentAndTheClaimIsWithdrawn) {
    ReadArena(R"({"maxAmaturePoint": 100})");
    Results results;
    arena->TakedPrize(1, 1, Lines(R"([{"type": "card", "count": [2], "data": "dragon"}])"), results.Callback());
    // The callback has already run although Pump was not called: the failed roll is reported
    // inside the call, and no answer is waited for.
    EXPECT_EQ(results.calls, std::vector<bool>{false});
    EXPECT_TRUE(http->Requests("takePrizeArena").empty());
    // The claim was recorded before the roll was known to fail, so it has to be taken back, or the
    // step would count as claimed without its prize.
    EXPECT_FALSE(user().Arena.IsTaked(1, 1));
    EXPECT_EQ(Cursor(), std::make_pair(1, 1));
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(log->Contains("cannot be rolled"));
}

}  // namespace
}  // namespace road_test

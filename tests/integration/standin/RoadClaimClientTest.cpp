// The client's arena road and season league claims against the stand-in over real HTTP: a step
// claimed is granted once and answered "isTaked" after that, and a claim whose prizes the step
// cannot give is refused, grants nothing and leaves the step claimable.
#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/SeasionProfile.h"
#include "backend/profile.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "progression/ArenaController.h"
#include "progression/ArenaData.h"
#include "progression/LeagueController.h"
#include "progression/LeagueData.h"
#include "progression/NodeArenaData.h"
#include "progression/NodeSDLeagueData.h"
#include "progression/LeagueContent.h"
#include "progression/LeagueStep.h"
#include "progression/RoadTrophy.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "shop/PrizeTemplates.h"
#include "support/ClaimScreens.h"

namespace standin_test {
namespace {

// Exercises both claim controllers from request to wallet. SetUp builds the screens and logs a
// guest in, Wins reports matches straight to the server, and Load then brings the configuration
// and profile into the client. Wins therefore has to come before Load. After that, Claim sends one
// request, waits for it to settle and returns what the callback received, and the tests compare
// the client's state with the profile the server reads back.
class RoadClaimClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        game::UiCtrl* ui = game::UiCtrl::ins;
        scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
        summary = test::AddPrizeSummary(*scene, *ui);
        toast = test::AddToast(*scene, *ui);
        // The controllers are only created here. Load initialises them once there is a profile, so
        // a test has to call Load before it claims.
        arena = scene->CreateObject("ArenaController")->AddComponent<game::ArenaController>();
        league = scene->CreateObject("LeagueController")->AddComponent<game::LeagueController>();

        // A failed ASSERT inside a helper returns from that helper alone; this wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(LoginAsGuest());
    }
    // Goes to the server directly with the player's token. A failed ASSERT ends this loop but not
    // the calling test.
    void Wins(int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(CallAs(Token(), "endMatchV3", Json{{"questIdList", Json::array()}, {"heart", 2}}).status, 200);
    }
    // The profile as the start-up reads it, with the season record handed to the trophy road, and
    // both controllers initialised.
    void Load() {
        LoadConfigAndProfile();
        Settle();
        // Asks for the profile a second time because the season record is taken from the raw
        // answer.
        engine::HttpResponse answer = Run("getUserProfile");
        auto doc = engine::Json::Parse(answer.body);
        ASSERT_TRUE(doc.has_value());
        game::JsonNode season = game::JsonNode(*doc)["seasion"];
        // Without a season object in the answer, Seasion is left as it was, which is how the test
        // of a player without a season gets its null record.
        if (season.IsObject()) {
            game::UiCtrl::ins->roadTrophy->Seasion = std::make_shared<game::SeasionProfile>();
            game::UiCtrl::ins->roadTrophy->Seasion->InitWithJson(season);
        }
        arena->Init();
        league->Init();
    }
    const game::ArenaData& Road() { return *hub->ArenaData->Data; }
    // Looks steps up by their Index values, not by position. An unknown pair yields an empty list
    // rather than a failure, so a claim built on it would ask for no prizes.
    const std::vector<game::Prize>& RewardPrizes(int arenaIndex, int step) {
        for (const game::ArenaStepData& a : Road().ArenaStepCollection)
            if (a.Index == arenaIndex)
                for (const game::NodeArenaStep& s : a.Step)
                    if (s.Index == step) return s.PrizeCollection;
        // Static, because the function returns a reference and a local list would be gone by the
        // time the caller reads it.
        static const std::vector<game::Prize> none;
        return none;
    }
    // Takes no league number: the first entry with this Index is returned, and an unknown step
    // gives the empty list.
    const std::vector<game::Prize>& LeaguePrizes(int step) {
        for (const game::NodeLeagueStep& s : hub->LeagueData->Data->NodeLeagueStep)
            if (s.Index == step) return s.PrizeCollection;
        static const std::vector<game::Prize> none;
        return none;
    }
    // Claims through `claim` and steps until every answer is handled; what the callback received.
    std::vector<bool> Claim(const std::function<void(std::function<void(bool)>)>& claim) {
        // A list rather than a flag, so that three outcomes stay apart: {true} for a grant,
        // {false} for a claim refused with a callback, and empty when the callback never ran, as
        // for a repeated claim. A callback that ran twice would show too.
        std::vector<bool> calls;
        // Both messages are hidden first, so that one found open afterwards belongs to this claim
        // and not to an earlier one.
        game::MsgCTRL::ins->bg->SetActive(false);
        toast->gameObject()->SetActive(false);
        claim([&calls](bool ok) { calls.push_back(ok); });
        // The callback writes to the local list by reference, so the answer has to be handled
        // before this function returns.
        Settle();
        return calls;
    }
    // An open message box is not enough; the title key must match too, since another message would
    // also activate the box.
    bool NetworkMessageShown() {
        game::MsgCTRL* msg = game::MsgCTRL::ins;
        return msg->bg->activeSelf() && msg->title->text() == "msg_Title_NetworkProblem";
    }
    // The expected text tells the player that this prize was already received.
    bool Toasted() {
        return toast->gameObject()->activeSelf() &&
               toast->txtDescription->text() == "این جایزه را از قبل دریافت کردید.";
    }

    // Raw pointers filled in by SetUp; the fixture never deletes what they point to.
    game::OpenChest* summary = nullptr;
    game::MsgInfoController* toast = nullptr;
    game::ArenaController* arena = nullptr;
    game::LeagueController* league = nullptr;
};

TEST_F(RoadClaimClientTest, ArenaRoadStepsAreGrantedOnceAndAStepCannotGiveOtherPrizes) {
    Wins(2);  // 60 cups: both reward steps of arena 1 and both league steps
    Load();
    ASSERT_TRUE(arena->CanTakePrize(1, 1));
    const int64_t coins = ProfileOf(Token())["coin"].get<int64_t>();

    // Comparing with a list of one checks both that the callback ran exactly once and that it
    // received true.
    EXPECT_EQ(Claim([&](auto done) { arena->TakedPrize(1, 1, RewardPrizes(1, 1), done); }), std::vector<bool>{true});
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + 100);
    EXPECT_TRUE(arena->CanTakePrize(1, 2));

    // The repeated claim shows the toast and leaves the callback uncalled, so the server's coins
    // stay at the first grant's +100.
    EXPECT_TRUE(Claim([&](auto done) { arena->TakedPrize(1, 1, RewardPrizes(1, 1), done); }).empty());
    EXPECT_TRUE(Toasted()) << "the second claim is refused";
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + 100);

    // Step 2 gives 5 gems; 50 are asked for.
    const int64_t gems = ProfileOf(Token())["gem"].get<int64_t>();
    // The client's own gem count is kept beside the server's: a refusal must leave neither side
    // richer.
    const int32_t clientGems = user().gem;
    auto greedy = std::vector<game::Prize>{game::Prize(0, game::PrizeType::gem, 50)};
    // Unlike the repeated claim above, a refusal over the prizes does run the callback, with
    // false.
    EXPECT_EQ(Claim([&](auto done) { arena->TakedPrize(1, 2, greedy, done); }), std::vector<bool>{false});
    EXPECT_TRUE(NetworkMessageShown());
    EXPECT_EQ(ProfileOf(Token())["gem"], gems) << "nothing granted";
    EXPECT_EQ(user().gem, clientGems);
    // After the refusal the client must hold no taken mark, or the step would be lost to the
    // player although nothing was granted.
    EXPECT_FALSE(user().Arena.IsTaked(1, 2));
    EXPECT_TRUE(arena->CanTakePrize(1, 2)) << "claimable again";
    // The same step with its own prizes now goes through. The total is measured from before the
    // refused claim, so the two claims together may add 5 gems and not 55.
    EXPECT_EQ(Claim([&](auto done) { arena->TakedPrize(1, 2, RewardPrizes(1, 2), done); }), std::vector<bool>{true});
    EXPECT_EQ(ProfileOf(Token())["gem"], gems + 5);

    // The league step beside the first reward step.
    ASSERT_TRUE(arena->CanTakeLeaguePrize(1));
    // Entry 0 of the list is claimed under step number 1.
    const auto& besideFirst = Road().NodeArenaLeagueStep.at(0).PrizeCollection;
    EXPECT_EQ(Claim([&](auto done) { arena->TakedArenaLeaguePrize(1, besideFirst, done); }), std::vector<bool>{true});
    EXPECT_TRUE(Claim([&](auto done) { arena->TakedArenaLeaguePrize(1, besideFirst, done); }).empty());
    EXPECT_TRUE(Toasted());
    Json stored = ProfileOf(Token())["arena"];
    // Step 2 appears once although it was claimed twice, so the refused attempt left no record.
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(stored["takedPrize"], (Json{{{"index", 1}, {"step", 1}}, {{"index", 1}, {"step", 2}}}));
    EXPECT_EQ(stored["takedPrizeLeague"], (Json{1}));
    // 100 coins from reward step 1 and 50 from the league step, each counted once despite the
    // repeated claims.
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + 100 + 50);
    // Refusals are ordinary answers here and must not be logged as errors.
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

TEST_F(RoadClaimClientTest, LeagueStepsAreGrantedOnceAndAStepCannotGiveOtherPrizes) {
    Wins(2);
    ASSERT_EQ(CallAs(Token(), "openLeagueV2", Json{{"arenaType", 1}}).status, 200);
    // These wins come after openLeagueV2 so that they count towards the league just opened; the
    // first two were played before it.
    Wins(2);  // steps 1 and 2 of league 1
    Load();
    ASSERT_TRUE(league->CanTakePrize(1, 1));
    // Step 2 is checked here as reached; whether it can be taken is asked once step 1 has been
    // claimed.
    ASSERT_TRUE(league->IsReached(1, 2));
    const int64_t coins = ProfileOf(Token())["coin"].get<int64_t>();

    EXPECT_EQ(Claim([&](auto done) { league->TakedPrize(1, 1, LeaguePrizes(1), done); }), std::vector<bool>{true});
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + 100);
    EXPECT_TRUE(league->CanTakePrize(1, 2));
    EXPECT_TRUE(Claim([&](auto done) { league->TakedPrize(1, 1, LeaguePrizes(1), done); }).empty());
    EXPECT_TRUE(Toasted());

    // Step 2 gives 4 gems; 40 are asked for.
    const int64_t gems = ProfileOf(Token())["gem"].get<int64_t>();
    auto greedy = std::vector<game::Prize>{game::Prize(0, game::PrizeType::gem, 40)};
    EXPECT_EQ(Claim([&](auto done) { league->TakedPrize(1, 2, greedy, done); }), std::vector<bool>{false});
    EXPECT_TRUE(NetworkMessageShown());
    EXPECT_EQ(ProfileOf(Token())["gem"], gems) << "nothing granted";
    EXPECT_FALSE(league->IsTaked(1, 2));
    EXPECT_TRUE(league->CanTakePrize(1, 2)) << "claimable again";

    // Still one grant of 100 coins after three claims: one granted, one repeated, one refused.
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + 100);
    Json season = CallAs(Token(), "getUserProfile").json()["seasion"];
    // The extra braces make a list holding one object, so step 2 must be absent.
    EXPECT_EQ(season["takedPrize"], (Json{{{"index", 1}, {"step", 1}}}));
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

TEST_F(RoadClaimClientTest, APlayerWithoutASeasonEntersTheLeagueAndThePageShowsIt) {
    Wins(2);  // the arena league steps are done
    Load();
    game::RoadTrophy* road = game::UiCtrl::ins->roadTrophy.get();
    ASSERT_EQ(road->Seasion, nullptr) << "the profile has no season yet";
    ASSERT_TRUE(user().Arena.IsEndLeagueSteps);

    road->OpenLeague();
    // The season record comes with the server's answer, so it can be read only after settling.
    Settle();
    ASSERT_NE(road->Seasion, nullptr);
    EXPECT_EQ(road->Seasion->League, 1);

    road->flagLeague = scene->CreateObject("flagLeague");
    road->Init(true);
    EXPECT_TRUE(road->gameObject()->activeSelf());
    ASSERT_FALSE(road->leagueStepCollection.empty());
    // The page must build as many step entries for league 1 as the configuration lists for it.
    EXPECT_EQ(road->leagueStepCollection[0]->leagueStepCollection.size(), game::RoadTrophy::GetLeague(1).StepDataCollection.size());
    // A new entrant has no step yet: the league status shows his points, no league step is marked.
    EXPECT_EQ(road->Seasion->Step, 0);
}

// No wins are played and no league is opened on the server. The client is handed a default season
// record by hand, so its claim goes out and it is the server that turns it down. The callback does
// not run, yet the message is the network one and not the toast, and the mark is taken back so
// that the step can be claimed again.
TEST_F(RoadClaimClientTest, AClaimOutsideTheLeagueIsAnsweredNotRegisteredAndWithdrawn) {
    Load();
    game::UiCtrl::ins->roadTrophy->Seasion = std::make_shared<game::SeasionProfile>();
    game::UiCtrl::ins->roadTrophy->Seasion->SetStepDefult();
    EXPECT_TRUE(Claim([&](auto done) { league->TakedPrize(1, 1, LeaguePrizes(1), done); }).empty());
    EXPECT_TRUE(NetworkMessageShown());
    EXPECT_FALSE(league->IsTaked(1, 1));
    EXPECT_TRUE(league->CanTakePrize(1, 1));
}

}  // namespace
}  // namespace standin_test

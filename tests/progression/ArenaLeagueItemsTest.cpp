// The arena road's items and the league pages: the fills and flag places, the claim buttons, the
// end-of-season prize tiers and when the welcome page opens.
#include <gtest/gtest.h>

#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "progression/ArenaController.h"
#include "progression/ArenaData.h"
#include "progression/ArenaStep.h"
#include "progression/ArenaStepPreview.h"
#include "progression/EndLeague.h"
#include "progression/NodeArenaData.h"
#include "progression/RoadClaimFixture.h"
#include "progression/RoadTrophy.h"
#include "progression/StepRewardArena.h"
#include "progression/WelcomeLeague.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "backend/profile.h"

using namespace game;
using road_test::Results;

namespace {

TEST(ArenaFillTest, RewardStepFillSplitsAtTheThreshold) {
    // Arena at 400, steps at 500 and 700: the first step's halves are 50 below and 100 above.
    struct Case { int cups; float fill; } cases[] = {
        {0, 0}, {449, 0}, {450, 0}, {475, 0.25f}, {499, 0.49f}, {500, 0.5f}, {550, 0.75f}, {600, 1}, {601, 1}, {2000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        EXPECT_NEAR(StepRewardArena::Fill(c.cups, 500, 50, 100), c.fill, 1e-6f);
    }
    // The last step has no next threshold: its upper half uses the lower distance.
    EXPECT_FLOAT_EQ(StepRewardArena::Fill(725, 700, 100, 100), 0.625f);
    // No distance below or above leaves no half-way share, and no division by zero.
    EXPECT_FLOAT_EQ(StepRewardArena::Fill(30, 30, 0, 0), 0) << "the empty lower half wins at the threshold";
    EXPECT_FLOAT_EQ(StepRewardArena::Fill(29, 30, 0, 0), 0);
    EXPECT_FLOAT_EQ(StepRewardArena::Fill(31, 30, 0, 0), 1);
}

TEST(ArenaFillTest, ArenaBlockFillCentresOnTheThreshold) {
    struct Case { int cups, need; float half, fill; } cases[] = {
        {350, 400, 50, 0}, {351, 400, 50, 0.01f}, {400, 400, 50, 0.5f}, {450, 400, 50, 1}, {451, 400, 50, 1},
        {0, 400, 50, 0},
        // The first arena at 0 cups: its lower bound lies below 0, so a new player stands half-way.
        {0, 0, 15, 0.5f}, {15, 0, 15, 1}, {16, 0, 15, 1},
        // No reward step above (half 0): empty below the threshold, full above.
        {700, 700, 0, 0}, {701, 700, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cups << " of " << c.need);
        EXPECT_NEAR(ArenaStep::Fill(c.cups, c.need, c.half), c.fill, 1e-6f);
    }
}

TEST(ArenaFillTest, BarSegmentFillAndWidth) {
    // A segment spanning 300 cups that ends at 700.
    struct Case { int cups; float fill; } cases[] = {{0, 0}, {400, 0}, {401, 1.0f / 300}, {550, 0.5f}, {700, 1}, {701, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        EXPECT_NEAR(ArenaStepPreview::Fill(c.cups, 300, 700), c.fill, 1e-6f);
    }
    EXPECT_FLOAT_EQ(ArenaStepPreview::Fill(5, 0, 0), 1) << "an empty segment never divides";
    EXPECT_EQ(ArenaStepPreview::Width(300, 900, 1000), 333) << "truncated";
    EXPECT_EQ(ArenaStepPreview::Width(300, 0, 1000), 0) << "a road without cups has no width";
}

TEST(ArenaFillTest, FlagStandsRightOfTheBarAndAlongItsFill) {
    struct Case { float fill, y; } cases[] = {{0, -100}, {0.25f, -50}, {0.5f, 0}, {1, 100}};
    for (const Case& c : cases) {
        const engine::Vector3 at = ArenaStep::FlagPosition(40, 60, c.fill, 200);
        EXPECT_FLOAT_EQ(at.x, 20 + 30 + 5);
        EXPECT_FLOAT_EQ(at.y, c.y) << c.fill;
        EXPECT_FLOAT_EQ(at.z, 0);
    }
}

TEST(LeaguePagesTest, EndOfSeasonTierByRank) {
    struct Case { int rank, tier; } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {20, 3}, {21, 4}, {50, 4}, {51, -1}, {999, -1}};
    for (const Case& c : cases) EXPECT_EQ(EndLeague::PrizeTier(c.rank), c.tier) << c.rank;
}

TEST(LeaguePagesTest, WelcomePageConditions) {
    struct Case { int id, shown; long long start, now; int step; bool show; } cases[] = {
        {4, 3, 100, 101, 1, true},
        {4, 4, 100, 101, 1, false},   // this season was shown
        {4, 3, 100, 100, 1, false},   // not at the exact start second
        {4, 3, 101, 100, 1, false},   // not before the start
        {4, 3, 100, 101, 0, false}};  // no season step
    for (const Case& c : cases)
        EXPECT_EQ(WelcomeLeague::ShouldShow(c.id, c.shown, c.start, c.now, c.step), c.show)
            << c.id << "/" << c.shown << " " << c.start << "/" << c.now << " step " << c.step;
}

class ArenaItemsClaimTest : public road_test::RoadClaimFixture {
protected:
    void SetUp() override {
        RoadClaimFixture::SetUp();
        ui->roadTrophy = road;
        ui->topMenu = top;
        road->parentArenaStep = scene->CreateObject("parentArenaStep");
    }
    // A reward step item with its tick and button, bound to step `step` of arena 1.
    StepRewardArena* Item(int step) {
        engine::GameObject* root = scene->CreateObject("StepRewardArena");
        auto* item = root->AddComponent<StepRewardArena>();
        item->objTakedPrize = scene->CreateObject("objTakedPrize", &root->transform());
        item->btnCollectPrize = scene->CreateObject("btnCollectPrize", &root->transform());
        const ArenaStepData& arena1 = hub->ArenaData->Data->ArenaStepCollection[0];
        item->Init(arena1.Step[static_cast<size_t>(step - 1)], arena1.Index);
        return item;
    }
};

TEST_F(ArenaItemsClaimTest, AtTheCursorTheStepClaimsAndTheRoadRebuilds) {
    ReadArena(R"({"maxAmaturePoint": 100})");
    top->cup = 100;
    StepRewardArena* first = Item(1);
    StepRewardArena* second = Item(2);
    EXPECT_TRUE(first->btnCollectPrize->activeSelf());
    EXPECT_FALSE(first->objTakedPrize->activeSelf());
    EXPECT_FALSE(second->btnCollectPrize->activeSelf()) << "reached but not at the cursor";
    EXPECT_FALSE(second->objTakedPrize->activeSelf());

    http->Answer("takePrizeArena", 200, "ok");
    first->CollectPrize();
    Pump();
    EXPECT_EQ(http->Requests("takePrizeArena").size(), 1u);
    EXPECT_TRUE(first->isTaked);
    EXPECT_TRUE(first->objTakedPrize->activeSelf());
    EXPECT_TRUE(user().Arena.IsTaked(1, 1));
    EXPECT_EQ(road->arenaStepCollection.size(), 3u) << "the trophy road was rebuilt";
}

TEST_F(ArenaItemsClaimTest, OffTheCursorATapOnlyRebuilds) {
    ReadArena(R"({"maxAmaturePoint": 100})");
    StepRewardArena* second = Item(2);
    second->CollectPrize();
    Pump();
    EXPECT_TRUE(http->Requests("takePrizeArena").empty());
    EXPECT_FALSE(second->isTaked);
    EXPECT_FALSE(user().Arena.IsTaked(1, 2));
    EXPECT_EQ(road->arenaStepCollection.size(), 3u) << "the trophy road was rebuilt";
}

TEST_F(ArenaItemsClaimTest, EndOfSeasonPopupShowsOneTierOrTheLine) {
    engine::GameObject* root = scene->CreateObject("EndLeagueProbe");
    auto* popup = root->AddComponent<EndLeague>();
    for (auto& tier : popup->prizeCollection) tier = scene->CreateObject("tier", &root->transform());
    engine::PlayerPrefs::SetString("StepEndLeague", "{}");
    SeasionProfile last;
    last.Rank = 21;
    popup->Init(last);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(popup->prizeCollection[i]->activeSelf(), i == 4) << i;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("StepEndLeague")) << "the saved league-flag place is forgotten";
    last.Rank = 51;
    popup->Init(last);
    for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(popup->prizeCollection[i]->activeSelf()) << i;
}

}  // namespace

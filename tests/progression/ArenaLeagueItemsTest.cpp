// The arena road's items and the league pages: the fills and flag places, the claim buttons, the
// end-of-season prize tiers and when the welcome page opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "progression/ArenaController.h"
#include "progression/ArenaLeagueStep.h"
#include "progression/ArenaRoadTemplates.h"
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
#include "shop/ItemPrizeController.h"
#include "shop/PrizeHandler.h"
#include "shop/PrizeTemplates.h"
#include "shell/UiCtrl.h"
#include "backend/profile.h"

using namespace game;
using road_test::Results;

namespace {

// Tests the arena road's and the league's items at three depths. The plain tests call static
// formulas with numbers alone: fills, the flag's place, prize tiers and the welcome condition.
// ArenaItemsClaimTest adds a scene and a scripted server and taps items bound to the loaded road;
// ArenaRowsTest builds on it and makes whole rows from their registered templates. An arena block
// and its reward steps draw one bar for the current cups, taken from top->cup, and one for the
// best cups, loaded by ReadArena as maxAmaturePoint, so both are set before Init.
TEST(ArenaFillTest, RewardStepFillSplitsAtTheThreshold) {
    // Arena at 400, steps at 500 and 700: the first step's halves are 50 below and 100 above.
    struct Case { int cups; float fill; } cases[] = {
        {0, 0}, {449, 0}, {450, 0}, {475, 0.25f}, {499, 0.49f}, {500, 0.5f}, {550, 0.75f}, {600, 1}, {601, 1}, {2000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        // The lower half of the bar covers 450 to 500 and the upper half 500 to 600. At 475 cups
        // it is 25 / 50 of the lower half, 0.25; at 550 it is 0.5 plus 50 / 100 of the upper half,
        // 0.75.
        EXPECT_NEAR(StepRewardArena::Fill(c.cups, 500, 50, 100), c.fill, 1e-6f);
    }
    // The last step has no next threshold: its upper half uses the lower distance.
    EXPECT_FLOAT_EQ(StepRewardArena::Fill(725, 700, 100, 100), 0.625f);
    // No distance below or above leaves no half-way share, and no division by zero.
    EXPECT_FLOAT_EQ(StepRewardArena::Fill(30, 30, 0, 0), 0) << "the empty lower half wins at the threshold";
    EXPECT_FLOAT_EQ(StepRewardArena::Fill(29, 30, 0, 0), 0);
    // With both halves empty the bar has no middle: it is empty up to and at 30 cups and full from
    // 31.
    EXPECT_FLOAT_EQ(StepRewardArena::Fill(31, 30, 0, 0), 1);
    // The upper half has a length of 15 here, but the empty lower half still decides at the
    // threshold, so the result is 0 and not 0.5.
    EXPECT_FLOAT_EQ(StepRewardArena::Fill(0, 0, 0, 15), 0) << "a step at 0 cups is empty without cups";
}

TEST(ArenaFillTest, ArenaBlockFillCentresOnTheThreshold) {
    struct Case { int cups, need; float half, fill; } cases[] = {
        {350, 400, 50, 0}, {351, 400, 50, 0.01f}, {400, 400, 50, 0.5f}, {450, 400, 50, 1}, {451, 400, 50, 1},
        {0, 400, 50, 0},
        // The first arena: its lower bound lies below 0, yet a player without cups sees an empty bar.
        {0, 0, 15, 0}, {1, 0, 15, 16.0f / 30}, {15, 0, 15, 1}, {16, 0, 15, 1},
        // No reward step above (half 0): empty below the threshold, full above.
        {700, 700, 0, 0}, {701, 700, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cups << " of " << c.need);
        // The bar runs from need - half to need + half, so 351 cups give (351 - 350) / 100 = 0.01.
        // In the first arena one cup gives (1 + 15) / 30, while 0 cups are set to 0 instead of the
        // 15 / 30 the same sum would give.
        EXPECT_NEAR(ArenaStep::Fill(c.cups, c.need, c.half), c.fill, 1e-6f);
    }
}

TEST(ArenaFillTest, BarSegmentFillAndWidth) {
    // A segment spanning 300 cups that ends at 700.
    struct Case { int cups; float fill; } cases[] = {{0, 0}, {400, 0}, {401, 1.0f / 300}, {550, 0.5f}, {700, 1}, {701, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        // The arguments are the cups, the segment's length and its end, so the segment starts at
        // 700 - 300 = 400: 401 cups give 1 / 300 and 550 give 150 / 300.
        EXPECT_NEAR(ArenaStepPreview::Fill(c.cups, 300, 700), c.fill, 1e-6f);
    }
    EXPECT_FLOAT_EQ(ArenaStepPreview::Fill(5, 0, 0), 1) << "an empty segment never divides";
    // The segment's share of the road's cups times the full width: 300 / 900 * 1000 = 333.3, cut
    // to 333.
    EXPECT_EQ(ArenaStepPreview::Width(300, 900, 1000), 333) << "truncated";
    EXPECT_EQ(ArenaStepPreview::Width(300, 0, 1000), 0) << "a road without cups has no width";
}

TEST(ArenaFillTest, FlagStandsRightOfTheBarAndAlongItsFill) {
    struct Case { float fill, y; } cases[] = {{0, -100}, {0.25f, -50}, {0.5f, 0}, {1, 100}};
    for (const Case& c : cases) {
        // The x place is half of 40 plus half of 60 plus a gap of 5, so 55 whatever the fill. The
        // y place is measured from the bar's middle, (fill - 0.5) * 200: a fill of 0.25 gives -50.
        const engine::Vector3 at = ArenaStep::FlagPosition(40, 60, c.fill, 200);
        EXPECT_FLOAT_EQ(at.x, 20 + 30 + 5);
        EXPECT_FLOAT_EQ(at.y, c.y) << c.fill;
        EXPECT_FLOAT_EQ(at.z, 0);
    }
}

TEST(LeaguePagesTest, EndOfSeasonTierByRank) {
    // The first three ranks have a tier each, 4 and 20 share tier 3, 21 and 50 share tier 4, and
    // from 51 the result is -1 for no tier. Rank 0 counts like rank 1. The result is an index into
    // the popup's five tier objects.
    struct Case { int rank, tier; } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {20, 3}, {21, 4}, {50, 4}, {51, -1}, {999, -1}};
    for (const Case& c : cases) EXPECT_EQ(EndLeague::PrizeTier(c.rank), c.tier) << c.rank;
}

TEST(LeaguePagesTest, WelcomePageConditions) {
    // The first row meets every condition, and each later row breaks just one of them, so each
    // condition is shown to be needed by itself.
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
        // The trophy road that a tap rebuilds and the menu whose cups the bars follow are hooked
        // into UiCtrl here. This has to be done before an item is tapped or drawn.
        ui->roadTrophy = road;
        ui->topMenu = top;
        road->parentArenaStep = scene->CreateObject("parentArenaStep");
    }
    // A reward step item with its tick and button, bound to step `step` of arena 1.
    StepRewardArena* Item(int step) {
        engine::GameObject* root = scene->CreateObject("StepRewardArena");
        auto* item = root->AddComponent<StepRewardArena>();
        // Only the tick and the button are supplied, as the claim tests look at no other object of
        // the item.
        item->objTakedPrize = scene->CreateObject("objTakedPrize", &root->transform());
        item->btnCollectPrize = scene->CreateObject("btnCollectPrize", &root->transform());
        const ArenaStepData& arena1 = hub->ArenaData->Data->ArenaStepCollection[0];
        // Steps are numbered from 1 and the list from 0; a step of 0 would read outside the list.
        item->Init(arena1.Step[static_cast<size_t>(step - 1)], arena1.Index);
        return item;
    }
};

TEST_F(ArenaItemsClaimTest, AtTheCursorTheStepClaimsAndTheRoadRebuilds) {
    // 100 cups are enough for both steps of arena 1, at 30 and 60, so only the cursor can make
    // their buttons differ.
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
    // The same item turns to claimed by the answer; the test does not bind it anew.
    EXPECT_TRUE(first->isTaked);
    EXPECT_TRUE(first->objTakedPrize->activeSelf());
    EXPECT_TRUE(user().Arena.IsTaked(1, 1));
    EXPECT_EQ(road->arenaStepCollection.size(), 3u) << "the trophy road was rebuilt";
}

TEST_F(ArenaItemsClaimTest, OffTheCursorATapOnlyRebuilds) {
    ReadArena(R"({"maxAmaturePoint": 100})");
    StepRewardArena* second = Item(2);
    // The player has the cups for step 2, but step 1 is still open and the cursor stands there.
    // The tap sends nothing and changes neither the item nor the record.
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
    // A saved value has to exist beforehand, otherwise the check that Init removes it would pass
    // without proof.
    engine::PlayerPrefs::SetString("StepEndLeague", "{}");
    SeasionProfile last;
    // Rank 21 is the first of tier 4, the last of the five objects.
    last.Rank = 21;
    popup->Init(last);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(popup->prizeCollection[i]->activeSelf(), i == 4) << i;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("StepEndLeague")) << "the saved league-flag place is forgotten";
    // The same popup is filled again, so Init also has to switch off the tier it showed before;
    // rank 51 has no tier and leaves all five hidden.
    last.Rank = 51;
    popup->Init(last);
    for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(popup->prizeCollection[i]->activeSelf()) << i;
}

// The rows as the trophy road makes them, from their registered templates.
class ArenaRowsTest : public ArenaItemsClaimTest {
protected:
    void SetUp() override {
        ArenaItemsClaimTest::SetUp();
        // Build finds a template by its name, so both sets are registered before a test asks for a
        // row.
        ArenaRoadTemplates::Register();
        PrizeTemplates::Register();
        ASSERT_TRUE(hub->CoreDataUi);
        // The prize tiles are made from the template names kept here, so a row with prizes needs
        // them set before its Init.
        hub->CoreDataUi->Ref_ItemPrize = PrizeTemplates::kItemPrize;
        hub->CoreDataUi->Ref_SmallItemPrize = PrizeTemplates::kSmallItemPrize;
    }
    template <class C>
    C* Build(const char* name) {
        C* made = engine::ui::ScreenRegistry::Build(name).Get<C>();
        // ASSERT cannot be used in a function that returns a value, so the failure is noted here
        // and the calling test stops on the null result.
        EXPECT_NE(made, nullptr) << name;
        return made;
    }
    // Makes an arena with its steps numbered from 1, without prizes or unlocks. Index 4 lies
    // outside the fixture's road of three arenas, so the claim cursor does not stand on these
    // steps.
    static ArenaStepData Arena(int need, std::vector<int> steps) {
        ArenaStepData arena;
        arena.Index = 4;
        arena.NeedCup = need;
        for (size_t i = 0; i < steps.size(); ++i) {
            NodeArenaStep step;
            step.Index = static_cast<int32_t>(i + 1);
            step.NeedCup = steps[i];
            arena.Step.push_back(step);
        }
        return arena;
    }
};

TEST_F(ArenaRowsTest, BlockHalvesEachStepsDistancesAndStacksLaterStepsAbove) {
    ReadArena(R"({"maxAmaturePoint": 700})");
    top->cup = 550;
    ArenaStep* block = Build<ArenaStep>(ArenaRoadTemplates::kArenaStep);
    ASSERT_TRUE(block);
    block->Init(Arena(400, {500, 700, 1000}));
    ASSERT_EQ(block->stepRewardArenaCollection.size(), 3u);
    // Each half is half the distance to the neighbouring threshold: step 500 has (500 - 400) / 2 =
    // 50 below and (700 - 500) / 2 = 100 above. With 550 cups its bar stands at 0.5 + 50 / 200 =
    // 0.75, while step 700 begins at 600 and is empty. The best of 700 cups fills step 500 and
    // puts step 700 exactly at its middle.
    struct Half { int bottom, top; float cups, best; } halves[] = {{50, 100, 0.75f, 1}, {100, 150, 0, 0.5f}, {150, 150, 0, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const StepRewardArena& step = *block->stepRewardArenaCollection[i];
        EXPECT_EQ(step.diffrentBottom, halves[i].bottom);
        EXPECT_EQ(step.diffrentTop, halves[i].top) << "the last step's upper half is its lower one";
        EXPECT_FLOAT_EQ(step.navbar->fillAmount(), halves[i].cups);
        EXPECT_FLOAT_EQ(step.navbarMaxCup->fillAmount(), halves[i].best);
        // The children stand in reverse: the third step is child 0 and the first is child 2.
        EXPECT_EQ(step.transform().GetSiblingIndex(), static_cast<int>(2 - i)) << "later steps stand above";
    }
    // Half the way from the arena's 400 cups to its first step at 500. The arena's own bar thus
    // covers 350 to 450 and is full at 550 cups.
    EXPECT_FLOAT_EQ(block->Different, 50);
    EXPECT_FLOAT_EQ(block->navbar->fillAmount(), 1);
    EXPECT_EQ(block->PreviewArena->transform().GetSiblingIndex(), 3) << "the head stays below its steps";
}

TEST_F(ArenaRowsTest, UnlockPanelShowsOnlyWhatTheArenaUnlocksAndRebuildsReuseEveryItem) {
    ReadArena(R"({"maxAmaturePoint": 100})");
    ArenaStep* block = Build<ArenaStep>(ArenaRoadTemplates::kArenaStep);
    ASSERT_TRUE(block);
    ArenaStepData arena = Arena(0, {30, 60});
    block->Init(arena);
    EXPECT_FALSE(block->objUnlock->activeSelf()) << "nothing unlocked";

    arena.Unlock.unitCollection = {UnitName::archer, UnitName::coldMage};
    block->Init(arena);
    EXPECT_TRUE(block->objUnlock->activeSelf());
    // The hero part is switched separately from the panel around it, so an arena with units alone
    // shows no empty hero row.
    EXPECT_FALSE(block->objHeroUnlock->activeSelf()) << "units but no heroes";
    EXPECT_EQ(block->parentUnitUnlock->transform().childCount(), 2);

    arena.Unlock.heroCollection = {HeroType::Trainer};
    // Copied before the third Init, so the last comparison shows that the very same step objects
    // are kept, not merely as many of them.
    const std::vector<engine::Ref<StepRewardArena>> steps = block->stepRewardArenaCollection;
    const int children = block->transform().childCount();
    block->Init(arena);
    EXPECT_TRUE(block->objHeroUnlock->activeSelf());
    EXPECT_EQ(block->parentHeroUnlock->transform().childCount(), 1);
    EXPECT_EQ(block->parentUnitUnlock->transform().childCount(), 2) << "cards are reused";
    EXPECT_EQ(block->transform().childCount(), children) << "steps are reused";
    EXPECT_EQ(block->stepRewardArenaCollection, steps);
}

TEST_F(ArenaRowsTest, FirstArenaWithoutCupsShowsEmptyBars) {
    ReadArena("{}");
    top->cup = 0;
    ArenaStep* block = Build<ArenaStep>(ArenaRoadTemplates::kArenaStep);
    ASSERT_TRUE(block);
    block->Init(hub->ArenaData->Data->ArenaStepCollection[0]);  // 0 cups, steps at 30 and 60
    // The first step at 30 makes the arena's half 15, so its bar runs from -15 to 15 and its
    // middle lies at 0 cups. Without the rule for 0 cups a new player would see it half full.
    EXPECT_FLOAT_EQ(block->navbar->fillAmount(), 0);
    EXPECT_FLOAT_EQ(block->navbarMaxCup->fillAmount(), 0);
    for (const auto& step : block->stepRewardArenaCollection) {
        EXPECT_FLOAT_EQ(step->navbar->fillAmount(), 0);
        EXPECT_FLOAT_EQ(step->navbarMaxCup->fillAmount(), 0);
    }
    top->cup = 1;
    // Redraws the bars from the current cups without a new Init.
    block->SetNavbar();
    EXPECT_NEAR(block->navbar->fillAmount(), 16.0f / 30, 1e-6f) << "the first cup climbs the bar from its middle";
}

TEST_F(ArenaRowsTest, LeagueStepIsActiveOnlyBeforeTheSeasonAndAClaimedOneShowsOnlyItsTick) {
    // League step 1 is claimed, so the league cursor stands on step 2, which is league[1].
    ReadArena(R"({"maxAmaturePoint": 100, "leagueSteps": 2, "takedPrizeLeague": [1]})");
    const std::vector<NodeArenaLeagueStep>& league = hub->ArenaData->Data->NodeArenaLeagueStep;
    ArenaLeagueStep* current = Build<ArenaLeagueStep>(ArenaRoadTemplates::kArenaLeagueStep);
    ArenaLeagueStep* claimed = Build<ArenaLeagueStep>(ArenaRoadTemplates::kArenaLeagueStep);
    ASSERT_TRUE(current && claimed);

    current->Init(league[1]);
    EXPECT_TRUE(current->IsActive) << "no season record";
    EXPECT_TRUE(current->txtIndexStep->gameObject()->activeSelf());
    EXPECT_EQ(current->txtIndexStep->text(), "2");
    EXPECT_FALSE(current->objTick->activeSelf());
    EXPECT_TRUE(current->btnCollectPrize->activeSelf()) << "the league cursor is on it";
    struct Case { int step; bool active; } seasons[] = {{0, true}, {3, false}};
    for (const Case& c : seasons) {
        // A season record with step 0 counts as not begun, just like no record; step 3 makes the
        // item inactive. The item reads the season in Init, so it is filled again after each
        // change.
        road->Seasion = std::make_shared<SeasionProfile>();
        road->Seasion->Step = c.step;
        current->Init(league[1]);
        EXPECT_EQ(current->IsActive, c.active) << "season step " << c.step;
    }

    claimed->Init(league[0]);
    EXPECT_TRUE(claimed->isTaked);
    EXPECT_TRUE(claimed->objTick->activeSelf());
    EXPECT_FALSE(claimed->txtIndexStep->gameObject()->activeSelf());
    EXPECT_FALSE(claimed->btnCollectPrize->activeSelf());
    ASSERT_TRUE(claimed->prizeHandler);
    // An empty list would let the loop below pass without a single check. The claimed step keeps
    // its tiles and only hides them.
    ASSERT_FALSE(claimed->prizeHandler->itemPrizeCollection.empty());
    for (const auto& tile : claimed->prizeHandler->itemPrizeCollection) EXPECT_FALSE(tile->gameObject()->activeSelf());
}

TEST_F(ArenaRowsTest, BarSegmentTweensOnlyWhileTheCupsLieInsideIt) {
    ReadArena("{}");
    top->cup = 550;
    ArenaStepPreview* segment = Build<ArenaStepPreview>(ArenaRoadTemplates::kArenaStepPreview);
    ASSERT_TRUE(segment);
    // The arguments are the segment's length, its end, the cups of the whole road and the full
    // width. The segment's own width is 300 / 1000 * 1000 = 300, and 550 cups lie 150 / 300 into
    // it.
    segment->Init(300, 700, 1000, 1000);  // 400 to 700 cups
    EXPECT_FLOAT_EQ(segment->navbar->fillAmount(), 0.5f) << "Init jumps";
    EXPECT_EQ(segment->baseRect->rect().width, 300);

    // 640 cups lie inside the segment, 240 / 300 = 0.8 of the way, so the bar may glide there; it
    // has not moved when SetNavbar returns.
    top->cup = 640;
    segment->SetNavbar(true);
    EXPECT_FLOAT_EQ(segment->navbar->fillAmount(), 0.5f);
    // Partway through, the fill is only held between its start and its end, so the test does not
    // depend on the easing curve.
    Pump(15);
    EXPECT_GT(segment->navbar->fillAmount(), 0.5f);
    EXPECT_LT(segment->navbar->fillAmount(), 0.8f);
    Pump(20);
    EXPECT_NEAR(segment->navbar->fillAmount(), 0.8f, 1e-5f) << "there after 0.5 s";

    top->cup = 900;
    // A tween is asked for again, but 900 cups lie past the end at 700, so the request is passed
    // over and the bar is full at once.
    segment->SetNavbar(true);
    EXPECT_FLOAT_EQ(segment->navbar->fillAmount(), 1) << "past the segment it jumps";
}

TEST_F(ArenaRowsTest, LeagueFlagMovesOntoTheStepWithAnOvershootOrAtOnce) {
    ArenaLeagueStep* item = Build<ArenaLeagueStep>(ArenaRoadTemplates::kArenaLeagueStep);
    ASSERT_TRUE(item);
    engine::GameObject* flag = scene->CreateObject("flag");
    flag->transform().SetLocalPosition({0, -300, 0});
    item->SetFlag(*flag);
    // The flag becomes a child of the step, so its local position is from now on measured from the
    // step and 0 means exactly on it.
    EXPECT_EQ(flag->transform().parent(), &item->parentCup->transform());
    float highest = -1e9f;
    // One frame at a time, because the highest point lies in the middle of the move and is gone
    // once the flag has settled.
    for (int i = 0; i < 60; ++i) {
        Pump(1);
        highest = std::max(highest, flag->transform().localPosition().y);
    }
    EXPECT_GT(highest, 0.5f) << "the out-back ease passes the step before settling";
    EXPECT_NEAR(flag->transform().localPosition().y, 0, 1e-3f);

    // Moved off in both x and y, so the call has to bring back both.
    flag->transform().SetLocalPosition({20, 20, 0});
    // With 0 as the second argument the flag is in place when the call returns, without a Pump.
    item->SetFlag(*flag, 0);
    EXPECT_FLOAT_EQ(flag->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(flag->transform().localPosition().y, 0);
}

}  // namespace

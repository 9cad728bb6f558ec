// The league's rows and pages built from their templates: the league block and its steps, the
// season clock of the status panel, and the welcome page once per season.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/RemoteConfig.h"
#include "backend/SeasionProfile.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/ScreenRegistry.h"
#include "progression/League.h"
#include "progression/LeagueContent.h"
#include "progression/LeagueStatus.h"
#include "progression/LeagueStep.h"
#include "progression/LeagueTemplates.h"
#include "progression/NodeLeagueStep.h"
#include "progression/RoadClaimFixture.h"
#include "progression/RoadTrophy.h"
#include "progression/WelcomeLeague.h"
#include "shell/ClockController.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/PrizeTemplates.h"

using namespace game;

namespace {

// Every season start in these tests is an offset from this fixed time, so a window can be placed
// exactly at a boundary without depending on the real clock.
constexpr int kNow = 1767000000;

class LeagueRowsTest : public road_test::RoadClaimFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the lines after it already use ui, road, hub
        // and clock, which this class doesn't create itself.
        RoadClaimFixture::SetUp();
        ui->roadTrophy = road;
        // Both sets of templates are registered before any test runs, since Build and PageStack
        // look screens up by name.
        LeagueTemplates::Register();
        PrizeTemplates::Register();
        // A fatal failure inside SetUp makes GoogleTest skip the test body, so no test runs with a
        // null CoreDataUi.
        ASSERT_TRUE(hub->CoreDataUi);
        hub->CoreDataUi->Ref_ItemPrize = PrizeTemplates::kItemPrize;
        hub->CoreDataUi->Ref_SmallItemPrize = PrizeTemplates::kSmallItemPrize;
        clock->Now_unix = kNow;
    }
    // The running season: its number and its start relative to now, ten days long.
    void Season(int id, int startFromNow) {
        // The config is put together as text, so both numbers go in as plain JSON integers.
        // Season(4, 3600) gives startUnix 1767003600, and ten days of 86400 seconds put the end at
        // 1767867600.
        remote->SetConfig(profile_test::Parse(R"({"seasion": {"id": )" + std::to_string(id) +
                                              R"(, "lenDay": 10, "startUnix": )" + std::to_string(kNow + startFromNow) +
                                              "}}"));
    }
    // ASSERT macros need a function returning void, so this helper can only record a failure and
    // still returns the null pointer. Callers assert the result themselves before using it.
    template <class C>
    C* Build(const char* name) {
        C* made = engine::ui::ScreenRegistry::Build(name).Get<C>();
        EXPECT_NE(made, nullptr) << name;
        return made;
    }
};

TEST_F(LeagueRowsTest, BlockShowsItsHighestStepOnTopNumberedFromOne) {
    LeagueContent* block = Build<LeagueContent>(LeagueTemplates::kLeagueContent);
    ASSERT_TRUE(block);
    game::League league;
    league.LeagueData.Index = 2;
    // The indices run on across leagues while the labels start again in each league: with five
    // steps per league, 6 is shown as "1" and 10 as "5" in league 2.
    for (int i = 6; i <= 10; ++i) {  // global step indices
        NodeLeagueStep step;
        step.Index = i;
        step.League = 2;
        league.AddToStepData(step);
    }
    block->Init(league, false);
    ASSERT_EQ(block->leagueStepCollection.size(), 5u);
    std::vector<std::string> shown;
    // The labels are read from the children of the parent transform and not from the collection,
    // so this checks the order on screen. The collection follows the same order, with index 10 at
    // its front.
    for (engine::Transform* child : block->parentStep->transform().children())
        shown.push_back(child->gameObject()->GetComponent<LeagueStep>()->txtIndexStep->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"})) << "top to bottom";
    EXPECT_EQ(block->leagueStepCollection[0]->nodeLeagueStep.Index, 10);
    EXPECT_EQ(block->txtCountStep->text(), "5 پلکان");
    EXPECT_EQ(block->txtLeagueIndex->text(), "لیگ 2");

    // The second Init gets the same league on purpose: adding rows without reusing the old ones
    // would leave ten children here.
    block->Init(league, false);
    EXPECT_EQ(block->parentStep->transform().childCount(), 5) << "a rebuild reuses the items";
}

TEST_F(LeagueRowsTest, StepOffersItsCollectButtonOnlyOnTheClaimablePairAndTicksAClaimedOne) {
    ReadArena(R"({"maxAmaturePoint": 100, "isEndLeagueSteps": true})");
    PlaceInLeague(1, 3, {{1, 1}});  // step 1 claimed, step 3 (with prizes) reached
    const std::vector<NodeLeagueStep>& steps = hub->LeagueData->Data->NodeLeagueStep;  // steps 1 to 3 of league 1 first
    ASSERT_GE(steps.size(), 3u);
    LeagueStep* claimed = Build<LeagueStep>(LeagueTemplates::kLeagueStep);
    LeagueStep* current = Build<LeagueStep>(LeagueTemplates::kLeagueStep);
    ASSERT_TRUE(claimed && current);

    // A claimed step shows the tick and hides the button. It is not active either, because the
    // player stands on step 3.
    claimed->Init(steps[0], 1, true);
    EXPECT_TRUE(claimed->isTaked);
    EXPECT_TRUE(claimed->objTick->activeSelf());
    EXPECT_FALSE(claimed->btnCollectPrize->activeSelf());
    EXPECT_FALSE(claimed->IsActive);
    EXPECT_FALSE(claimed->CanTake());

    // Step 3 is reached but not claimed, so the tick and the button swap: no tick, button shown,
    // and CanTake agrees with what the button offers.
    current->Init(steps[2], 3, true);
    EXPECT_TRUE(current->IsActive) << "the player stands on it";
    EXPECT_FALSE(current->objTick->activeSelf());
    EXPECT_TRUE(current->btnCollectPrize->activeSelf());
    EXPECT_TRUE(current->CanTake());
}

TEST_F(LeagueRowsTest, StatusClockCountsToTheStartThenTheEndThenSaysTheLeagueIsOver) {
    engine::GameObject* root = scene->CreateObject("LeagueStatus");
    auto* status = root->AddComponent<LeagueStatus>();
    status->txtPoint = scene->CreateObject("txtPoint", &root->transform())->AddComponent<engine::ui::Label>();
    status->txtTitleTime = scene->CreateObject("txtTitleTime", &root->transform())->AddComponent<engine::ui::Label>();
    status->parentTime = scene->CreateObject("parentTime", &root->transform());
    // Two cases sit exactly on a boundary. Offset 0 means the season starts now, and the clock
    // already counts to the end. Offset -864000 is ten full days ago, so the end is now, and the
    // season already counts as over with its clock hidden.
    const struct {
        int startFromNow;
        const char* title;
        bool clock;
    } cases[] = {{3600, "زمان شروع لیگ", true}, {0, "زمان اتمام لیگ", true}, {-10 * 86400, " تایم لیگ تمام شد", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startFromNow);
        Season(4, c.startFromNow);
        // The same panel is used for all three cases, so each Init has to replace the title and
        // the clock visibility left by the previous one.
        status->Init(120);
        EXPECT_EQ(status->txtPoint->text(), "120");
        EXPECT_EQ(status->txtTitleTime->text(), c.title);
        EXPECT_EQ(status->parentTime->activeSelf(), c.clock);
    }
}

TEST_F(LeagueRowsTest, WelcomePageOpensOncePerSeasonWithTheFirstTitleOnlyOnce) {
    engine::GameObject* root = engine::ui::PageStack::Of(*scene).Prepare(LeagueTemplates::kWelcomeLeague);
    ASSERT_TRUE(root);
    auto* page = root->GetComponent<WelcomeLeague>();
    road->Seasion = std::make_shared<SeasionProfile>();
    road->Seasion->Step = 2;
    // This must come before the first Init: the stored mark is what selects the first-welcome
    // title, and opening the page removes it again.
    WelcomeLeague::SaveIsFirst();
    Season(4, -60);

    page->Init();
    Pump(1);
    EXPECT_TRUE(page->IsOpen());
    EXPECT_EQ(page->txtTitle->text(), WelcomeLeague::KEY_FIRSTWELLCOME);
    EXPECT_EQ(page->txtSeasionId->text(), "فصل 4");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("IsFirstShow")) << "the first welcome is used up";
    // The season number is saved when the page opens. The next Init for season 4 finds it and
    // stays closed.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowSeasionID", 0), 4);

    // The page is closed before Init is repeated, otherwise IsOpen could still be true from the
    // first opening and the check would prove nothing.
    page->Close();
    Pump(1);
    page->Init();
    Pump(1);
    EXPECT_FALSE(page->IsOpen()) << "this season was shown";

    // Season 5 differs from the saved 4, so the page opens again. The first-welcome mark is gone
    // by now, which leaves the ordinary title.
    Season(5, -60);
    page->Init();
    Pump(1);
    EXPECT_TRUE(page->IsOpen());
    EXPECT_EQ(page->txtTitle->text(), WelcomeLeague::KEY_WELLCOME);
}

}  // namespace

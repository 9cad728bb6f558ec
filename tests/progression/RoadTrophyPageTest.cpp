// The trophy road page and the menu's bar over a small arena road and league table: storing
// season answers, the out-of-season place, entering the league, the league flag's walk, and the
// bar's arena choice, segments and league mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/SeasionProfile.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/ArenaRoadTemplates.h"
#include "progression/ArenaStepPreview.h"
#include "progression/LeagueContent.h"
#include "progression/LeagueStep.h"
#include "progression/NodeArenaData.h"
#include "progression/RoadTrophy.h"
#include "progression/RoadTrophyPreview.h"
#include "backend/RemoteConfig.h"
#include "shell/TopMenu.h"
#include "shop/PrizeTemplates.h"
#include "shell/UiCtrl.h"
#include "progression/RoadClaimFixture.h"

using namespace game;

namespace {

constexpr int32_t kStart = 1'000'000;  // the season's start; it lasts 10 days
// The config in SetUp gives no end, only a start and lenDay 10, so this value has to change
// together with lenDay. With the start at 1000000 the end is 1864000.
constexpr int32_t kEnd = kStart + 10 * 86400;
// Five days without a season lie between kEnd and this time, which lets a test stand after one
// season and before the next: kEnd + 10 is inside the gap, kNext + 10 is past it.
constexpr int32_t kNext = kEnd + 5 * 86400;

class RoadTrophyPageTest : public road_test::RoadClaimFixture {
protected:
    // The clock is set 100 seconds into the season, so a test that needs another time has to move
    // it. The saved league place is deleted because the walk test counts on its first Init finding
    // none.
    void SetUp() override {
        RoadClaimFixture::SetUp();
        remote->SetConfig(profile_test::Parse(R"({"seasion": {"id": 3, "lenDay": 10, "startUnix": )" +
                                              std::to_string(kStart) + R"(, "nextSeasionUnix": )" +
                                              std::to_string(kNext) + "}}"));
        SetNow(kStart + 100);
        engine::PlayerPrefs::DeleteKey(RoadTrophy::KEY_ENDSHOWLEAGUESTATE);
        engine::PlayerPrefs::SetInt(RoadTrophy::KEY_ISSHOWLEAGUE, 1);
    }
    // Sets how many arena league steps are done, whether they count as finished, and the best
    // cups. ReadArena then runs Init of the arena and league controllers, so the controllers see
    // the new values at once.
    void Arena(int leagueSteps, bool ended, int maxCup = 0) {
        ReadArena(R"({"leagueSteps": )" + std::to_string(leagueSteps) + R"(, "isEndLeagueSteps": )" +
                  (ended ? "true" : "false") + R"(, "maxAmaturePoint": )" + std::to_string(maxCup) + "}");
    }
    // Puts the record into the road directly, past SetSeasion, so the rule that turns league 0
    // into league 1 does not touch it. Each call makes a new object, which also drops whatever an
    // earlier Init wrote into the old one.
    void Season(int league, int step) {
        road->Seasion = std::make_shared<SeasionProfile>();
        road->Seasion->League = league;
        road->Seasion->Step = step;
    }
    void SavePlace(int league, int step) {
        engine::PlayerPrefs::SetString(RoadTrophy::KEY_ENDSHOWLEAGUESTATE,
                                       R"({"TKey":)" + std::to_string(league) + R"(,"YKey":)" + std::to_string(step) + "}");
    }
    // Runs whole frames of 1/60 second, so the time that passes can exceed the wanted seconds by a
    // fraction of a frame. Zero seconds runs none.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) scene->Step(1.0f / 60.0f);
    }
    // The step index of the league step the flag stands on (0 when none).
    int FlagStep() const {
        // The flag's place is known only by what it hangs under: either the step itself or, where
        // the step has one, its pivotCup. The addresses of the transforms are compared, so
        // flagLeague has to be set before this is called.
        const engine::Transform* parent = road->flagLeague->transform().parent();
        // Step numbers run on across the leagues (league 1 holds 1 to 3, league 2 holds 4, league
        // 3 holds 5), so the index alone tells which step it is.
        for (const auto& block : road->leagueStepCollection)
            for (const auto& step : block->leagueStepCollection)
                if (parent == &step->transform() || (step->pivotCup && parent == &step->pivotCup->transform()))
                    return step->nodeLeagueStep.Index;
        return 0;
    }
};

// The answers cover null, empty text, an empty object, a plain word and a missing member. The
// arena league steps are finished here, the state in which the next test turns an answer of zeros
// into league 1, so a record made by mistake would show.
TEST_F(RoadTrophyPageTest, SeasonAnswersThatCarryNothingAreIgnored) {
    Arena(63, true);
    for (const char* answer : {R"({"s": null})", R"({"s": ""})", R"({"s": {}})", R"({"s": "notRegister"})", "{}"}) {
        engine::Json tree = profile_test::Parse(answer);
        road->SetSeasion(JsonNode(tree)["s"]);
        EXPECT_EQ(road->Seasion, nullptr) << answer;
    }
}

TEST_F(RoadTrophyPageTest, TheLastArenaLeagueStepStartsTheLeagueOnItsFirstStep) {
    // The inputs are ordered step before league, the expected values league before step. At 63
    // steps a record of zeros becomes league 1, step 1. At 62 it stays at zeros, and a record
    // already at league 2, step 4 is kept even at 63.
    struct Case {
        int counter, step, league;
        int wantLeague, wantStep;
    } cases[] = {{63, 0, 0, 1, 1}, {62, 0, 0, 0, 0}, {63, 4, 2, 2, 4}};
    for (const Case& c : cases) {
        Arena(c.counter, true);
        // Without the reset, an answer that was ignored would leave the record of the case before,
        // and the null check below would pass on it.
        road->Seasion.reset();
        engine::Json tree = profile_test::Parse(R"({"seasionId": 3, "league": )" + std::to_string(c.league) +
                                                R"(, "step": )" + std::to_string(c.step) + "}");
        road->SetSeasion(JsonNode(tree));
        ASSERT_NE(road->Seasion, nullptr);
        EXPECT_EQ(road->Seasion->League, c.wantLeague) << c.counter;
        EXPECT_EQ(road->Seasion->Step, c.wantStep) << c.counter;
    }
}

TEST_F(RoadTrophyPageTest, OutsideTheSeasonBeforeTheNextOneTheFinisherStandsOnTheFirstStep) {
    // Only the first case moves the player from step 3 to step 1. Each of the others changes one
    // condition: the next season's start has passed, the arena league steps are unfinished, or the
    // season is still running.
    struct Case {
        int32_t now;
        bool ended;
        int wantStep;
    } cases[] = {{kEnd + 10, true, 1}, {kNext + 10, true, 3}, {kEnd + 10, false, 3}, {kStart + 10, true, 3}};
    for (const Case& c : cases) {
        Arena(10, c.ended);
        SetNow(c.now);
        // Set again for each case, since Init may have changed the step of the record before.
        Season(1, 3);
        road->Init(false);
        EXPECT_EQ(road->Seasion->Step, c.wantStep) << c.now << " " << c.ended;
    }
}

TEST_F(RoadTrophyPageTest, EnteringTheLeagueStoresTheSeasonOnlyFromARealAnswer) {
    Arena(63, true);
    // Both answers come with status 200 but are bare words without dataSeasion, so a successful
    // status alone must not create a record.
    for (const char* body : {"isLeagueStarted", "notYet"}) {
        http->Answer("openLeagueV2", 200, body);
        road->OpenLeague();
        Pump();
        EXPECT_EQ(road->Seasion, nullptr) << body;
    }
    // The body is the same one that is accepted below, so the status 500 is the only reason for it
    // to be dropped.
    http->Answer("openLeagueV2", 500, R"({"dataSeasion": {"seasionId": 3, "league": 1, "step": 2}})");
    road->OpenLeague();
    Pump();
    EXPECT_EQ(road->Seasion, nullptr);

    http->Answer("openLeagueV2", 200, R"({"dataSeasion": {"seasionId": 3, "league": 1, "step": 2}})");
    road->OpenLeague();
    Pump();
    ASSERT_NE(road->Seasion, nullptr);
    EXPECT_EQ(road->Seasion->Step, 2);
    EXPECT_EQ(LastBody("openLeagueV2")["arenaType"].AsInt64(), 1);
}

// The first call is made during the season with unfinished steps, the second with finished steps
// but 10 seconds before the start. Either condition alone has to stop the request, and the one
// check at the end covers both calls.
TEST_F(RoadTrophyPageTest, NoLeagueCallBeforeTheSeasonOrBeforeTheArenaLeagueStepsAreDone) {
    Arena(10, false);
    road->OpenLeague();
    SetNow(kStart - 10);
    Arena(63, true);
    road->OpenLeague();
    Pump();
    EXPECT_TRUE(http->Requests("openLeagueV2").empty());
}

TEST_F(RoadTrophyPageTest, TheLeagueFlagWalksOneStepPerScrollDuration) {
    Arena(63, true);
    road->flagLeague = scene->CreateObject("flagLeague");
    road->isFirst = false;
    Season(1, 3);
    road->Init(false);  // no saved place: stored, no walk
    EXPECT_EQ(engine::PlayerPrefs::GetString(RoadTrophy::KEY_ENDSHOWLEAGUESTATE), R"({"TKey":1,"YKey":3})");
    EXPECT_FALSE(road->animtionCup);

    // Only the record changes; the saved place still says step 3. That difference is what makes
    // the next Init start a walk, here backwards over 3, 2 and 1.
    road->Seasion->Step = 1;
    road->Init(false);
    ASSERT_TRUE(road->animtionCup);
    const float d = hub->CoreDataUi->DurationScroll;
    // This short lead puts the later checks just after a move is due instead of exactly on it: at
    // 0.05, 0.05 + d and 0.05 + 2d seconds the flag stands on 3, 2 and 1.
    Frames(0.05f);
    EXPECT_EQ(FlagStep(), 3);
    Frames(d);
    EXPECT_EQ(FlagStep(), 2);
    Frames(d);
    EXPECT_EQ(FlagStep(), 1);
    // Two more durations show that the flag stops at the record's step and that the coroutine ends
    // by itself.
    Frames(2 * d);
    EXPECT_EQ(FlagStep(), 1);
    EXPECT_FALSE(road->IsRunning(road->animtionCup));
    EXPECT_EQ(engine::PlayerPrefs::GetString(RoadTrophy::KEY_ENDSHOWLEAGUESTATE), R"({"TKey":1,"YKey":1})");
}

// With the arena league steps finished, Init does store a place, as the start of the walk test
// shows. Here they are unfinished, so the key has to stay absent although the record names a
// league and a step.
TEST_F(RoadTrophyPageTest, ThePlaceIsNeverSavedBeforeTheArenaLeagueStepsAreDone) {
    Arena(10, false);
    Season(1, 2);
    road->isFirst = false;
    road->Init(false);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(RoadTrophy::KEY_ENDSHOWLEAGUESTATE));
}

TEST_F(RoadTrophyPageTest, TheLeagueRoadHasOneBlockPerLeagueWithItsSteps) {
    Arena(10, false);
    road->Init(false);
    ASSERT_EQ(road->leagueStepCollection.size(), 3u);
    EXPECT_EQ(road->leagueStepCollection[0]->leagueStepCollection.size(), 3u);
    EXPECT_EQ(road->leagueStepCollection[1]->leagueStepCollection.size(), 1u);
    // GetLeague takes the league's number, not its position in the list: 2 gives the league that
    // stands at position 1.
    League second = RoadTrophy::GetLeague(2);
    EXPECT_EQ(second.LeagueData.Index, 2);
    ASSERT_EQ(second.StepDataCollection.size(), 1u);
    EXPECT_EQ(second.StepDataCollection[0].Index, 4);
    // Arena 1 and 2 take two arena league steps each; the list runs out in arena 2.
    ASSERT_GE(road->arenaStepCollection.size(), 2u);
}

// ---- The menu's bar -------------------------------------------------------------------------------

class RoadTrophyPreviewTest : public RoadTrophyPageTest {
protected:
    // The bar is made 1000 wide on the horizontal axis (0), so a segment's expected width is its
    // share of the stretch times 1000.
    void SetUp() override {
        RoadTrophyPageTest::SetUp();
        engine::GameObject* object = scene->CreateObject("RoadTrophyPreview");
        bar = object->AddComponent<RoadTrophyPreview>();
        engine::ui::RectTransform* rect = engine::ui::RectTransform::Create("navbar");
        rect->transform().SetParent(&object->transform(), false);
        rect->SetSizeWithCurrentAnchors(0, 1000);
        bar->navbar = rect;
        bar->arenaStepPreview = ArenaRoadTemplates::ArenaStepPreview();
    }
    float Width(size_t i) const {
        return engine::ui::RectTransform::Of(bar->arenaStepPreviewCollection[i]->gameObject())->rect().width;
    }
    float Fill(size_t i) const { return bar->arenaStepPreviewCollection[i]->navbar->fillAmount(); }

    RoadTrophyPreview* bar = nullptr;
};

TEST_F(RoadTrophyPreviewTest, TheCurrentArenaFollowsTheCurrentCups) {
    struct Case {
        int32_t cups;
        int arena;
        float total;
    } cases[] = {{0, 1, 300}, {299, 1, 300}, {300, 2, 700}, {699, 2, 700}, {700, 3, 700}};
    for (const Case& c : cases) {
        top->cup = c.cups;
        bar->SetBaseData();
        EXPECT_EQ(bar->CurrentArena, c.arena) << c.cups;
        EXPECT_EQ(bar->TotalNeedCup, c.total) << c.cups;
    }
    // Best cups in arena 2, current cups back in arena 1.
    Arena(10, false, 400);
    // The best cups of 400 belong to arena 2, while 100 current cups belong to arena 1. The bar
    // goes by the current cups in the top menu, the arena data by the best, so the two differ
    // here.
    top->cup = 100;
    bar->SetBaseData();
    EXPECT_EQ(bar->CurrentArena, 1);
    EXPECT_NE(bar->CurrentArena, hub->ArenaData->Data->GetIndexArena());
}

TEST_F(RoadTrophyPreviewTest, TheArenaBarHasASegmentPerStretchBetweenRewardSteps) {
    Arena(10, false, 320);
    top->cup = 320;
    bar->Init();
    EXPECT_FALSE(bar->isLeague);
    // Arena 2: 300 -> 350 -> 400 -> 700 over a bar of 1000 for 400 cups.
    ASSERT_EQ(bar->arenaStepPreviewCollection.size(), 3u);
    // A segment's width is its cups over the arena's 400, times 1000: 50 cups give 125 and the
    // last 300 give 750.
    EXPECT_FLOAT_EQ(Width(0), 125);
    EXPECT_FLOAT_EQ(Width(1), 125);
    EXPECT_FLOAT_EQ(Width(2), 750);
}

TEST_F(RoadTrophyPreviewTest, LeagueModeNeedsTheRoadsEndAndARunningSeason) {
    // The road ends at 700 cups (arena 3 has no steps).
    Arena(63, true, 700);
    top->cup = 700;
    Season(1, 2);
    bar->Init();
    EXPECT_TRUE(bar->isLeague);
    ASSERT_EQ(bar->arenaStepPreviewCollection.size(), 3u);  // league 1: steps 1, 2, 3
    // League segments share the bar equally, whatever their prizes. The player stands on step 2,
    // so the segments up to and including it are full and the third is empty.
    EXPECT_FLOAT_EQ(Width(0), 1000.0f / 3);
    EXPECT_EQ(Fill(0), 1);
    EXPECT_EQ(Fill(1), 1);
    EXPECT_EQ(Fill(2), 0);
    EXPECT_EQ(bar->CurrentLeague, 1);

    Season(0, 0);  // league 0 shows the steps of league 1
    bar->Init();
    EXPECT_EQ(bar->baseDataLeague.size(), 3u);

    // Back to an arena bar with one segment (arena 3, no steps): fewer segments, all rebuilt.
    SetNow(kEnd + 1);
    bar->Init();
    EXPECT_FALSE(bar->isLeague);
    EXPECT_EQ(bar->arenaStepPreviewCollection.size(), 1u);
}

TEST_F(RoadTrophyPreviewTest, ThePrizePreviewIsTheFirstCardOfAUnitThePlayerLacks) {
    // Taken by reference, so the prizes set below land in the hub's own road data. Both steps
    // belong to arena 1, where 10 cups place the player.
    auto& arenas = hub->ArenaData->Data->ArenaStepCollection;
    arenas[0].Step[0].PrizeCollection = Lines(R"([{"type": "card", "data": "archer", "count": [2]},
                                                 {"type": "card", "data": "coldMage", "count": [2]}])");
    arenas[0].Step[1].PrizeCollection = Lines(R"([{"type": "card", "data": "fireMage", "count": [3]}])");
    PrizeTemplates::Register();
    hub->CoreDataUi->Ref_ItemPrize = PrizeTemplates::kItemPrize;
    Arena(10, false);
    bar->prizePivot = scene->CreateObject("prizePivot");
    top->cup = 10;
    bar->Init();
    EXPECT_EQ(bar->prizePivot->transform().childCount(), 1);
    bar->Init();  // rebuilt, never stacked
    // The frames give an item dropped by the second Init time to leave the pivot before the
    // children are counted.
    Frames(0.05f);
    EXPECT_EQ(bar->prizePivot->transform().childCount(), 1);
}

}  // namespace

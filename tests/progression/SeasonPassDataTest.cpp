// The season-pass definition, the day and claim rules on the server clock, and the player record.
#include <gtest/gtest.h>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/JsonNode.h"
#include "progression/BattelePassUser.h"
#include "progression/RoadTrophy.h"
#include "progression/SeasonPassData.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonPassFixture.h"

using namespace game;

namespace season_test {
namespace {

// Builds a definition from JSON text alone, with no scene, clock or server config, so the plain
// tests below need no fixture.
SeasonPassData Read(const std::string& json) { return SeasonPassData(JsonNode(profile_test::Parse(json))); }

// The index members (7, 7, 1, -3) are ignored and the steps are counted 1 to 5 across the days.
// The text in the middle still uses up day number 2, so the following steps belong to day 3.
// GetStep counts from 1 and gives null outside 1 to 5.
TEST(SeasonPassDataTest, StepsAreNumberedOverAllDaysWhateverTheJsonSays) {
    SeasonPassData season = Read(R"({"days": [[{"index": 7}, {"index": 7}, {}], "no day", [{"index": 1}, {"index": -3}]]})");
    ASSERT_EQ(season.days.size(), 3u);
    EXPECT_EQ(season.fullCountStep, 5);
    std::vector<std::pair<int, int>> dayOfStep;
    for (const SeasonDayUIData& day : season.days)
        for (const SeasonStepUIData& step : day.steps) dayOfStep.emplace_back(day.Index, step.Index);
    EXPECT_EQ(dayOfStep, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {3, 4}, {3, 5}}));
    EXPECT_TRUE(season.days[1].steps.empty()) << "a day that is no array holds no steps";
    EXPECT_EQ(season.GetStep(4)->Index, 4);
    EXPECT_EQ(season.GetStep(0), nullptr);
    EXPECT_EQ(season.GetStep(6), nullptr);
}

TEST(SeasonPassDataTest, MissingOrMalformedMembersTakeTheirDefaults) {
    // The first input lacks every member; the second holds null or the wrong kind of value for
    // several of them. Both have to end in the same defaults, so a malformed config reads like an
    // absent one.
    for (const char* json : {"{}", R"({"name": null, "SeasonBaner": null, "openStepGem": [],
                                       "startTimeUnix": "soon", "endTimeUnix": {}, "days": {}})"}) {
        SCOPED_TRACE(json);
        SeasonPassData season = Read(json);
        EXPECT_EQ(season.NameSeason, "نام فصل");
        EXPECT_EQ(season.IndexSeason, 1);
        EXPECT_EQ(season.SeasonBaner, "SeasonBaner6.png");
        EXPECT_EQ(season.MenuCollectPreviewBanerPass, "MenuCollectPreviewBanerPass6.png");
        EXPECT_EQ(season.MenuPreviewBanerPass, "MenuPreviewBanerPass6.png");
        EXPECT_EQ(season.openStepGem, 0);
        EXPECT_EQ(season.startUnix, 0);
        EXPECT_EQ(season.endUnix, 0);
        EXPECT_TRUE(season.days.empty());
        EXPECT_EQ(season.fullCountStep, 0);
    }
}

TEST(SeasonPassDataTest, PrizeCellsReadTheTracksTheDoubledPrizeAndTheSpecialFlag) {
    SeasonPassData season = Read(kSeason);
    // Step 3 is the last of day 1 in kSeason and the only one with a special title and a special
    // premium prize. The flag sits on the premium prize, so the free cell must not pick it up, and
    // the doubled prize (12 for 6) is kept by the premium cell.
    const SeasonStepUIData& third = *season.GetStep(3);
    EXPECT_EQ(third.point, 50);
    EXPECT_EQ(third.specialTitle, "کریستال ویژه");
    EXPECT_EQ(third.freePrize.prizeType, SeasonPassPrizeType::Free);
    EXPECT_EQ(third.freePrize.prize.Count(), 150);
    EXPECT_FALSE(third.freePrize.havePartical);
    EXPECT_EQ(third.premiumPrize.prizeType, SeasonPassPrizeType::Premium);
    EXPECT_TRUE(third.premiumPrize.havePartical);
    EXPECT_EQ(third.premiumPrize.prize.Count(), 6);
    EXPECT_EQ(third.premiumPrize.prizeX2.Count(), 12);
    // A step without "x2prize" or prize objects: empty lines of type None.
    SeasonPassData bare = Read(R"({"days": [[{"point": 5, "prize": {"Free": "coin"}}]]})");
    const SeasonStepUIData& only = *bare.GetStep(1);
    EXPECT_EQ(only.freePrize.prize.Type(), PrizeType::None);
    EXPECT_EQ(only.premiumPrize.prize.Type(), PrizeType::None);
    EXPECT_EQ(only.premiumPrize.prizeX2.Type(), PrizeType::None);
}

class SeasonPassRulesTest : public SeasonPassFixture {};

TEST_F(SeasonPassRulesTest, PhaseAndSeasonDayFollowTheServerClockAtTheEdges) {
    // The day is the whole number of days since the start, cut toward zero. So -3600 seconds
    // already gives day 0, and only more than a full day before the start gives -1. The end second
    // itself still counts as started; one second later the season is over, while the day stays 30.
    const struct {
        int32_t now;
        bool willStart, started, ended;
        int32_t day;
    } cases[] = {
        {kStart - 86401, true, false, false, -1}, {kStart - 3600, true, false, false, 0},
        {kStart - 1, true, false, false, 0},      {kStart, false, true, false, 0},
        {kStart + 86399, false, true, false, 0},  {kStart + 86400, false, true, false, 1},
        {kStart + 2 * 86400 + 5, false, true, false, 2}, {kEnd, false, true, false, 30},
        {kEnd + 1, false, false, true, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now - kStart);
        SetNow(c.now);
        EXPECT_EQ(pass->IsWillStart(), c.willStart);
        EXPECT_EQ(pass->IsStarted(), c.started);
        EXPECT_EQ(pass->IsEnd(), c.ended);
        EXPECT_EQ(pass->SeasonDay(), c.day);
    }
}

TEST_F(SeasonPassRulesTest, AStepsDayHasComeOnceTheSeasonDayReachesItsNumber) {
    // Steps 1-3 are day 1, 4-5 day 2, 6 day 3; an unknown step stands on day -1.
    const struct {
        int32_t seasonDay, step, dayOfStep;
        bool over;
    } cases[] = {
        {0, 1, 1, false}, {1, 1, 1, true},  {1, 3, 1, true},  {1, 4, 2, false}, {2, 5, 2, true},
        {2, 6, 3, false}, {3, 6, 3, true},  {0, 7, -1, true}, {0, 0, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.seasonDay << " step " << c.step);
        // The extra 100 seconds keep the clock clear of the day's edge, which the test above
        // covers.
        SetNow(kStart + c.seasonDay * 86400 + 100);
        EXPECT_EQ(pass->GetIndexDayStep(c.step), c.dayOfStep);
        EXPECT_EQ(pass->IsDayOver(c.step), c.over);
    }
}

TEST_F(SeasonPassRulesTest, PrizesOfEachTrackAreClaimedInStepOrderUpToTheStepReached) {
    // A track's next step is one past the last entry of its taken list, not past the highest: [2,
    // 1] gives 2 and [2] gives 3. An empty list gives 1. HasPrize is true when the next step of at
    // least one track is not beyond currentStep, so 4 and 4 at step 3 give false.
    const struct {
        const char* record;
        bool hasPrize;
        int32_t nextFree, nextPremium;
    } cases[] = {
        {R"({"currentStep": 3, "userTakenFree": [1, 2, 3], "userTakenPremium": [1]})", true, 4, 2},
        {R"({"currentStep": 3, "userTakenFree": [1, 2, 3], "userTakenPremium": [1, 2, 3]})", false, 4, 4},
        {R"({"currentStep": 3, "userTakenFree": [2]})", true, 3, 1},
        {R"({"currentStep": 1})", true, 1, 1},
        {R"({"currentStep": 0})", false, 1, 1},
        {R"({"currentStep": -2, "userTakenFree": [1]})", false, 2, 1},
        {R"({"currentStep": 2, "userTakenFree": [2, 1], "userTakenPremium": [2]})", true, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        BattelePassUser& record = Record(c.record);
        EXPECT_EQ(pass->HasPrize(), c.hasPrize);
        // Steps 0 and 5 lie outside the expected turns, so the loop also shows that no other step
        // is offered.
        for (int step = 0; step <= 5; ++step) {
            EXPECT_EQ(pass->IsMyTurnToCollect(step, SeasonPassPrizeType::Free), step == c.nextFree);
            EXPECT_EQ(pass->IsMyTurnToCollect(step, SeasonPassPrizeType::Premium), step == c.nextPremium);
            // Being next in turn is not enough to take a prize, as the step must also be reached:
            // in the first case step 4 is the free track's turn, but currentStep is 3.
            EXPECT_EQ(pass->CanTakePrize(step, SeasonPassPrizeType::Free),
                      step == c.nextFree && step <= record.currentStep);
        }
    }
}

TEST_F(SeasonPassRulesTest, StepQueriesReadTheRecordsStep) {
    BattelePassUser& record = Record(R"({"currentStep": 3, "point": 12, "isUserDoubeX2": true})");
    EXPECT_EQ(pass->GetNextStep()->Index, 4);
    // This is the need of the step the player stands on (step 3, 50 points), not of the next one,
    // which is 60.
    EXPECT_EQ(pass->GetCurrentNeedPoint(), 50);
    EXPECT_EQ(pass->GetNeedPointFromStep(5), 70);
    // An unknown step needs 1 point, not 0. The current need at step 0 below does read 0, so the
    // two queries differ in what they give without a step.
    EXPECT_EQ(pass->GetNeedPointFromStep(9), 1);
    EXPECT_TRUE(pass->IsFullStep(3));
    EXPECT_FALSE(pass->IsFullStep(4));
    EXPECT_TRUE(pass->IsUserDoubeX2());
    // Written straight into the held record: the queries read it at each call, so nothing has to
    // be refreshed.
    record.currentStep = 6;
    EXPECT_EQ(pass->GetNextStep(), nullptr) << "the last step has no next one";
    record.currentStep = 0;
    EXPECT_EQ(pass->GetCurrentNeedPoint(), 0);
}

TEST_F(SeasonPassRulesTest, ARecordWithoutAStepStandsOnStepOneOnceTheSeasonHasStarted) {
    const engine::Json doc = profile_test::Parse(R"({"point": 4})");
    const JsonNode none(doc);
    // Reading a record without currentStep depends on the clock at that moment, so the same JSON
    // gives 0 before the start and 1 after it. A step that is given is kept.
    SetNow(kStart - 10);
    EXPECT_EQ(BattelePassUser(none).currentStep, 0);
    SetNow(kStart + 10);
    EXPECT_EQ(BattelePassUser(none).currentStep, 1);
    EXPECT_EQ(BattelePassUser(JsonNode(profile_test::Parse(R"({"currentStep": 4})"))).currentStep, 4);
    // The clock is still past the start here, yet the step is 0: the rule belongs to reading JSON,
    // not to an empty record.
    BattelePassUser empty;
    EXPECT_FALSE(empty.isUserDoubeX2);
    EXPECT_EQ(empty.currentStep, 0);
    EXPECT_EQ(empty.point, 0);
}

TEST_F(SeasonPassRulesTest, ANewRecordIsCopiedIntoTheObjectEveryPageHolds) {
    // This reference is taken before the update. The address check below proves that the new
    // values went into the same object, so pages that hold it see them without fetching it again.
    BattelePassUser& held = Record(R"({"currentStep": 2, "point": 5, "userTakenFree": [1]})");
    road->SetBattlePass(JsonNode(profile_test::Parse(
        R"({"currentStep": 4, "point": 9, "isUserDoubeX2": true, "userTakenFree": [1, 2], "userTakenPremium": ["x", 1]})")));
    ASSERT_EQ(user().BattelePass(), &held);
    EXPECT_EQ(held.currentStep, 4);
    EXPECT_EQ(held.point, 9);
    EXPECT_TRUE(held.isUserDoubeX2);
    EXPECT_EQ(*held.userTakenFree, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(*held.userTakenPremium, (std::vector<int32_t>{0, 1})) << "an element that is no number reads 0";
    // The second argument chooses the track, true for premium. Step 2 is in the free list but not
    // among the premium entries 0 and 1.
    EXPECT_TRUE(held.CheckTakedPrize(2, false));
    EXPECT_FALSE(held.CheckTakedPrize(2, true));
    // The text "ended" where a record is expected leaves it as it was.
    road->SetBattlePass(JsonNode(profile_test::Parse(R"("ended")")));
    EXPECT_EQ(held.currentStep, 4);
    EXPECT_EQ(held.userTakenFree->size(), 2u);
}

TEST_F(SeasonPassRulesTest, WithoutBattlePassTheSeasonReadsAsEndedWithNoSteps) {
    remote->SetConfig(profile_test::Parse(R"({"other": 1})"));
    // Init replaces the definition that the fixture set with an empty one. Its end time is 0, so
    // the clock lies after it and the season counts as ended.
    pass->Init();
    EXPECT_TRUE(pass->IsEnd());
    EXPECT_EQ(pass->Data().fullCountStep, 0);
    Record(R"({"currentStep": 0})");
    EXPECT_FALSE(pass->HasPrize());
}

}  // namespace
}  // namespace season_test

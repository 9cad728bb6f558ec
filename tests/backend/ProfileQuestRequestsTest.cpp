// The profile's quest requests: storing a new set, forgetting the handed-out ids of full packs,
// claiming a prize (the roll, the season-pass points, the summary, "taken"), reporting progress,
// the seasonal period's end, and the bounded retries that end in the network-problem message.
#include <gtest/gtest.h>

#include <functional>

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "progression/NodeQuestData.h"
#include "progression/QuestController.h"
#include "progression/QuestDetaController.h"
#include "progression/QuestFixture.h"
#include "progression/RoadTrophy.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"
#include "shop/CollectionController.h"
#include "shop/OpenChest.h"

using namespace game;

namespace {

// 2024-05-05, a Sunday, 00:00 UTC.
constexpr int32_t kSunday = 1714867200;
constexpr int32_t kHour = 3600;
constexpr int32_t kDay = 86400;

// Each test starts from the same record: quest 5 is complete at 4 of 4 and unclaimed, with four
// prize lines, and quest 3 is already taken at 12 of 50. Both ids are listed as given, and the set
// started on the Sunday at 10:00 UTC. The fake server records the requests and its answers are
// delivered by Pump, so a check placed before Pump sees the state while a request is still open.
class ProfileQuestRequestsTest : public quest_test::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        engine::PlayerPrefs::SetString("FirstQuest", "");
        ASSERT_TRUE(ReadWithQuests(R"({"current":[
            {"id":5,"type":"Dailies","questVar":"KillCommonEnemy","targetMax":4,"value":4,
             "prizes":[{"type":"coin","count":[40]},{"type":"BattlePassPoint","count":[6]},
                       {"type":"card","count":[3],"data":"common"},{"type":"BattlePassPoint","count":[2]}]},
            {"id":3,"type":"Dailies","questVar":"SpawnUnit","targetMax":50,"value":12,"taken":true}],
            "given":[3,5],"startTime":1714903200})"));
        Pump();
        // Forgets what was sent while the profile was read and the scene settled, so the counts in
        // the tests begin at zero.
        http->Clear();
        flyIn->gameObject()->SetActive(true);
    }
    // Refers to the quest inside the live record. The id must be in the current set, because the
    // result is dereferenced unchecked, and the reference must not be used after the record has
    // been read anew or replaced.
    Quest& Current(int id) { return *user()._myQuest.GetQuest(id); }
    // Differs from the starting record in its quest, its given ids and its start time, so each
    // replaced part can be seen.
    static constexpr const char* kNewRecord =
        R"({"quest":{"current":[{"id":8,"questVar":"PowerUpManaAll","targetMax":12}],"given":[3,5,8],"startTime":1714920000}})";
};

TEST_F(ProfileQuestRequestsTest, ANewSetIsSentUnderTheOverlayAndItsAnswerReplacesTheQuestRecord) {
    http->Answer("QuestSetCurrent", 200, kNewRecord);
    // Holds the answer back so that the overlay and the request can be examined while it is
    // pending.
    http->Hold(true);
    // One design with a current quest of the same id and one without, to cover both ways the saved
    // value is filled in.
    user().QuestSetCurrent({store->GetQuest(3), store->GetQuest(0)}, true, {QuestType::Dailies});
    EXPECT_TRUE(loading->activeSelf());
    auto sent = http->Requests("QuestSetCurrent");
    ASSERT_EQ(sent.size(), 1u);
    const engine::Json& body = sent[0].body;
    EXPECT_EQ(body["version"].AsInt64(), 1);
    // The list of types passed in is not part of the body.
    EXPECT_EQ(body.find("types"), nullptr);
    ASSERT_EQ(body["currentQuest"].size(), 2u);
    const engine::Json& first = body["currentQuest"][0];
    EXPECT_EQ(first.keys(),
              (std::vector<std::string>{"type", "idPack", "id", "questVar", "targetMax", "value", "taken", "prizes"}));
    EXPECT_EQ(first["value"].AsInt64(), 12) << "the save form carries the current quest's progress";
    EXPECT_EQ(first["taken"], engine::Json(true));
    EXPECT_EQ(body["currentQuest"][1]["value"].AsInt64(), 0) << "no current quest with that id";
    EXPECT_TRUE(log->Contains("QuestSetCurrent: {\"currentQuest\""));

    // The page is opened and the mark set to "False" so that the closing and the "True" checked
    // below can only come from the answer.
    quests->gameObject()->SetActive(true);
    engine::PlayerPrefs::SetString("TakedNewQuest", "False");
    http->Release();
    Pump();
    // Two quests became one: the answer's list takes the place of the old one and is not merged
    // into it.
    ASSERT_EQ(user()._myQuest.currentQuestCollection.size(), 1u);
    EXPECT_EQ(user()._myQuest.currentQuestCollection[0].id, 8);
    EXPECT_EQ(user()._myQuest.given, (std::vector<int32_t>{3, 5, 8}));
    EXPECT_EQ(user()._myQuest.startTime, 1714920000);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(quests->gameObject()->activeSelf()) << "the page is rebuilt and stays closed";
    EXPECT_EQ(engine::PlayerPrefs::GetString("TakedNewQuest"), "True") << "the rebuilt page marks the set as seen";
}

TEST_F(ProfileQuestRequestsTest, FailedQuestRequestsAreSentThreeTimesThenThePlayerIsAskedAndOkStartsAgain) {
    // One row drives a whole failure story: start sends the request, body is the failing answer,
    // success the later good one, and applied checks what that good answer changed.
    struct Case {
        const char* function;
        long status;
        const char* body;  // the failing answer
        const char* success;
        std::function<void()> start;
        std::function<void()> applied;  // checks the effect of the answer that finally succeeds
    };
    // For QuestSetCurrent an answer of {} with status 200 is a failure, because it carries no
    // quest record. For the other two functions the same {} is the success.
    const Case cases[] = {
        {"QuestSetCurrent", 200, "{}", kNewRecord,
         [&] { user().QuestSetCurrent({store->GetQuest(1)}, false, {QuestType::Dailies}); },
         [&] { EXPECT_EQ(user()._myQuest.currentQuestCollection[0].id, 8); }},
        {"QuestSetCurrent", 502, "", kNewRecord,
         [&] { user().QuestSetCurrent({store->GetQuest(1)}, false, {QuestType::Dailies}); },
         [&] { EXPECT_EQ(user()._myQuest.currentQuestCollection[0].id, 8); }},
        {"QuestResetGiven", 500, "", "{}",
         [&] {
             // Ids 1 and 2 make up a full pack and 4 belongs to one that is not full, so a
             // successful reset leaves only 4.
             user()._myQuest.given = {1, 2, 4};
             user().QuestResetGiven(QuestType::Dailies, nullptr);
         },
         [&] { EXPECT_EQ(user()._myQuest.given, (std::vector<int32_t>{4})); }},
        {"QuestAddValue", 0, "", "{}",
         [&] {
             // The new quest stands at 1 of 5. The reported 2 are added once the server accepts,
             // which gives 3.
             generator->Add(Quest(QuestType::Dailies, QuestVar::WinGame, {}, 5, 1));
             user().QuestAddValue(QuestVar::WinGame, 2);
         },
         [&] { EXPECT_EQ(generator->GetQuest(QuestVar::WinGame)->value, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.status));
        // Drops the requests of the case before; several cases use the same function and would
        // otherwise add to each other's counts.
        http->Clear();
        http->Answer(c.function, c.status, c.body);
        c.start();
        Pump();
        EXPECT_EQ(http->Requests(c.function).size(), 1u) << "not again at once";
        EXPECT_EQ(user()._myQuest.currentQuestCollection.size(), 2u) << "a failure changes nothing";
        // Long enough for the wait before one repeat, yet too short for two, so the count rises by
        // exactly one per run.
        Run(2.2f);
        EXPECT_EQ(http->Requests(c.function).size(), 2u);
        Run(2.2f);
        EXPECT_EQ(http->Requests(c.function).size(), 3u);
        // More than twice the earlier wait passes without a fourth request, so the repeats have
        // ended.
        Run(5.0f);
        EXPECT_EQ(http->Requests(c.function).size(), 3u) << "bounded";
        ASSERT_TRUE(msgPanel->activeSelf());
        EXPECT_EQ(msg->title->text(), "msg_Title_NetworkProblem");
        EXPECT_FALSE(loading->activeSelf());

        // The good answer has to be in place before Ok, because Ok sends the request again.
        http->Answer(c.function, 200, c.success);
        msg->Ok();
        Pump();
        EXPECT_EQ(http->Requests(c.function).size(), 4u);
        c.applied();
        EXPECT_FALSE(loading->activeSelf());
        // Puts back a set of two quests. The QuestSetCurrent cases leave one behind, and the next
        // case expects two after its failure.
        ASSERT_TRUE(ReadWithQuests(R"({"current":[{"id":5,"questVar":"WinGame","targetMax":4},
            {"id":3,"questVar":"SpawnUnit","targetMax":4}],"startTime":1714903200})"));
    }
}

TEST_F(ProfileQuestRequestsTest, ResetGivenForgetsOnlyThePacksWhoseIdsWereAllHandedOut) {
    std::vector<bool> outcomes;
    // Collects each outcome, so both the number of calls and their values can be compared.
    auto record = [&outcomes](bool ok) { outcomes.push_back(ok); };

    user()._myQuest.given = {9, 1, 3, 6, 2, 17, 7, 5, 1};  // packs 1 and 3 full; 2 lacks 4, 4 lacks 8
    // With the answer held, the empty outcomes below show that the caller is told nothing before
    // the server has replied.
    http->Hold(true);
    user().QuestResetGiven(QuestType::Dailies, record);
    auto sent = http->Requests("QuestResetGiven");
    ASSERT_EQ(sent.size(), 1u);
    // The ids go out sorted and without repeats, although 1 stands twice in the given list.
    EXPECT_EQ(sent[0].body["deletedId"].Dump(), "[1,2,5,6,7,17]");
    EXPECT_FALSE(loading->activeSelf()) << "no overlay";
    EXPECT_TRUE(outcomes.empty());
    http->Release();
    Pump();
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    // The first 1 is removed and the second stays at the end; what remains keeps its order.
    EXPECT_EQ(user()._myQuest.given, (std::vector<int32_t>{9, 3, 1})) << "each sent id leaves once";

    http->Clear();
    outcomes.clear();
    // Id 1 is without its partner 2, and 3 without 4, so no daily pack is full. Holding ids 20 to
    // 24 asks for no seasonal reset either.
    user()._myQuest.given = {1, 3, 20, 21, 22, 23, 24};
    user().QuestResetGiven(QuestType::Dailies, record);
    user().QuestResetGiven(QuestType::Seasonal, record);  // seasonal designs are in packs 6 to 10
    // There was no Pump since the two calls, so both outcomes were reported from inside them.
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true})) << "nothing to reset answers at once";
    EXPECT_TRUE(http->Requests("QuestResetGiven").empty());
}

TEST_F(ProfileQuestRequestsTest, AClaimSendsTheRolledPrizesAndTheAnswersPassPointsGoToTheTrophyRoad) {
    int actions = 0;
    // The answer also lists a taken free step, 9, to show that this part is not copied into the
    // pass.
    http->Answer("QuestTakenPrize", 200, R"({"battlepassRes":{"point":16,"currentStep":2,"userTakenFree":[9]}})");
    road->Seasion = std::make_shared<SeasionProfile>();
    road->Seasion->BattelePass = std::make_shared<BattelePassUser>();
    // A step already taken, so both losing it and adding the server's 9 would be noticed.
    road->Seasion->BattelePass->userTakenFree->push_back(1);

    user().QuestTakenPrize(Current(5), [&actions] { ++actions; });
    EXPECT_TRUE(loading->activeSelf());
    auto sent = http->Requests("QuestTakenPrize");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body["questId"].AsInt64(), 5);
    const engine::Json& prizes = sent[0].body["prizes"];
    // Coin, pass points, at least one card line and the last pass points make four. The three
    // cards may be spread over several units, so there can be more lines.
    ASSERT_GE(prizes.size(), 4u);
    EXPECT_EQ(prizes[0]["type"].Text(), "coin");
    EXPECT_EQ(prizes[1]["type"].Text(), "BattlePassPoint");
    int64_t cards = 0;
    // Runs over the card lines alone: it skips the two lines in front and the pass points at the
    // end. With five lines it visits 2 and 3.
    for (size_t i = 2; i + 1 < prizes.size(); ++i) {
        EXPECT_EQ(prizes[i]["type"].Text(), "card");
        EXPECT_NE(prizes[i]["data"].Text(), "common") << "the rarity is dealt to units";
        cards += prizes[i]["count"].AsInt64().value_or(0);
        // Each line carries its own position in the list that was sent.
        EXPECT_EQ(prizes[i]["index"].AsInt64(), static_cast<int64_t>(i));
    }
    // However the cards were dealt, their counts must add up to the 3 of the prize.
    EXPECT_EQ(cards, 3);

    Pump();
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(road->Seasion->BattelePass->point, 16);
    EXPECT_EQ(road->Seasion->BattelePass->currentStep, 2);
    EXPECT_EQ(*road->Seasion->BattelePass->userTakenFree, (std::vector<int32_t>{1})) << "only points and step are taken";
    EXPECT_TRUE(Current(5).isTake);
    ASSERT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_EQ(summary->listPrize.size(), prizes.size()) << "every rolled line is shown";
    EXPECT_EQ(actions, 1);
    summary->Click();
    // The profile held 100 coins and the prize adds 40; the balance is read after the summary was
    // clicked.
    EXPECT_EQ(user().coin, 140);
}

TEST_F(ProfileQuestRequestsTest, WithoutPassPointsInTheAnswerTheFirstPassPointLineIsDropped) {
    // Three accepted answers without usable points: no entry at all, text where an object belongs,
    // and a body that is not JSON. The claim itself still succeeds in each.
    for (const char* answer : {"{}", R"({"battlepassRes":"ended"})", "granted"}) {
        SCOPED_TRACE(answer);
        // Read anew for each answer, because a successful claim marks the quest as taken. The gem
        // line stands between two pass point lines, 6 and 2, so it shows which of them is dropped.
        ASSERT_TRUE(ReadWithQuests(R"({"current":[{"id":5,"questVar":"KillCommonEnemy","targetMax":4,"value":4,
            "prizes":[{"type":"BattlePassPoint","count":[6]},{"type":"gem","count":[3]},
                      {"type":"BattlePassPoint","count":[2]}]}],"startTime":1714903200})"));
        // Starts without a season, so the later check shows that a claim does not create one.
        road->Seasion.reset();
        int actions = 0;
        http->Answer("QuestTakenPrize", 200, answer);
        user().QuestTakenPrize(QuestType::Dailies, 5, [&actions] { ++actions; });
        Pump();
        // Three lines were rolled and the one with 6 points is gone, which leaves the gems and the
        // 2 points.
        ASSERT_EQ(summary->listPrize.size(), 2u);
        EXPECT_EQ(summary->listPrize[0].Type(), PrizeType::gem);
        EXPECT_EQ(summary->listPrize[1].Type(), PrizeType::BattlePassPoint);
        EXPECT_EQ(summary->listPrize[1].Count(), 2);
        EXPECT_EQ(road->Seasion, nullptr);
        EXPECT_EQ(actions, 1);
        summary->Click();
        EXPECT_EQ(user().gem, 10 + 3) << "the other prizes are granted";
    }
}

TEST_F(ProfileQuestRequestsTest, AnAnswerTakenOnlyShowsTheToast) {
    int actions = 0;
    // The status is 200, so this case is told apart from a normal success by the body alone.
    http->Answer("QuestTakenPrize", 200, "taken");
    user().QuestTakenPrize(Current(5), [&actions] { ++actions; });
    Pump();
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    EXPECT_EQ(toast->txtDescription->text(), "جایزه را قبل دریافت کرده اید.");
    EXPECT_EQ(actions, 0);
    // The local quest is not marked, no prize is shown and the caller's action does not run: the
    // answer changes nothing in the profile.
    EXPECT_FALSE(Current(5).isTake);
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(user().coin, 100);
}

TEST_F(ProfileQuestRequestsTest, AFailedClaimAsksThePlayerAndOkRollsAndClaimsAgain) {
    int actions = 0;
    http->Answer("QuestTakenPrize", 500, "");
    user().QuestTakenPrize(Current(5), [&actions] { ++actions; });
    Pump();
    ASSERT_TRUE(msgPanel->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(Current(5).isTake);
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    // The other quest requests repeat by themselves well within this time; a claim waits for the
    // player.
    Run(10.0f);
    EXPECT_EQ(http->Requests("QuestTakenPrize").size(), 1u) << "never again without the player";

    // Set before Ok is pressed, since pressing it sends the second claim.
    http->Answer("QuestTakenPrize", 200, "{}");
    msg->Ok();
    Pump();
    EXPECT_EQ(http->Requests("QuestTakenPrize").size(), 2u);
    EXPECT_TRUE(Current(5).isTake);
    // Two claims were sent, but the action belongs to the accepted one and ran once.
    EXPECT_EQ(actions, 1);
}

TEST_F(ProfileQuestRequestsTest, PrizesThatCannotBeRolledAreNotClaimed) {
    // The coin line could be rolled, but "Dragon" cannot be dealt as a card. One such line stops
    // the whole claim, so no part of the prizes is sent.
    ASSERT_TRUE(ReadWithQuests(R"({"current":[{"id":5,"questVar":"WinGame","targetMax":1,"value":1,
        "prizes":[{"type":"coin","count":[5]},{"type":"card","count":[2],"data":"Dragon"}]}],"startTime":1714903200})"));
    int actions = 0;
    user().QuestTakenPrize(QuestType::Dailies, 5, [&actions] { ++actions; });
    EXPECT_TRUE(http->Requests("QuestTakenPrize").empty());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(log->Contains("cannot be rolled"));
}

TEST_F(ProfileQuestRequestsTest, InNewcomerModeTheClaimSendsTheNewcomerDesignsPrizes) {
    engine::PlayerPrefs::SetString("FirstQuest", "true");
    // Quest 2 is not in the current set, which holds 5 and 3, so the prizes in the body have to
    // come from the newcomer design. The action may be null.
    user().QuestTakenPrize(QuestType::Dailies, 2, nullptr);
    auto sent = http->Requests("QuestTakenPrize");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].body["prizes"].size(), 1u);
    EXPECT_EQ(sent[0].body["prizes"][0]["type"].Text(), "gem");
    EXPECT_EQ(sent[0].body["prizes"][0]["count"].AsInt64(), 10);
}

TEST_F(ProfileQuestRequestsTest, ProgressIsReportedForTheFirstDesignOfTheGoal) {
    struct Case {
        QuestVar goal;
        int64_t questId;
    };
    // The id comes from the quest designs and not from the current set. A goal without a design is
    // still reported, with -1 as its id.
    for (const Case& c : {Case{QuestVar::WinGame, 2}, Case{QuestVar::KillBossEnemy, 17}, Case{QuestVar::MergingRank7, -1}}) {
        http->Clear();
        user().QuestAddValue(c.goal, 3);
        auto sent = http->Requests("QuestAddValue");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body["questId"].AsInt64(), c.questId);
        EXPECT_EQ(sent[0].body["num"].AsInt64(), 3);
    }
    http->Clear();
    // The last two numbers are target and value: at 5 of 5 there is nothing left to report, and at
    // 4 of 5 the report goes out.
    Quest(QuestType::Dailies, QuestVar::OpenChest, {}, 5, 5).RequestAddValue(1);
    EXPECT_TRUE(http->Requests("QuestAddValue").empty()) << "a complete quest reports nothing";
    Quest(QuestType::Dailies, QuestVar::OpenChest, {}, 5, 4).RequestAddValue(1);
    ASSERT_EQ(http->Requests("QuestAddValue").size(), 1u);
    EXPECT_EQ(http->Requests("QuestAddValue")[0].body["questId"].AsInt64(), 23) << "the seasonal design of that goal";

    // Two quests share one goal, with 4 and 0 of 5 done, to show which of them an accepted report
    // changes.
    generator->Add(Quest(QuestType::Dailies, QuestVar::UseHero, {}, 5, 4));
    generator->Add(Quest(QuestType::Dailies, QuestVar::UseHero, {}, 5, 0));
    user().QuestAddValue(QuestVar::UseHero, 3);
    EXPECT_EQ(generator->GetQuest(QuestVar::UseHero)->value, 4) << "only once the server accepted it";
    Pump();
    // 4 + 3 would be 7, and the target is 5.
    EXPECT_EQ(generator->GetQuest(0)->value, 5) << "clamped to the target";
    EXPECT_EQ(generator->GetQuest(1)->value, 0) << "only the first quest of the goal";
}

TEST_F(ProfileQuestRequestsTest, TheSeasonalPeriodEndsOnTheWednesdayAfterTheComingMonday) {
    // The time now is in UTC. clock is the expected end as read on a clock three hours behind UTC,
    // and instant is the same moment in UTC, so it is clock plus three hours.
    struct Case {
        int32_t now;
        int64_t clock;
        int64_t instant;
    };
    // The end keeps the time of day of now. On a Monday the same day counts as the coming Monday,
    // so the end is two days off. From Tuesday on the Monday of the next week counts: Tuesday is
    // day 2, that Monday is day 8, and the end falls on day 10.
    const Case cases[] = {
        {kSunday + kDay + 10 * kHour, kSunday + 3 * kDay + 10 * kHour, kSunday + 3 * kDay + 13 * kHour},  // Monday 10:00
        {kSunday + 22 * kHour, kSunday + 3 * kDay + 22 * kHour, kSunday + 4 * kDay + 1 * kHour},          // Sunday 22:00
        {kSunday + 2 * kDay + 10 * kHour, kSunday + 10 * kDay + 10 * kHour, kSunday + 10 * kDay + 13 * kHour},  // Tuesday
        {kSunday + 6 * kDay + 5 * kHour, kSunday + 10 * kDay + 5 * kHour, kSunday + 10 * kDay + 8 * kHour},    // Saturday
    };
    for (const Case& c : cases) {
        SetNow(c.now);
        const profile::QuestEndTime end = user().GetEndDateTimeQuest(QuestType::Seasonal);
        EXPECT_EQ(end.clock, c.clock) << c.now;
        EXPECT_EQ(end.offset, -3 * kHour);
        EXPECT_EQ(end.Instant(), c.instant) << c.now;
        // Daily quests get no such period: the end is now itself, and the clock and the instant
        // agree, so no offset is applied.
        const profile::QuestEndTime daily = user().GetEndDateTimeQuest(QuestType::Dailies);
        EXPECT_EQ(daily.clock, c.now);
        EXPECT_EQ(daily.Instant(), c.now);
    }
}

TEST_F(ProfileQuestRequestsTest, ASeasonalSetIsDrawnWhenNoneRunsOrItStartedBeforeThePeriodsEndDate) {
    SetNow(kSunday + 22 * kHour);  // the period ends Wednesday 22:00 at -3 h, Thursday 01:00 UTC
    // The starting record has only daily quests, so a set is drawn whatever its start time says.
    user().TakeNewQuestSeasonal();
    EXPECT_EQ(SentIds(), (std::vector<int>{20, 21, 22, 23, 24})) << "no seasonal quest: a seasonal set";

    struct Case {
        int32_t start;
        bool drawn;
    };
    // Only the dates are compared. The Wednesday set starts at 12:00, before the end at 22:00, yet
    // it is not replaced because the date is the same. A start on Tuesday has an earlier date and
    // leads to a new set.
    const Case cases[] = {
        {kSunday + 3 * kDay + 12 * kHour, false},  // Wednesday: the end's own date
        {kSunday + 2 * kDay + 12 * kHour, true},   // Tuesday
    };
    for (const Case& c : cases) {
        // The start time of the case is spliced into the record, which now holds a seasonal quest,
        // so the date decides and not the lack of one.
        ASSERT_TRUE(ReadWithQuests(R"({"current":[{"id":20,"type":"Seasonal","questVar":"WinGame","targetMax":4}],
            "startTime":)" + std::to_string(c.start) + "}"));
        // Removes the request of the draw before, which would otherwise be counted in this case.
        http->Clear();
        user().TakeNewQuestSeasonal();
        EXPECT_EQ(http->Requests("QuestSetCurrent").size(), c.drawn ? 1u : 0u) << c.start;
    }
}

}  // namespace

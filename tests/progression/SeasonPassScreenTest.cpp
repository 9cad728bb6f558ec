// The season-pass screen and its menu tile: the rows, the next-step countdown, the scroll, the
// prize claims and the opening of a step for gems against a scripted server.
#include <gtest/gtest.h>

#include "backend/profile.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "progression/BattelePassUser.h"
#include "progression/PreviewSeasonPassController.h"
#include "progression/SeasonDayUI.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonPassFixture.h"
#include "progression/SeasonPassProgress.h"
#include "progression/SeasonPassSpecial.h"
#include "progression/SeasonPrizeUI.h"
#include "progression/SeasonStepUI.h"
#include "shell/ClockController.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shop/OpenChest.h"

using namespace game;

namespace season_test {
namespace {

// Runs the season-pass screen and its menu tile against a scripted HTTP server. A test writes a
// record, sets the server's answer, opens the screen and triggers a claim or a step opening; Pump
// then lets the request and its answer run through. The checks follow the result into the player's
// record, the gems, the prize summary, the loading cover and the messages. Other tests move the
// clock to place the season before, during or after its run, or step the scene frame by frame to
// follow the scroll.
class SeasonPassScreenTest : public SeasonPassFixture {
protected:
    // Init rebuilds the rows from the record as it stands, so a changed record shows up only after
    // another call or after the screen's own rebuild.
    void Open() {
        screen->Init();
        Pump();
    }
    bool Shown(engine::GameObject* o) const { return o && o->activeSelf(); }
    // A shown button means that the prize can be claimed now. A cell without a button counts as
    // not claimable.
    bool ButtonShown(SeasonPrizeUI* cell) const { return cell->btnSelf && Shown(cell->btnSelf->gameObject()); }
    // The body of the i-th claim sent.
    engine::Json Sent(size_t i) const { return http->Requests("battlePassTakePrize").at(i).body; }
};

// Days and steps run downwards from the last. Day 3 is row 0 and day 1 is row 2, whose first entry
// is step 3, the last of its steps 1 to 3.
TEST_F(SeasonPassScreenTest, TheScreenShowsEveryDayWithTheLastStepAtTheTop) {
    Record(R"({"currentStep": 3, "point": 20, "userTakenFree": [1, 2, 3], "userTakenPremium": [1]})");
    Open();
    ASSERT_EQ(screen->SeasonDayUIList.size(), 3u);
    EXPECT_EQ(screen->SeasonDayUIList[0]->data.Index, 3) << "the last day is the first row";
    EXPECT_EQ(screen->SeasonDayUIList[2]->stepUIList[0]->data->Index, 3) << "a day's last step at the top";
    EXPECT_EQ(screen->TitleName->text(), "فصل آزمون");
    EXPECT_EQ(screen->TitleIndex->text(), "فصل 7");
    EXPECT_EQ(screen->TitleTimer->text(), SeasonPassCTRL::kEnding);
    EXPECT_EQ(screen->GetCurrentStep(), Row(3));
    // The list position is 1 at the top and falls with the step: 1 - 3 / 6 = 0.5.
    EXPECT_FLOAT_EQ(Row(3)->verticalNormalize, 0.5f);
    // Bars: reached steps full, the open-next-step bar on the current step with its price.
    EXPECT_EQ(Row(3)->MidNavar->fillAmount(), 1.0f);
    EXPECT_EQ(Row(4)->MidNavar->fillAmount(), 0.0f);
    EXPECT_TRUE(Shown(Row(3)->BottomNavar.get()));
    EXPECT_FALSE(Shown(Row(2)->BottomNavar.get()));
    EXPECT_EQ(Row(3)->txtNeedPriceGoNextStep->text(), "30 <size=70%><sprite=2>");
    // Cells: claimed, claimable in turn, reached but out of turn, not reached.
    EXPECT_EQ(Cell(3, false)->imgLockOrChecked->sprite(), Cell(3, false)->sprChecked);
    // Only premium step 1 is claimed, so step 2 is next in turn. Step 3 is reached too but must
    // wait, and shows neither button nor mark.
    EXPECT_TRUE(ButtonShown(Cell(2, true)));
    EXPECT_FALSE(ButtonShown(Cell(3, true)));
    EXPECT_FALSE(Cell(3, true)->imgLockOrChecked->enabled());
    EXPECT_EQ(Cell(4, false)->imgLockOrChecked->sprite(), Cell(4, false)->sprLock);
    EXPECT_FALSE(ButtonShown(Cell(4, false)));
    // Progress toward step 4 (60 points) and the special prize of step 3.
    EXPECT_EQ(screen->SeasonProgressCTRL->txtValue->text(), "20 / 60");
    EXPECT_EQ(screen->SeasonProgressCTRL->txtDay->text(), "4");
    ASSERT_EQ(screen->SpecialPrizes.size(), 1u);
    EXPECT_TRUE(Shown(screen->specialCTRL->gameObject()));
    EXPECT_EQ(screen->specialCTRL->txtTitle->text(), "کریستال ویژه");
    // Opening again reuses every row.
    SeasonStepUI* before = Row(5);
    // The row pointer taken before must still be the one found afterwards, and the day list must
    // not grow.
    Open();
    EXPECT_EQ(Row(5), before);
    EXPECT_EQ(screen->SeasonDayUIList.size(), 3u);
}

// A step of day n ends its countdown on the evening of season day n - 1, counted from 0: kStart +
// (n - 1) * 86400 + kStepOpenSecond. Step 4 belongs to day 2, so its end is one day after that of
// step 1, whether it is looked at on season day 0 or 1. Once season day n has begun there is no
// countdown.
TEST_F(SeasonPassScreenTest, TheNextStepCountdownEndsAtHalfPastEightOfTheDayBeforeItsDay) {
    const int32_t midnight = kStart;  // of season day 0
    const struct {
        int32_t seasonDay, currentStep;
        int32_t end;  // 0: no countdown
    } cases[] = {
        {0, 0, midnight + SeasonPassCTRL::kStepOpenSecond},              // step 1 on day 1: tonight
        {0, 3, midnight + SeasonPassCTRL::kStepOpenSecond + 86400},      // step 4 on day 2: a day later
        {0, 5, midnight + SeasonPassCTRL::kStepOpenSecond + 2 * 86400},  // step 6 on day 3
        {1, 3, midnight + 86400 + SeasonPassCTRL::kStepOpenSecond},      // step 4, the day before its own
        {1, 0, 0},                                                       // step 1's day has come
        {2, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.seasonDay << " step " << c.currentStep);
        // Five hours after midnight, so on the eve of a step's day its evening end still lies
        // ahead.
        SetNow(kStart + c.seasonDay * 86400 + 5 * 3600);
        Record(R"({"currentStep": )" + std::to_string(c.currentStep) + "}");
        Open();
        // An end of 0 stands for no countdown, and the clock object must then be hidden.
        EXPECT_EQ(screen->nextStepEndUnix, c.end);
        EXPECT_EQ(Shown(screen->clockNextStep->gameObject()), c.end != 0);
    }
    // On the last step: neither a countdown nor the progress widget.
    Record(R"({"currentStep": 6})");
    Open();
    EXPECT_FALSE(Shown(screen->clockNextStep->gameObject()));
    EXPECT_FALSE(Shown(screen->SeasonProgressCTRL->gameObject()));
}

// The end second itself still belongs to the season: at kEnd the title is kEnding, and one second
// later it is kEnded.
TEST_F(SeasonPassScreenTest, TheSeasonClockTitleFollowsThePhase) {
    const struct {
        int32_t now;
        const char* title;
    } cases[] = {{kStart - 60, SeasonPassCTRL::kWillStart}, {kEnd, SeasonPassCTRL::kEnding},
                 {kEnd + 1, SeasonPassCTRL::kEnded}};
    for (const auto& c : cases) {
        SetNow(c.now);
        Record(R"({"currentStep": 1})");
        Open();
        EXPECT_EQ(screen->TitleTimer->text(), c.title);
    }
    // The last case leaves the season ended, so the clock has no time to show.
    EXPECT_EQ(screen->clockController->txtTime->text(), "");
}

TEST_F(SeasonPassScreenTest, TheFirstOpeningScrollsOnlyWhenFarFromTheStepLaterOnesAlways) {
    Record(R"({"currentStep": 3})");
    Open();
    engine::ui::ScrollRect* scroll = screen->scrollRect.get();
    // 150 frames are 2.5 s, more than the 0.2 s wait and 1.5 s of movement together.
    for (int i = 0; i < 150; ++i) scene->Step(1.0f / 60.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.01f) << "1 - 3 / 6 after 0.2 s and 1.5 s";
    // Moved away from the target by hand, so the second opening has a visible distance to cover.
    scroll->SetVerticalNormalizedPosition(0.9f);
    Open();
    // 40 frames are about 0.67 s, which falls in the middle of the movement. The 80 frames after
    // them bring the total to 2 s, past its end.
    for (int i = 0; i < 40; ++i) scene->Step(1.0f / 60.0f);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.5f) << "still moving over 1.5 s";
    for (int i = 0; i < 80; ++i) scene->Step(1.0f / 60.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.01f);
}

TEST_F(SeasonPassScreenTest, AFirstOpeningAlreadyNearTheStepDoesNotMove) {
    Record(R"({"currentStep": 0})");  // the target is the top, where the list starts
    engine::ui::ScrollRect* scroll = screen->scrollRect.get();
    // Init is called without Pump, so the start position is read before any frame has run.
    screen->Init();
    const float start = scroll->verticalNormalizedPosition();
    ASSERT_NEAR(start, 1.0f, 0.04f);
    // Long enough for a wait and a full scroll, so an unwanted movement would show in the exact
    // comparison below.
    for (int i = 0; i < 150; ++i) scene->Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), start);
    // The flag is true after this opening even though no scroll took place.
    EXPECT_TRUE(screen->isFirstShow);
}

TEST_F(SeasonPassScreenTest, AClaimSendsTheRolledPrizeAndRecordsItOnSuccess) {
    Record(R"({"currentStep": 2, "isUserDoubeX2": true})");
    // This one answer serves the three claims below. Sent(0) to Sent(2) depend on their order.
    http->Answer("battlePassTakePrize", 200, "ok");
    Open();
    // Take only starts the claim. The request, its answer and the changes to the record are
    // checked after Pump.
    Cell(1, false)->Take();
    Pump();
    const engine::Json free = Sent(0);
    EXPECT_EQ(free["step"].AsDouble(), 1);
    EXPECT_TRUE(free["isFree"].AsBool());
    EXPECT_EQ(free["version"].AsDouble(), 1);
    ASSERT_EQ(free["prizes"].size(), 1u);
    EXPECT_EQ(free["prizes"][0]["type"].Text(), "coin");
    EXPECT_EQ(*user().BattelePass()->userTakenFree, (std::vector<int32_t>{1}));
    EXPECT_EQ(summary->listPrize.size(), 1u) << "the prize summary grants the rolled line";
    // Step 1 is now claimed, so the turn has passed to free step 2 without another Open.
    EXPECT_TRUE(ButtonShown(Cell(2, false))) << "the screen is rebuilt on the next claim";

    // A doubling record claims the premium prize's doubled variant.
    Cell(1, true)->Take();
    Pump();
    const engine::Json premium = Sent(1);
    EXPECT_FALSE(premium["isFree"].AsBool());
    EXPECT_EQ(premium["prizes"][0]["type"].Text(), "gem");
    EXPECT_EQ(premium["prizes"][0]["count"].AsDouble(), 10);
    EXPECT_EQ(*user().BattelePass()->userTakenPremium, (std::vector<int32_t>{1}));
    EXPECT_FALSE(Shown(Cell(1, true)->imgDoubeX2.get())) << "a claimed premium cell loses the badge";
    EXPECT_TRUE(Shown(Cell(2, true)->imgDoubeX2.get()));

    // A chest line sends the rolled contents of that chest.
    Cell(2, false)->Take();
    Pump();
    const engine::Json chest = Sent(2);
    ASSERT_EQ(chest["prizes"].size(), 2u);
    EXPECT_EQ(chest["prizes"][0]["type"].Text(), "coin");
    EXPECT_EQ(chest["prizes"][0]["count"].AsDouble(), 40);
    EXPECT_EQ(chest["prizes"][1]["type"].Text(), "gem");
}

TEST_F(SeasonPassScreenTest, AClaimTheServerHoldsShowsTheToastAndRecordsNothing) {
    Record(R"({"currentStep": 2})");
    // The status is 200, so success cannot be judged by the status alone: the text of the body
    // decides whether the claim is recorded.
    http->Answer("battlePassTakePrize", 200, "exists");
    Open();
    Cell(1, false)->Take();
    Pump();
    EXPECT_TRUE(ToastShows(SeasonPassCTRL::kTakedToast));
    EXPECT_TRUE(user().BattelePass()->userTakenFree->empty());
    EXPECT_TRUE(summary->listPrize.empty());
    // The loading cover must go away on a refused claim too, or it would stay over the screen.
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(SeasonPassScreenTest, AFailedClaimShowsTheNetworkMessageWhoseButtonSendsItAgain) {
    Record(R"({"currentStep": 2})");
    http->Answer("battlePassTakePrize", 500, "");
    Open();
    Cell(1, false)->Take();
    Pump();
    EXPECT_TRUE(NetworkMessageShown());
    EXPECT_TRUE(user().BattelePass()->userTakenFree->empty());
    EXPECT_FALSE(loading->activeSelf());
    // The answer has to be changed before the button is pressed, since Ok sends the claim again.
    http->Answer("battlePassTakePrize", 200, "ok");
    msg->Ok();
    Pump();
    // Two requests in all: the failed one and its repeat, both for step 1.
    ASSERT_EQ(http->Requests("battlePassTakePrize").size(), 2u);
    EXPECT_EQ(Sent(1)["step"].AsDouble(), 1);
    EXPECT_EQ(*user().BattelePass()->userTakenFree, (std::vector<int32_t>{1}));
}

TEST_F(SeasonPassScreenTest, OpeningAStepForGems) {
    // A reference to the player's own record. The answers are checked through it, so a successful
    // opening must update this object in place.
    BattelePassUser& held = Record(R"({"currentStep": 3, "point": 10})");
    Open();
    top->SetGem(100);
    // The four refusals come first and leave 100 gems and step 3. The last case costs 30 gems, 100
    // - 30 = 70, and moves on to step 4, so it would spoil the expectations of a case placed after
    // it.
    const struct {
        long status;
        const char* body;
        int32_t gems, step;
    } cases[] = {
        {200, "ended", 100, 3},
        {200, "gemNeed", 100, 3},
        {500, "serverDown", 100, 3},
        {200, "[1, 2]", 100, 3},  // no record: nothing changes
        {200, R"({"currentStep": 4, "point": 0, "userTakenFree": [1]})", 70, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Closes a message that an earlier case may have left open.
        msgPanel->SetActive(false);
        http->Answer("battlePassOpenStep", c.status, c.body);
        // The button belongs to the row of the current step, so the row is looked up by the step
        // the record holds now.
        Row(held.currentStep)->GoToNextStep();
        Pump();
        EXPECT_EQ(top->Gem(), c.gems);
        EXPECT_EQ(held.currentStep, c.step);
        EXPECT_FALSE(loading->activeSelf());
    }
    // The answer was copied into the existing record, so pointers to it stay valid. Its claims
    // came along as well: free step 1 was not claimed before.
    EXPECT_EQ(user().BattelePass(), &held);
    EXPECT_EQ(*held.userTakenFree, (std::vector<int32_t>{1}));
    EXPECT_TRUE(Shown(Row(4)->BottomNavar.get())) << "the screen is rebuilt on the new step";
    EXPECT_FALSE(Shown(Row(3)->BottomNavar.get()));
    // Without the gems no request is sent.
    top->SetGem(10);
    // Counted beforehand because the cases above have already sent requests. Ten gems do not cover
    // the price, so the number must not change.
    const size_t sent = http->Requests("battlePassOpenStep").size();
    Row(4)->GoToNextStep();
    Pump();
    EXPECT_EQ(http->Requests("battlePassOpenStep").size(), sent);
    EXPECT_TRUE(msgPanel->activeSelf());
}

TEST_F(SeasonPassScreenTest, OpenStepAnswersShowTheirOwnMessages) {
    Record(R"({"currentStep": 3})");
    Open();
    http->Answer("battlePassOpenStep", 200, "ended");
    // Calls the request directly and not through GoToNextStep, so the test needs no gem balance.
    Row(3)->RequestNextStep();
    Pump();
    EXPECT_TRUE(ToastShows(SeasonStepUI::kEndedToast));
    // An ended season gives only a toast, whereas an error status opens the message panel.
    http->Answer("battlePassOpenStep", 404, "notFound");
    Row(3)->RequestNextStep();
    Pump();
    EXPECT_TRUE(msgPanel->activeSelf());
    EXPECT_EQ(msg->title->text(), "Title");
}

TEST_F(SeasonPassScreenTest, TheTileBeforeTheStartCountsDownAndRefusesToOpen) {
    SetNow(kStart - 3600);
    // The claims cover steps 1 and 2 on both tracks, so no prize is waiting that could change the
    // tile's look.
    BattelePassUser& held = Record(R"({"currentStep": 2, "userTakenFree": [1, 2], "userTakenPremium": [1, 2]})");
    tile->Init();
    // Init writes to the player's record itself: before the start, a step of 2 is set back to 0.
    EXPECT_EQ(held.currentStep, 0);
    EXPECT_TRUE(Shown(tile->clockController->gameObject()));
    EXPECT_FALSE(Shown(tile->ObjTicket.get()));
    EXPECT_FALSE(Shown(tile->SeasonPassProgress->gameObject()));
    tile->OnClick();
    EXPECT_TRUE(ToastShows(PreviewSeasonPassController::kNotStartedToast));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(SeasonPassScreenTest, TheTileDuringTheSeasonShowsProgressOrTheCollectLook) {
    BattelePassUser& held = Record(R"({"currentStep": 0})");
    tile->Init();
    EXPECT_EQ(held.currentStep, 1) << "raised once the season has started";
    // The waiting prize is looked up before the step is raised: the next refresh shows it.
    EXPECT_FALSE(Shown(tile->ObjCollect.get()));
    // The second Init sees step 1 reached and unclaimed, and switches to the collect look.
    tile->Init();
    EXPECT_TRUE(Shown(tile->ObjCollect.get())) << "step 1 waits on both tracks";
    EXPECT_TRUE(tile->RectMask->enabled());
    EXPECT_FALSE(Shown(tile->SeasonPassProgress->gameObject()));

    // With step 1 claimed on both tracks nothing waits, so the tile returns to the progress look:
    // 7 of the 40 points that step 2 needs.
    Record(R"({"currentStep": 1, "userTakenFree": [1], "userTakenPremium": [1], "point": 7})");
    tile->Init();
    EXPECT_FALSE(Shown(tile->ObjCollect.get()));
    EXPECT_TRUE(Shown(tile->ObjTicket.get()));
    EXPECT_FALSE(tile->RectMask->enabled());
    EXPECT_FALSE(Shown(tile->clockController->gameObject()));
    EXPECT_EQ(tile->SeasonPassProgress->txtValue->text(), "7 / 40");
    tile->OnClick();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
}

TEST_F(SeasonPassScreenTest, AnEndedSeasonWithAWaitingPrizeKeepsTheCollectLookAndOpens) {
    SetNow(kEnd + 60);
    // Steps 1 to 4 are reached and premium 3 and 4 are unclaimed. These keep the tile open one
    // minute after the end.
    Record(R"({"currentStep": 4, "userTakenFree": [1, 2, 3, 4], "userTakenPremium": [1, 2]})");
    tile->Init();
    EXPECT_TRUE(Shown(tile->ObjCollect.get()));
    tile->OnClick();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    screen->DeActive();
    // The closing gets several rounds to finish before the screen and the menu frame are checked.
    Pump(5);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(frame->activeSelf()) << "closing shows the menu frame again";
}

}  // namespace
}  // namespace season_test

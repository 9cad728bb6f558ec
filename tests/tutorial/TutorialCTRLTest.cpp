// The tutorial controller's machinery on a match built by MatchScene with its overlay
// (TutorialScene), on a manual clock: the start and its "Onboarding" events, one dispatch per tap,
// the banner's timing and the arming of the end, enemy batches and the end-of-batch wait, the
// overlay's framing, the create-unit pulse on unscaled time, units by cell, the merge hint, and
// the UI input and time scale given back when the tutorial goes away.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "backend/ABTestHndlr.h"
#include "backend/initFlurry.h"
#include "tutorial/TutorialFixture.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/DragController.h"
#include "battle/UnitMana.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/platform/DesktopEventLog.h"
#include "engine/platform/DesktopGameAnalytics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tutorial/StepCTRL.h"
#include "tutorial/NodeTutorial.h"
#include "tutorial/TutorialCTRL.h"
#include "tutorial/TutorialDataCTRL.h"
#include "tutorial/TutorialScene.h"

using namespace game;

namespace {

using test::kTick;

// Drives the tutorial controller `script` inside a running match and checks what it changes around
// itself. Every test calls init() before it uses the script, then calls the controller's methods
// as a tap would, or steps the scene on a clock of 64 ticks a second. The results are read from
// state the fixture shares with the script: the match, the mana, the unit creator, the overlay's
// objects and the two event logs. The timed tests stop a few ticks before and after a moment, so a
// changed delay shows up as a failure.
class TutorialCTRLTest : public test::TutorialFixture {};

TEST_F(TutorialCTRLTest, StartDisarmsTheEndLocksTheDeckAndSendsTheWelcomeEventsInOrder) {
    // Set beforehand, so that the false below can only come from init().
    match->isEnd = true;
    script->init();
    EXPECT_FALSE(match->isEnd);
    EXPECT_FALSE(script->isClick);
    EXPECT_EQ(script->currentStep, 0);
    EXPECT_EQ(script->tmpStr, "0-Welcome");
    // Slots without a unit button, or whose object has no Button, are passed over.
    for (const engine::Ref<UnitMana>& slot : deckBar->UnitManaCollection)
        if (UnitMana* button = slot.get())
            if (auto* b = button->gameObject()->GetComponent<engine::ui::Button>()) {
                EXPECT_FALSE(b->interactable());
            }
    // The events are compared as whole strings, so their order and the order of the keys inside
    // each one both count.
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            R"(predefined TutorialStarted {"tutorialName":"0-Welcome"})",
                            R"(event Onboarding {"Step_Name":"0-Welcome","Step_Number":"0"})",
                            R"(predefined TutorialCompleted {"tutorialName":"0-Welcome"})",
                            R"(event Onboarding {"Action":"ShowMSG","Step_Name":"0-Welcome"})",
                        }));
    EXPECT_EQ(analytics->DesignEvents(),
              (std::vector<std::string>{"Onbording:0-Welcome", "Onbording:0-Welcome-ShowMSG"}));
    EXPECT_TRUE(Shown(script->objDialog));
    EXPECT_EQ(script->txtDialog->text(), script->tutorialData->GetTutorial(0)->dialog);
    EXPECT_TRUE(Shown(script->BGClick));
    EXPECT_FALSE(Shown(script->maskSelect));

    // A later step sends neither report.
    const size_t sent = events->events().size();
    // Begin() may jump straight to a step. The log is read from `sent` on, so only what this call
    // added is compared.
    script->Begin(5);
    EXPECT_EQ(Logged(sent), (std::vector<std::string>{
                                R"(event Onboarding {"Step_Name":"5-PlaceLightningAndArcher","Step_Number":"5"})"}));
}

TEST_F(TutorialCTRLTest, TapsAreCountedPerStepAndATapWithNothingPendingDoesNothing) {
    script->init();
    script->Begin(1);
    // The log's size is the mark from which later events are read; an unchanged size means that
    // nothing was sent.
    const size_t sent = events->events().size();
    script->actiomClick();
    script->ClickOnDialog();
    EXPECT_EQ(events->events().size(), sent) << "nothing pending, nothing sent";

    int runs = 0;
    script->SetTutorial(std::nullopt, Counting(runs));  // no record: the handler is installed anyway
    script->actiomClick();
    script->actiomClick();
    EXPECT_EQ(runs, 2);
    // The overlay was tapped three times in step 1, but the first tap found nothing pending and
    // was not counted, so the second handled tap reports 2.
    EXPECT_EQ(Logged(sent).back(), R"(event Onboarding {"Action":"Click","Count_Click":"2","Step_Name":"1-PlaceColdMage"})");
    EXPECT_EQ(analytics->DesignEvents().back(), "Onbording:1-PlaceColdMage_Click:2");
    // SetTutorial() without a dialog action leaves a handler for the overlay only, so a tap on the
    // background must not reach it.
    script->ClickOnDialog();
    EXPECT_EQ(runs, 2) << "the dark background answers only a pending dialog action";

    script->Begin(2);
    script->SetClick(Counting(runs));
    script->actiomClick();
    EXPECT_EQ(script->countClick, 1) << "the count starts again at every step";
}

// What was pending when a tap came runs at most once; what it installs waits for the next tap.
TEST_F(TutorialCTRLTest, ATapDispatchesOnceAndAHandlerInstalledDuringItWaitsForTheNextTap) {
    script->init();
    enum Entry { Overlay, Dialog };
    for (Entry entry : {Overlay, Dialog}) {
        SCOPED_TRACE(entry == Overlay ? "through the overlay" : "through the dialog");
        // Both entries must keep the same rule, so the whole scenario runs once through each of
        // them.
        auto tap = [&] { entry == Overlay ? script->actiomClick() : script->ClickOnDialog(); };

        // A dialog action that starts a step with a placing handler (steps 15 and 21).
        script->Begin(15);
        int actions = 0, placed = 0;
        // The action replaces the pending state while it is being dispatched. Had the tap looked
        // again for a handler after running it, the new one would run at once and `placed` would
        // be 1 after a single tap.
        script->SetTutorial(script->CurrentTutorial(), true, [&] {
            ++actions;
            script->Begin(16);
            script->SetClick(Counting(placed));
        });
        tap();
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(placed, 0) << "the new step's handler does not run in the tap that started it";
        // From here the taps go through the overlay in both rounds, because the new step has a
        // click handler and no dialog action.
        script->actiomClick();
        EXPECT_EQ(placed, 1);
        // A click handler stays installed and answers each tap, so `placed` goes from 1 to 2,
        // while the dialog action was used up by its first run and `actions` stays 1.
        script->actiomClick();
        EXPECT_EQ(placed, 2);
        EXPECT_EQ(actions, 1);

        // A handler beside an empty dialog action (step 3): it runs once and installs the next
        // step's handler (step 4), which waits.
        script->Begin(3);
        int next = 0, current = 0;
        script->SetClick(Counting(current, Counting(next)));
        // Set by hand, with no action behind it: the flag alone lets a tap on the dialog reach the
        // click handler, and the tap must clear it again.
        script->isClickOnDialog = true;
        tap();
        EXPECT_EQ(current, 1);
        EXPECT_EQ(next, 0);
        EXPECT_FALSE(script->isClickOnDialog);
        script->actiomClick();
        EXPECT_EQ(next, 1);
    }
}

TEST_F(TutorialCTRLTest, TheWelcomeDialogStartsBannerOneWhichResetsThePlayerAndArmsTheEndAt2_7Seconds) {
    script->init();
    // Price and mana start away from the values the banner restores (10 and 100), so that the
    // reset can be seen.
    creator->NeedManaSpawnUnit = 40;
    mana->Set(5);
    script->ClickOnDialog();
    ASSERT_TRUE(Shown(script->stepCTRL));
    EXPECT_EQ(script->stepCTRL->txtDescription->text(),
              StepCTRL::Text(*script->tutorialData->GetTutorialStep(1)));
    EXPECT_FALSE(Shown(script->objDialog)) << "the banner closes the dialog";
    EXPECT_FALSE(Shown(script->BGClick));

    // A tick is 1/64 s, so 158 ticks are 2.47 s. The banner is still up and has not touched the
    // mana yet.
    Ticks(158);  // 2.47 s
    EXPECT_TRUE(Shown(script->stepCTRL));
    EXPECT_EQ(mana->GetEnergy(), 5);
    // 162 ticks in all: the banner closed between 2.47 s and 2.53 s, and the player's values were
    // reset with it.
    Ticks(4);  // 2.53 s
    EXPECT_FALSE(Shown(script->stepCTRL));
    EXPECT_EQ(mana->GetEnergy(), 100);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 10);
    EXPECT_FALSE(match->isEnd);
    EXPECT_EQ(script->currentStep, 0);
    // 170 ticks in all. The banner is gone, but the end stays disarmed and step 0 current until
    // its own later moment.
    Ticks(8);  // 2.66 s
    EXPECT_EQ(script->currentStep, 0);
    EXPECT_FALSE(match->isEnd);
    // 176 ticks in all: the end is armed and step 1 begins between 2.66 s and 2.75 s.
    Ticks(6);  // 2.75 s
    EXPECT_TRUE(match->isEnd);
    EXPECT_EQ(script->currentStep, 1);
}

TEST_F(TutorialCTRLTest, ABatchSendsOneEnemyPerIntervalAndItsWaitRunsAtAWholeSecondCheckOnceNoneIsLeft) {
    script->init();
    int tick = 0, ranAt = -1;
    auto count = [&] { return match->EnemyCollectionHandler->GetCount(); };
    auto advance = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so that a callback run inside Step() records the number of
            // its own tick.
            ++tick;  // the tick being stepped
            scene.Step(kTick);
        }
    };
    // Twenty enemies at 0.75 s, which is 48 ticks each: the first is due at tick 48, the second at
    // 96 and the last at 960 (15 s).
    script->StartCoroutine(script->CreateEnemy(EnemyType::common, 300, 70, 20, 0.75f));
    // The wait runs beside the batch from the start, so it must hold back while enemies are still
    // to be sent, not only while some are on the field.
    script->StartCoroutine(script->checkEnemy(1, [&] { ranAt = tick; }));
    advance(46);  // 0.72 s
    EXPECT_EQ(count(), 0);
    advance(4);  // 0.78 s
    EXPECT_EQ(count(), 1);
    advance(44);  // 1.47 s
    EXPECT_EQ(count(), 1);
    advance(4);  // 1.53 s
    EXPECT_EQ(count(), 2);
    // Runs up to tick 1006 whatever was stepped before. One interval after the last enemy is tick
    // 1008, so the flag must still be off here and on at tick 1010.
    advance(1006 - tick);  // 15.72 s
    EXPECT_FALSE(script->isEnd);
    advance(4);  // 15.78 s
    EXPECT_TRUE(script->isEnd) << "the batch counts as sent one interval after its 20th enemy";
    EXPECT_EQ(ranAt, -1);
    while (ranAt < 0 && tick < 64 * 120) advance(1);
    // The batch is finished at tick 1008, so the first whole second that can pass the check is 16
    // s, tick 1024. If the wait never ended within 120 s, `ranAt` is still -1 and the test stops
    // here.
    ASSERT_GE(ranAt, 64 * 16);
    EXPECT_EQ(ranAt % 64, 0) << "checked once a second from 2 s on";
    EXPECT_TRUE(script->NoEnemyLeft());
}

TEST_F(TutorialCTRLTest, TheFrameTakesTheTargetsPlaceAndTheMapCoverFollowsTheCreateUnitMarker) {
    script->init();
    engine::ui::RectTransform* target = script->btnCreateUnit.get();
    ASSERT_NE(target, nullptr);
    // The last two arguments are added to the target's width and height: a target 200 wide gets a
    // frame 215 wide.
    script->ShowPointScreen(target, true, true, true, 15, 15);
    engine::ui::RectTransform* frame = script->maskSelect->rectTransform();
    EXPECT_TRUE(Shown(script->maskSelect));
    EXPECT_TRUE(Shown(script->myHand));
    // Equal positions mean equal places only when the pivots agree, so the pivot is compared as
    // well.
    EXPECT_EQ(frame->pivot(), target->pivot());
    EXPECT_NEAR(frame->rect().width, target->rect().width + 15, 0.01f);
    EXPECT_NEAR(frame->rect().height, target->rect().height + 15, 0.01f);
    EXPECT_NEAR(frame->transform().position().x, target->transform().position().x, 0.01f);
    EXPECT_NEAR(frame->transform().position().y, target->transform().position().y, 0.01f);
    EXPECT_NEAR(script->myHand->transform().position().y, target->transform().position().y, 0.01f);

    // The board framed with the hand left on the button: the cover is on exactly without the marker.
    const engine::Vector3 hand = script->myHand->transform().position();
    // The frame moves to the map while the hand keeps the position saved above.
    script->ShowMap(true, false, true, false);
    EXPECT_NEAR(script->myHand->transform().position().y, hand.y, 0.01f);
    EXPECT_TRUE(Shown(script->deam_BtnCreate));
    EXPECT_FALSE(Shown(script->selectBtnCreatorPlayer));
    EXPECT_NEAR(frame->rect().width, script->selectMapPlayer->rect().width + 15, 0.01f);
    // Now the marker is asked for and the hand is not, so the marker replaces the cover and the
    // hand is hidden.
    script->ShowMap(true, true, false, false);
    EXPECT_FALSE(Shown(script->deam_BtnCreate));
    EXPECT_TRUE(Shown(script->selectBtnCreatorPlayer));
    EXPECT_FALSE(Shown(script->myHand));
    script->ActiveBG(true, false);
    EXPECT_FALSE(Shown(script->deam_BtnCreate)) << "the dark background always drops the cover";

    script->ActiveBackClick(false);
    EXPECT_FALSE(script->BGClick->raycastTarget());
    EXPECT_FALSE(script->currentClick);
    script->ActiveBackClick(true);
    EXPECT_TRUE(script->maskSelect->raycastTarget());
}

TEST_F(TutorialCTRLTest, TheCreateUnitButtonPulsesOnUnscaledTimeWhileTheGameIsPaused) {
    script->init();
    engine::Transform& button = script->BtnCreateUnit->transform();
    // Pausing sets the time scale to 0, so a pulse that ran on scaled time would never move.
    script->SetPause(true);
    script->ShowAnimCreateUnit(true);
    // Two seconds in, the button is at its smallest, 0.85; 0.3 s later it is back at full size.
    Run(0.5f + 1.2f + 0.3f);
    EXPECT_NEAR(button.localScale().x, 0.85f, 0.02f);
    Run(0.3f);
    EXPECT_NEAR(button.localScale().x, 1.0f, 0.02f);
    // After a rest of 1.2 s this lands inside the next shrink, so the check asks only that the
    // scale has left 1.
    Run(1.2f + 0.15f);
    EXPECT_LT(button.localScale().x, 0.99f) << "the pulse starts itself again";
    script->ShowAnimCreateUnit(false);
    // Compared exactly and without a step in between: switching the pulse off restores the scale
    // at once.
    EXPECT_EQ(button.localScale().x, 1.0f);
    // Longer than one round of rest, shrink and growth (1.2 + 0.3 + 0.3 = 1.8 s), so a pulse still
    // running would have come round.
    Run(2);
    EXPECT_EQ(button.localScale().x, 1.0f);
}

TEST_F(TutorialCTRLTest, PlacingIsRefusedWhileOffAndFindUnitSkipsAUnitBeingMergedAway) {
    script->init();
    // init() leaves isClick off, and placing then gives null instead of a unit.
    EXPECT_EQ(script->CreatorUnit(UnitName::coldMage, 5), nullptr);
    script->isClick = true;
    mana->Set(100);
    Unit* cold = script->CreatorUnit(UnitName::coldMage, 5);
    ASSERT_NE(cold, nullptr);
    // Placing took 10 of the 100 mana, and the next unit will cost 20.
    EXPECT_EQ(mana->GetEnergy(), 90);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 20);
    script->ResetListMyUnit();
    EXPECT_EQ(script->FindUnit(5), cold);
    EXPECT_EQ(script->FindUnit(6), nullptr);
    script->ClickChangePosUnit(5, false);
    EXPECT_FALSE(cold->DragController->canDrag);
    // The flag is set by hand while the unit still stands in cell 5, so the null below comes from
    // the flag and not from an empty cell.
    cold->IsDestroy = true;
    EXPECT_EQ(script->FindUnit(5), nullptr);
}

TEST_F(TutorialCTRLTest, TheMergeHintSlidesAndStartsAgainFromItsStartWhenSetAnew) {
    script->init();
    engine::ui::RectTransform* hand = script->HandHelper.get();
    script->SetMergeHelper({0, 0}, {100, 0});
    EXPECT_TRUE(Shown(script->HandHelper));
    Run(0.75f);  // 0.5 s rest, then half way
    // The slide covers 100 units in 0.5 s, about 3 units a tick, hence the wide tolerance of 5.
    EXPECT_NEAR(hand->transform().position().x, 50, 5);
    script->SetMergeHelper({200, 0}, {300, 0});
    // No step is run first: the new hint puts the hand on its start at once and drops the old
    // slide.
    EXPECT_NEAR(hand->transform().position().x, 200, 0.01f);
    // The rest and the whole slide, plus 0.02 s so that the last tick is surely past the end.
    Run(0.5f + 0.5f + 0.02f);
    EXPECT_NEAR(hand->transform().position().x, 300, 0.01f);
    // Setting this flag to false is what ends the hint; the hand is hidden within the next 0.6 s.
    script->isStop = false;
    Run(0.6f);
    EXPECT_FALSE(Shown(script->HandHelper));
}

TEST_F(TutorialCTRLTest, HidingOrLeavingTheTutorialGivesBackUiInputAndTheTimeScale) {
    script->init();
    // Hiding comes first because the object can be shown again for the second round; after the
    // destroy it must not be used.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        script->gameObject()->SetActive(true);
        script->SetEventSystem(false);
        script->SetPause(true);
        // Confirms that input and time were really taken away, as otherwise the checks after the
        // step would prove nothing.
        EXPECT_FALSE(engine::Input::UiEnabled());
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        if (destroy) engine::Destroy(script->gameObject());
        else script->gameObject()->SetActive(false);
        scene.Step(kTick);
        EXPECT_TRUE(engine::Input::UiEnabled());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

}  // namespace

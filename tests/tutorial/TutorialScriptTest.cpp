// The tutorial's script played headless with scripted taps and drags on a manual clock, from the
// welcome to the final waves, checking at the script's checkpoints the mana, the spawn price, the
// board's units and merge levels, the hearts, the end's arming, the time scale and UI input; and
// the actions off the script that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Cell.h"
#include "battle/EnemyCollectionHandler.h"
#include "data/EnumText.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "tutorial/TutorialFixture.h"

using namespace game;
using test::kTick;

namespace {

class TutorialScriptTest : public test::TutorialFixture {
protected:
    int Step() const { return script->currentStep; }
    // Steps until the script reaches the step; while `defend` is on, every enemy on the player's
    // route dies as it comes (a defence the four level-1 units of a new player cannot give with
    // the shipped unit data), paying its kill reward.
    bool ReachStep(int step, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kTick); ++i) {
            if (Step() == step) return true;
            if (defend)
                for (Enemy* enemy : match->EnemyCollectionHandler->EnemyCollection()) enemy->Hit(1000000, false);
            scene.Step(kTick);
        }
        return Step() == step;
    }
    bool defend = true;
    // The player's units as "kind level cell locked", by cell.
    std::vector<std::string> Board() const {
        std::vector<std::string> out;
        for (int cell = 1; cell <= 15; ++cell) {
            Unit* u = creator->GetUnit(cell);
            if (!u || u->IsDestroy) continue;
            out.push_back(EnumText::Name(u->UnitName()) + " " + std::to_string(u->lvlMerge) + " " + std::to_string(cell) +
                          (u->DragController && !u->DragController->canDrag ? " locked" : ""));
        }
        return out;
    }
    int Hearts() const { return match->heart; }
};

TEST_F(TutorialScriptTest, ChapterOnePlacesTheGivenUnitsPaysWithTheResetManaAndHoldsOffBatchB) {
    script->init();
    // Off the script: the create-unit button places nothing while placing is off.
    script->ClickBtnCreateUnit();
    EXPECT_TRUE(Board().empty());
    script->ClickOnDialog();
    ASSERT_TRUE(ReachStep(1, 3)) << Step();
    EXPECT_TRUE(match->isEnd);
    EXPECT_EQ(mana->GetEnergy(), 100);
    script->actiomClick();
    EXPECT_EQ(Board(), (std::vector<std::string>{"coldMage 0 5 locked"}));
    EXPECT_EQ(Step(), 3) << "step 2 hands over to step 3's wait at once";
    script->ClickBtnCreateUnit();
    EXPECT_EQ(Board().size(), 1u) << "placing is off while step 3 waits";
    Run(2.05f);
    // Step 3 answers the dialog as well as the frame; step 4's placing waits for the next tap.
    script->ClickOnDialog();
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(Board().size(), 1u);
    script->actiomClick();
    ASSERT_EQ(Step(), 5);
    script->actiomClick();
    script->actiomClick();
    EXPECT_EQ(Board(), (std::vector<std::string>{"lightningMage 0 1 locked", "coldMage 0 5 locked", "archer 0 6 locked",
                                                 "fireMage 0 13 locked"}));
    EXPECT_EQ(mana->GetEnergy(), 0);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 50);
    ASSERT_EQ(Step(), 6);

    ASSERT_TRUE(ReachStep(7, 60)) << "batch A ends";
    EXPECT_EQ(mana->GetEnergy(), 70) << "enemy A's kill reward";
    script->actiomClick();
    ASSERT_EQ(Step(), 8 + 1) << "step 8 hands over to step 9's wait at once";
    Run(10.05f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the free placing pauses the game";
    const size_t before = Board().size();
    int taps = 0;
    while (engine::Time::timeScale() == 0.0f && taps < 20) {
        script->actiomClick();
        ++taps;
        scene.Step(kTick);
    }
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_GT(Board().size(), before);
    EXPECT_LT(mana->GetEnergy(), creator->NeedManaSpawnUnit) << "the pause ends once no unit can be paid for";
    for (const std::string& unit : Board()) EXPECT_NE(unit.find("locked"), std::string::npos) << unit;

    ASSERT_TRUE(ReachStep(10, 120)) << "batch B ends; hearts " << Hearts() << ", ended " << match->isEndGamePlay
                                     << ", sent " << script->isEnd << ", enemies "
                                     << match->EnemyCollectionHandler->GetCount() << ", step " << Step();
    ASSERT_TRUE(ReachStep(11, 3)) << "banner 2";
    Run(0.05f);
    EXPECT_EQ(mana->GetEnergy(), 360);
    EXPECT_TRUE(Board().empty());
    EXPECT_GT(Hearts(), 0);
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

TEST_F(TutorialScriptTest, ChapterTwoMakesTheSevenGuidedMergesAndKeepsTheEndDisarmedThroughTheHearts) {
    script->init();
    // Straight to chapter 2, as banner 2 leaves it.
    match->ResetGamePlay();
    script->GoToNextStep();
    Run(0.05f);
    ASSERT_EQ(Step(), 11);
    script->actiomClick();
    script->actiomClick();
    EXPECT_EQ(Board(), (std::vector<std::string>{"archer 0 2 locked", "archer 0 6"}));
    ASSERT_EQ(Step(), 13);
    EXPECT_FALSE(engine::Input::UiEnabled()) << "UI taps are off for the merges";
    Run(0.55f);
    // Off the script: the draggable archer dropped on an empty cell merges nothing.
    Unit* six = creator->GetUnit(6);
    six->DragController->Press();
    six->DragController->DragTo(board->GetCell(14)->transform().position());
    six->DragController->Release();
    Run(0.1f);
    EXPECT_EQ(Step(), 13);
    DragOnto(6, 2);
    ASSERT_TRUE(ReachStep(14, 1));
    EXPECT_EQ(Board(), (std::vector<std::string>{"poisoner 1 2 locked"})) << "merge level 1: the second rank";
    EXPECT_TRUE(engine::Input::UiEnabled());
    ASSERT_TRUE(ReachStep(15, 3));
    // Step 15's dialog starts step 16, whose first unit waits for the next tap.
    script->ClickOnDialog();
    EXPECT_EQ(Step(), 16);
    EXPECT_EQ(Board().size(), 1u);
    for (int i = 0; i < 6; ++i) script->actiomClick();
    EXPECT_EQ(Board().size(), 7u);
    EXPECT_EQ(mana->GetEnergy(), 0);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 90);
    ASSERT_EQ(Step(), 17);
    Run(0.55f);
    const std::pair<int, int> merges[] = {{11, 9}, {15, 8}, {7, 1}, {8, 2}, {9, 1}, {1, 2}};
    for (const auto& [from, onto] : merges) {
        SCOPED_TRACE("merge " + std::to_string(from) + " onto " + std::to_string(onto));
        ASSERT_TRUE(RunUntil([&] { Unit* u = creator->GetUnit(from); return u && u->DragController->canDrag; }, 1));
        DragOnto(from, onto);
        Run(0.2f);
    }
    ASSERT_TRUE(ReachStep(18, 2));
    EXPECT_EQ(Board(), (std::vector<std::string>{"archer 3 2 locked"})) << "the fourth rank";

    script->ClickOnDialog();
    ASSERT_EQ(Step(), 20) << "step 19 hands over to step 20's wait at once";
    EXPECT_FALSE(match->isEnd) << "the hearts lost now cannot end the match";
    defend = false;  // batches C and D reach the route end
    ASSERT_TRUE(ReachStep(21, 12));
    Run(3.05f);
    // A tap on the frame with the dialog pending starts step 22 once; its first unit waits.
    script->actiomClick();
    EXPECT_EQ(Step(), 22);
    EXPECT_EQ(script->txtDescriptionDialog->text(), TutorialCTRL::CounterText(0));
    const size_t before = Board().size();
    for (int i = 0; i < 7; ++i) script->actiomClick();
    EXPECT_EQ(script->txtDescriptionDialog->text(), TutorialCTRL::CounterText(7));
    script->actiomClick();
    EXPECT_EQ(Board().size(), 8u) << "the spawner was reset before the eight units (" << before << " before)";
    ASSERT_EQ(Step(), 23);
    script->actiomClick();
    ASSERT_EQ(Step(), 24);
    ASSERT_TRUE(ReachStep(25, 120)) << "batch D";
    EXPECT_LT(Hearts(), 3);
    EXPECT_FALSE(match->isEndGamePlay) << "the lost hearts did not end the disarmed match";
    ASSERT_TRUE(ReachStep(27, 3)) << "banner 3, then step 26 hands over to step 27's wait at once";
    EXPECT_TRUE(match->isEnd);
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

TEST_F(TutorialScriptTest, ChaptersThreeAndFourRunToTheFinalWavesAndTheHerosChargeWithThePauses) {
    script->init();
    match->ResetGamePlay();
    script->Step3_26();
    EXPECT_TRUE(match->isEnd);
    ASSERT_TRUE(ReachStep(27, 3));
    Run(2.05f);
    for (int i = 0; i < 4; ++i) script->actiomClick();
    EXPECT_EQ(mana->GetEnergy(), 0);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 50);
    ASSERT_EQ(Step(), 28);
    ASSERT_TRUE(ReachStep(30, 120)) << "batch E, then step 29 hands over to step 30's wait at once";
    Run(4.05f);
    script->actiomClick();
    ASSERT_EQ(Step(), 31);
    ASSERT_TRUE(ReachStep(32, 120)) << "batch F";
    script->ClickOnDialog();
    ASSERT_TRUE(ReachStep(34, 6)) << "banner 4, step 33";
    EXPECT_EQ(Hearts(), 3);
    Hero* hero = match->myHero.get();
    Run(2.05f);
    for (int i = 0; i < 4; ++i) script->actiomClick();
    EXPECT_EQ(Board().size(), 4u);
    for (const std::string& unit : Board()) EXPECT_EQ(unit.find("locked"), std::string::npos) << unit;
    ASSERT_EQ(Step(), 35);
    ASSERT_TRUE(ReachStep(36, 60)) << "batch G";
    StartOpp(kDeck);  // as the tutorial's start sets the opponent up
    script->ClickOnDialog();
    ASSERT_TRUE(ReachStep(39, 3));
    EXPECT_EQ(OppUnits().size(), 4u);
    Run(5.05f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    script->actiomClick();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_EQ(Step(), 40);
    Run(6.05f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    if (hero) {
        EXPECT_FLOAT_EQ(hero->currentMorale, 800);
    }
    script->actiomClick();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_EQ(Step(), 41);
    Run(7.1f);
    EXPECT_EQ(Step(), 42) << log.Text();
    EXPECT_TRUE(match->isEnd);
    EXPECT_TRUE(script->isClick);

    // Free play against the final waves until a side has lost its hearts: the normal end of match.
    defend = false;
    ASSERT_TRUE(RunUntil([&] { return match->isEndGamePlay; }, 600)) << "hearts " << Hearts();
    Run(1.1f);
    EXPECT_FALSE(script->gameObject()->activeSelf()) << "the player's final wave hides the tutorial";
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

}  // namespace

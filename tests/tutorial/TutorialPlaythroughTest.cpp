// The whole tutorial played headless as a player follows it: every tap the script asks for, the
// guided drags, and free spawning once the script hands the board over, on a manual clock with no
// enemy removed by the test. Checked at the script's checkpoints: mana, spawn price, the board's
// units with their merge levels and locks, and the hearts; it ends through the normal end of match.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Cell.h"
#include "battle/EnemyCollectionHandler.h"
#include "data/EnumText.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "tutorial/TutorialFixture.h"

using namespace game;
using test::kTick;

namespace {

class TutorialPlaythroughTest : public test::TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        if (HasFatalFailure()) return;
        StartOpp(kDeck);  // the tutorial's start gives the opponent side the default deck
    }
    int Step() const { return script->currentStep; }
    // One frame of a player following the script: every eighth frame a tap on whatever it points at
    // (the dialog or the framed target), the drag its hand shows during the guided merges, and, once
    // the board is the player's (step 42), a spawn whenever one can be paid for.
    void PlayFrame() {
        if (++frame % 8 != 0) return;
        if (script->isClickOnDialog) script->ClickOnDialog();
        else if (script->currentClick) script->actiomClick();
        if (Step() == 13 || Step() == 17) {
            static const std::pair<int, int> merges[] = {{6, 2}, {11, 9}, {15, 8}, {7, 1}, {8, 2}, {9, 1}, {1, 2}};
            for (const auto& [from, onto] : merges) {
                Unit* unit = creator->GetUnit(from);
                Unit* target = creator->GetUnit(onto);
                if (!unit || !target || unit->IsDestroy || !unit->DragController || !unit->DragController->canDrag)
                    continue;
                unit->DragController->Press();
                unit->DragController->DragTo(target->transform().position());
                unit->DragController->Release();
                break;
            }
        }
        if (Step() == 42 && creator->CanCreateUnit()) script->ClickBtnCreateUnit();
    }
    // Plays until the script stands at `step` (false when the match ends first or it takes longer).
    bool PlayTo(int step, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kTick); ++i) {
            if (Step() == step || match->isEndGamePlay) break;
            PlayFrame();
            scene.Step(kTick);
        }
        return Step() == step && !match->isEndGamePlay;
    }
    std::string Where() const {
        return "step " + std::to_string(Step()) + ", hearts " + std::to_string(match->heart) + ", opponent's hearts " +
               std::to_string(opp->heart) + ", ended " + std::to_string(match->isEndGamePlay);
    }
    // The player's units as "kind level cell [locked]", by cell.
    std::vector<std::string> Board() const {
        std::vector<std::string> out;
        for (int cell = 1; cell <= 15; ++cell) {
            Unit* u = creator->GetUnit(cell);
            if (!u || u->IsDestroy) continue;
            out.push_back(EnumText::Name(u->UnitName()) + " " + std::to_string(u->lvlMerge) + " " +
                          std::to_string(cell) + (u->DragController && !u->DragController->canDrag ? " locked" : ""));
        }
        return out;
    }
    int frame = 0;
};

using Units = std::vector<std::string>;

TEST_F(TutorialPlaythroughTest, AFollowedScriptRunsFromTheWelcomeToTheEndOfMatchAndWins) {
    script->init();

    // Chapter 1: the four given units use the reset's 100 mana; enemy A pays 70; batch B is held.
    ASSERT_TRUE(PlayTo(6, 30)) << Where();
    EXPECT_EQ(Board(), (Units{"lightningMage 0 1 locked", "coldMage 0 5 locked", "archer 0 6 locked",
                              "fireMage 0 13 locked"}));
    EXPECT_EQ(mana->GetEnergy(), 0);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 50);
    EXPECT_EQ(match->heart, 3);
    EXPECT_TRUE(match->isEnd);
    ASSERT_TRUE(PlayTo(7, 30)) << Where();
    EXPECT_EQ(mana->GetEnergy(), 70) << "enemy A's kill reward";
    ASSERT_TRUE(PlayTo(9, 5)) << Where();
    ASSERT_TRUE(RunUntil([&] { return engine::Time::timeScale() == 0.0f; }, 11)) << "the free placing pauses";
    EXPECT_GT(mana->GetEnergy(), 70) << "batch B's kills before the pause are paid";
    ASSERT_TRUE(PlayTo(10, 90)) << Where();
    EXPECT_GT(Board().size(), 4u) << "the paused spawns";
    for (const std::string& unit : Board()) EXPECT_NE(unit.find("locked"), std::string::npos) << unit;
    EXPECT_GT(match->heart, 0);

    // Chapter 2: the seven guided merges leave one archer of the fourth rank; the end stays
    // disarmed through the route-end batches.
    ASSERT_TRUE(PlayTo(18, 60)) << Where();
    EXPECT_EQ(Board(), (Units{"archer 3 2 locked"}));
    EXPECT_EQ(mana->GetEnergy(), 0);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 90);
    ASSERT_TRUE(PlayTo(20, 30)) << Where();
    EXPECT_FALSE(match->isEnd);
    ASSERT_TRUE(PlayTo(24, 40)) << Where();
    EXPECT_EQ(Board().size(), 8u);
    ASSERT_TRUE(PlayTo(25, 60)) << Where() << " (the hearts lost now must not end the match)";

    // Chapter 3: reset, four given units, the two strong batches held with the end armed.
    ASSERT_TRUE(PlayTo(27, 10)) << Where();
    EXPECT_TRUE(Board().empty());
    EXPECT_EQ(mana->GetEnergy(), 100);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 10);
    EXPECT_EQ(match->heart, 3);
    EXPECT_TRUE(match->isEnd);
    ASSERT_TRUE(PlayTo(28, 10)) << Where();
    EXPECT_EQ(Board(), (Units{"archer 0 3 locked", "lightningMage 0 4 locked", "lightningMage 0 9 locked",
                              "lightningMage 0 12 locked"}));
    EXPECT_EQ(mana->GetEnergy(), 0);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 50);
    ASSERT_TRUE(PlayTo(32, 90)) << Where();
    EXPECT_GT(match->heart, 0);

    // Chapter 4: four draggable units, the opponent's four, the final waves and the hero's charge.
    ASSERT_TRUE(PlayTo(35, 20)) << Where();
    EXPECT_EQ(Board(), (Units{"lightningMage 0 1", "archer 0 5", "archer 0 6", "fireMage 0 13"}));
    EXPECT_EQ(mana->GetEnergy(), 0);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 50);
    EXPECT_EQ(match->heart, 3);
    ASSERT_TRUE(PlayTo(39, 30)) << Where();
    EXPECT_EQ(OppUnits().size(), 4u);
    ASSERT_TRUE(PlayTo(42, 40)) << Where();
    EXPECT_TRUE(match->isEnd);

    // Free play until a side has lost all hearts: the match controller's normal end, here a win.
    for (int i = 0; i < static_cast<int>(600 / kTick) && !match->isEndGamePlay; ++i) {
        PlayFrame();
        scene.Step(kTick);
    }
    ASSERT_TRUE(match->isEndGamePlay) << Where();
    EXPECT_EQ(opp->heart, 0) << Where();
    EXPECT_GT(match->heart, 0) << Where();
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

}  // namespace

// The mana level-up deck button: its costs from the remote configuration, its labels, and the
// level it hands to the kind's units.
#include <gtest/gtest.h>

#include "backend/RemoteConfig.h"
#include "battle/BoardFixture.h"
#include "battle/UnitManaLevel.h"
#include "battle/UnitManaPower.h"
#include "data/LevelData.h"
#include "data/NodeUnitData.h"
#include "data/UnitData.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "support/JsonText.h"

using namespace game;

namespace {

// Presses two kinds of deck button through OnClick: one buys levels with mana, the other starts a
// timed power and then recharges. Neither reacts before the side's first spawn, so the tests spawn
// a unit before the presses that should count. The costs come from a remote configuration, while
// the power's times are read from the Monk's level data. The closing test ties level presses to
// the match's quest counters.
class ManaLevelTest : public test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        auto* config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
        // The costs are set before StartPlayer, so they are in place when the deck starts. Three
        // entries are fewer than the archer's four levels, which lets the test run past the end of
        // the list.
        config->SetConfig(test::Parse(R"({"lvlUpInGameMana": [20, 40, 80]})"));
        StartPlayer(kDeck);
        // The cast gives null if the archer's button is of another type, and the next check then
        // stops the set-up.
        button = dynamic_cast<UnitManaLevel*>(deckBar->GetCardMana(UnitName::archer));
        ASSERT_NE(button, nullptr);
        button->txtCurrentLvl = scene.CreateObject("Lvl")->AddComponent<engine::ui::Label>();
        button->txtNeedEnergy = scene.CreateObject("Cost")->AddComponent<engine::ui::Label>();
        // The labels are attached only after the player has started, so the button is told to
        // write its level and cost into them now.
        button->SetStatuse();
    }
    UnitManaLevel* button = nullptr;
};

TEST_F(ManaLevelTest, EachPressPaysTheNextCostUpToTheKindsHighestLevel) {
    // The label counts from one while currentLvl counts from zero.
    EXPECT_EQ(button->txtCurrentLvl->text(), "سطح 1");
    EXPECT_EQ(button->txtNeedEnergy->text(), "20");
    mana->Set(1000);
    button->OnClick();
    EXPECT_EQ(button->currentLvl, 0) << "no press before the side's first spawn";

    Unit* archer = Spawn(UnitName::archer, 3);
    // Mana is set again after the spawn, so the sums below start from exactly 1000: 980, 940, 860
    // and 780.
    mana->Set(1000);
    // The archer has four mana levels; the cost list's last entry serves past its end.
    const struct {
        int32_t cost;
        const char* lvl;
    } presses[] = {{20, "سطح 2"}, {40, "سطح 3"}, {80, "سطح 4"}, {80, "حداکثر"}};
    int32_t left = 1000;
    for (const auto& p : presses) {
        button->OnClick();
        left -= p.cost;
        EXPECT_EQ(mana->GetEnergy(), left);
        EXPECT_EQ(button->txtCurrentLvl->text(), p.lvl);
    }
    EXPECT_TRUE(button->IsMax());
    EXPECT_FALSE(button->txtNeedEnergy->gameObject()->activeSelf()) << "no cost at the highest level";
    EXPECT_EQ(archer->lvlMana, 4);
    button->OnClick();
    EXPECT_EQ(mana->GetEnergy(), left);
    // The level belongs to the kind: an archer spawned later starts at 4 like the one already on
    // the board, while a fireMage stays at 0.
    EXPECT_EQ(Spawn(UnitName::archer, 5)->lvlMana, 4);
    EXPECT_EQ(Spawn(UnitName::fireMage, 6)->lvlMana, 0);
}

TEST_F(ManaLevelTest, APressThatTheManaDoesNotCoverDoesNothing) {
    Spawn(UnitName::archer, 3);
    // One less than the first cost of 20, the nearest value that must still fail.
    mana->Set(19);
    button->OnClick();
    EXPECT_EQ(button->currentLvl, 0);
    EXPECT_EQ(mana->GetEnergy(), 19);
    EXPECT_TRUE(button->IsGrey());
}

}  // namespace

namespace {

// A deck with the Monk, whose button is the timed power.
class ManaPowerTest : public test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        StartPlayer({UnitName::Monk, UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::poisoner});
        button = dynamic_cast<UnitManaPower*>(deckBar->GetCardMana(UnitName::Monk));
        ASSERT_NE(button, nullptr);
        // The times are read from the data at the Monk's base card level, so the test follows the
        // data when it changes.
        const LevelData& first = units->NodeUnitData->GetData(UnitName::Monk)->GetLevelData(UnitDataCTRL::BaseCardLvl(UnitName::Monk));
        duration = first.BuffDuration().ToFloat();
        recharge = first.Recharge().ToFloat();
        ASSERT_GT(duration, 0);
    }
    UnitManaPower* button = nullptr;
    float duration = 0, recharge = 0;
};

}  // namespace

TEST_F(ManaPowerTest, TheMonksPowerLastsItsDurationThenRechargesBeforeTheNextPress) {
    button->OnClick();
    EXPECT_FALSE(button->IsPower) << "no press before the side's first spawn";
    Unit* monk = Spawn(UnitName::Monk, 1);
    const int32_t manaBefore = mana->GetEnergy();
    button->OnClick();
    EXPECT_TRUE(button->IsPower);
    EXPECT_TRUE(monk->IsActivePower);
    EXPECT_EQ(mana->GetEnergy(), manaBefore) << "the power costs nothing";
    EXPECT_FALSE(button->CanClick());
    Unit* late = Spawn(UnitName::Monk, 2);
    EXPECT_TRUE(late->IsActivePower) << "a Monk spawned while the power runs gets it";

    // The run overshoots the duration by 0.05 s, so the power has surely ended. The recharging
    // check needs a recharge longer than that margin.
    scene.Run(duration + 0.05f, 0.02f);
    EXPECT_FALSE(button->IsPower);
    EXPECT_FALSE(monk->IsActivePower);
    EXPECT_FALSE(button->CanClick()) << "recharging";
    // The recharge counts from the end of the power, not from the press.
    scene.Run(recharge + 0.1f, 0.02f);
    EXPECT_TRUE(button->CanClick());
}

TEST_F(ManaLevelTest, APlayerPowerUpCountsForThePowerUpQuestsWithItsNewLevel) {
    match->isQuestPowerupAll = match->isQuestPowerup2 = match->isQuestPowerup3 = true;
    Spawn(UnitName::archer, 3);
    mana->Set(1000);
    button->OnClick();
    button->OnClick();
    // Two presses count twice in the total but once in each of the other two counters, so those
    // depend on the level reached and not on the number of presses.
    EXPECT_EQ(match->countPowerupAll, 2);
    EXPECT_EQ(match->countPowerup2, 1) << "the first press reaches level 1";
    EXPECT_EQ(match->countPowerup3, 1);
}

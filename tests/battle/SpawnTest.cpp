// A side's spawner: the rising price, the spawn button's state, the choice of kind and cell, the
// weighted spawn while the bot plays hard, the registry and the reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "battle/BoardFixture.h"
#include "battle/UnitMana.h"
#include "battle/UnitManaLevel.h"
#include "battle/UnitManaPower.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

using namespace game;

namespace {

// Runs the spawner in a real board scene and checks mana, price, button state and registry after
// each action. The fixture gives the player a deck first, so a test starts with 100 mana, a price
// of 10 and an empty board. Spawns go either through CreateUnit or through Press, which follows
// the button's own path: set the mana, refresh the button, click. Mana, price and the unit list
// carry over between calls within a test, so later expectations build on earlier spawns.
class SpawnTest : public test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        StartPlayer(kDeck);
    }
    // Presses the spawn button with enough mana for one spawn; returns the new unit.
    Unit* Press() {
        size_t before = PlayerUnits().size();
        // The mana is set to exactly the current price, so a press stays affordable however far
        // the price has climbed.
        mana->Set(creator->NeedManaSpawnUnit);
        // Writing to mana directly does not go through the side, so the button has to be refreshed
        // by hand before the click.
        creator->CheckCreateUnitable();
        creator->OnClick_CreateUnit();
        // A refused click leaves the list at its old length and yields null; after a successful
        // one the newest unit is the last entry.
        return PlayerUnits().size() > before ? PlayerUnits().back() : nullptr;
    }
};

// The price is paid first and raised afterwards: 100 - 10 = 90, then 90 - 20 = 70, then 70 - 30 =
// 40. The merge in between moves neither the mana nor the price, which is why the third spawn
// still costs 30.
TEST_F(SpawnTest, PricesRiseByTenPerSpawnAndMergesAreFree) {
    EXPECT_EQ(mana->GetEnergy(), 100);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 10);
    ASSERT_NE(creator->CreateUnit(UnitName::archer, 1), nullptr);
    EXPECT_EQ(mana->GetEnergy(), 90);
    ASSERT_NE(creator->CreateUnit(UnitName::archer, 2), nullptr);
    EXPECT_EQ(mana->GetEnergy(), 70);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 30);
    PlayerUnits()[0]->Merge(PlayerUnits()[1]);
    EXPECT_EQ(mana->GetEnergy(), 70);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 30);
    ASSERT_NE(creator->CreateUnit(UnitName::fireMage, 3), nullptr);
    EXPECT_EQ(mana->GetEnergy(), 40);
    EXPECT_EQ(creator->NeedManaSpawnUnit, 40);
}

TEST_F(SpawnTest, TheButtonFollowsTheManaAndTheFreeCells) {
    // One below the starting price of 10, the largest amount that must still be refused.
    mana->Set(9);
    creator->CheckCreateUnitable();
    EXPECT_FALSE(creator->isActive);
    EXPECT_EQ(creator->CreateUnit(), nullptr);
    match->SetEnergy(10);  // through the side: the button follows
    EXPECT_TRUE(creator->isActive);
    EXPECT_NE(creator->CreateUnit(), nullptr);
    EXPECT_FALSE(creator->isActive);  // 0 mana for a price of 20

    // Fills the board by naming the cells directly, skipping a cell that already holds a unit.
    for (int c = 1; c <= 14; ++c)
        if (!creator->GetUnit(c)) creator->SpawnUnit(UnitName::archer, board->GetCell(c), 0, ActionCell::Create);
    // With mana far above the price, a button that goes off afterwards can be explained by the
    // lack of a free cell alone.
    match->SetEnergy(1000);
    EXPECT_TRUE(creator->isActive);
    EXPECT_NE(creator->CreateUnit(), nullptr);  // onto the last free cell
    EXPECT_FALSE(creator->isActive);            // a full board, at once
    EXPECT_EQ(creator->CreateUnit(), nullptr);
}

TEST_F(SpawnTest, TheButtonSpawnsADeckKindOnAFreeCell) {
    std::map<UnitName, int> kinds;
    for (int i = 0; i < 15; ++i) {
        Unit* u = Press();
        ASSERT_NE(u, nullptr) << "spawn " << i;
        ++kinds[u->UnitName()];
        // The unit's cell and the cell's unit must point at each other; a spawn that set one side
        // of the link would fail here.
        EXPECT_EQ(board->GetCell(u->CurrentCell->GetNum())->MyUnit(), u);
    }
    EXPECT_EQ(board->CountFreeCell(), 0);
    // The choice is random, so some deck kinds may be missing after fifteen spawns; the check is
    // that nothing from outside the deck appears.
    for (const auto& [k, n] : kinds) EXPECT_TRUE(match->Player->Deck.HasUnit(k));
    // Press has just supplied enough mana, so this sixteenth spawn fails because the board is
    // full.
    EXPECT_EQ(Press(), nullptr);
    // The set drops duplicates, so fifteen entries for fifteen units mean that no two units report
    // the same cell.
    std::set<int> cells;
    for (Unit* u : PlayerUnits()) cells.insert(u->CurrentCell->GetNum());
    EXPECT_EQ(cells.size(), 15u);
}

TEST_F(SpawnTest, AtOtherDifficultiesEachDeckKindComesAFifthOfTheTime) {
    std::map<UnitName, int> seen;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        Unit* u = Press();
        ASSERT_NE(u, nullptr);
        ++seen[u->UnitName()];
        // Freeing the cell at once keeps the board from filling, so all 3000 presses can succeed.
        u->Destroy(ActionCell::Destroy);
    }
    // For a true share of 0.20 over 3000 spawns the standard deviation is about 0.007, so a
    // tolerance of 0.03 leaves about four of them. A kind that never came up reads as 0 through
    // the map and fails.
    for (UnitName k : kDeck) EXPECT_NEAR(seen[k] / double(n), 0.20, 0.03) << EnumText::Name(k);
}

TEST_F(SpawnTest, AgainstAHardBotTheTwoWeakestKindsComeMostOften) {
    // The weighted choice depends on the opponent's difficulty, although it is the player's
    // spawner that makes it.
    opp->difficulty = Difficulty::hard;
    waves->_currentWave = 2;
    // Spawn weights with an empty bot board after the first wave: archer 10, coldMage -5,
    // fireMage 4, lightningMage -5, poisoner -5; lowest first: coldMage, lightningMage, poisoner,
    // fireMage, archer.
    std::vector<UnitInfo> weights = creator->GetManualPossibilityToCreate(match->Player->DeckKinds());
    // The list is ordered from the lowest weight up, and its counts act as percentages: 35 + 35 +
    // 10 + 10 + 10 = 100. The archer, with the highest weight of 10, therefore sits last with a
    // count of 10.
    ASSERT_EQ(weights.size(), 5u);
    EXPECT_EQ(*weights[0].Count, 35);
    EXPECT_EQ(*weights[1].Count, 35);
    EXPECT_EQ(*weights[4].Count, 10);
    EXPECT_EQ(weights[4].Unit, UnitName::archer);
    std::map<UnitName, int> seen;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        Unit* u = Press();
        ASSERT_NE(u, nullptr);
        ++seen[u->UnitName()];
        u->Destroy(ActionCell::Destroy);
    }
    // The measured shares must match the counts in the list: 35 of 100 becomes 0.35, and 10 of 100
    // becomes 0.10 with a narrower tolerance.
    EXPECT_NEAR(seen[UnitName::coldMage] / double(n), 0.35, 0.03);
    EXPECT_NEAR(seen[UnitName::lightningMage] / double(n), 0.35, 0.03);
    for (UnitName k : {UnitName::poisoner, UnitName::fireMage, UnitName::archer})
        EXPECT_NEAR(seen[k] / double(n), 0.10, 0.02) << EnumText::Name(k);
}

TEST_F(SpawnTest, ASpawnOntoATakenOrMissingCellIsRefusedWithoutPayment) {
    ASSERT_NE(creator->CreateUnit(UnitName::archer, 4), nullptr);
    // The first archer cost 10, so 90 is left, which covers the next price of 20. The refusals
    // below are thus not caused by a shortage of mana.
    int left = mana->GetEnergy();
    EXPECT_EQ(creator->CreateUnit(UnitName::fireMage, 4), nullptr);
    // Cells are numbered from 1 to 15, so 0 names no cell. The next call uses a free cell and is
    // refused for its kind instead.
    EXPECT_EQ(creator->CreateUnit(UnitName::fireMage, 0), nullptr);
    EXPECT_EQ(creator->CreateUnit(UnitName::None, 5), nullptr);
    EXPECT_EQ(mana->GetEnergy(), left);
    // A refusal must not raise the price either: it stays at the 20 set by the one successful
    // spawn.
    EXPECT_EQ(creator->NeedManaSpawnUnit, 20);
    EXPECT_EQ(PlayerUnits().size(), 1u);
}

TEST_F(SpawnTest, TheCardLevelComesFromTheSidesCards) {
    // The fire mage is left out of the cards on purpose, so its level has to come from the base
    // card level.
    std::vector<myUnit> cards = {{UnitName::archer, 7}};
    match->InitPlayerSide(cards, MatchScene::MakeDeck(kDeck));
    EXPECT_EQ(match->Player->GetUnitLevelCard(UnitName::archer), 7);
    EXPECT_EQ(match->Player->GetUnitLevelCard(UnitName::fireMage), UnitDataCTRL::BaseCardLvl(UnitName::fireMage));
    Unit* u = creator->CreateUnit(UnitName::archer, 1);
    // The spawner must hand the side's card level on to the unit it creates, not just report it
    // when asked.
    EXPECT_EQ(u->lvlCard, 7);
    match->Player->isTournament = true;
    // In a tournament one level replaces both sources: the archer's own 7 and the fire mage's base
    // level both become 4.
    match->LvlTournament = 4;
    EXPECT_EQ(match->Player->GetUnitLevelCard(UnitName::fireMage), 4);
    EXPECT_EQ(match->Player->GetUnitLevelCard(UnitName::archer), 4);
}

TEST_F(SpawnTest, QueriesOverTheRegistry) {
    Unit* a = Spawn(UnitName::archer, 1);
    Unit* b = Spawn(UnitName::archer, 2);
    Unit* c = Spawn(UnitName::fireMage, 3);
    // Spawned units are still dropping into place, so positions are measured after they have
    // landed.
    Settle();
    EXPECT_EQ(creator->GetCountOfUnit(UnitName::archer), 2);
    EXPECT_EQ(creator->GetCount(), 3);
    EXPECT_EQ(creator->GetUnit(3), c);
    EXPECT_EQ(creator->GetUnit(9), nullptr);
    // Within 0.5 of a point between a and b (1.1 apart): the one added first.
    engine::Vector3 pa = a->transform().position(), pb = b->transform().position();
    engine::Vector2 mid{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
    // The point lies 0.5 above the first archer, right at the edge of the search radius, and still
    // finds it.
    EXPECT_EQ(creator->UnitGameController->GetAroundUnit(nullptr, {pa.x, pa.y + 0.5f}), a);
    // The first argument is left out of the search. With the nearest archer excluded, the other is
    // more than 0.5 away, so the result is null.
    EXPECT_EQ(creator->UnitGameController->GetAroundUnit(a, {pa.x, pa.y + 0.5f}), nullptr);
    // Halfway between units 1.1 apart, each is 0.55 away, just outside the radius.
    EXPECT_EQ(creator->UnitGameController->GetAroundUnit(nullptr, mid), nullptr);

    a->SetSleeped(true);
    b->SetSleeped(true);
    // The pick is random, so it is repeated: if sleeping units could be chosen, twenty correct
    // picks in a row would be very unlikely.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(creator->GetRndUnitUnSleep(nullptr), c);
    EXPECT_EQ(creator->GetRndUnitUnSleep(c), nullptr);
}

TEST_F(SpawnTest, TheDebugInputSetsTheSpawnMergeLevelToItsValueMinusOne) {
    auto* field = scene.CreateObject("LevelInput")->AddComponent<engine::ui::InputField>();
    creator->input = field;
    struct Case {
        const char* text;
        int32_t level;
    };
    // The lowest integer has nothing below it: it stays rather than overflowing.
    for (Case c : {Case{"3", 2}, Case{"1", 0}, Case{"abc", 0}, Case{"", 0}, Case{"-2147483648", INT32_MIN},
                   Case{"2147483647", 2147483646}}) {
        field->SetText(c.text);
        // A value that no case expects, so a result of 0 proves that the level was written and not
        // left over.
        creator->LevelMerge = 99;
        creator->SetLevelMerge();
        // The text is read as a whole number and reduced by one, so "3" gives 2. Text that is not
        // a number gives 0, the same level as "1".
        EXPECT_EQ(creator->LevelMerge, c.level) << c.text;
    }
    field->SetText("3");
    creator->SetLevelMerge();
    mana->Set(100);
    Unit* u = creator->CreateUnit(UnitName::archer, 7);
    ASSERT_NE(u, nullptr);
    // The level set from the input reaches the next spawned unit as its merge level.
    EXPECT_EQ(u->lvlMerge, 2);
}

TEST_F(SpawnTest, ResEmptiesTheSideAndDestroysItsUnits) {
    Unit* a = Spawn(UnitName::archer, 1);
    Unit* b = Spawn(UnitName::archer, 2);
    a->Merge(b);
    // This reference turns false once the unit is destroyed, so it can be tested later where a
    // plain pointer could not.
    engine::Ref<Unit> kept(a);
    creator->Res();
    EXPECT_TRUE(PlayerUnits().empty());
    // The collection of removed units must be emptied as well as the live list.
    EXPECT_TRUE(creator->pollUnitCollection.empty());
    EXPECT_EQ(creator->NeedManaSpawnUnit, 10);
    // The destruction is checked after one frame has passed, not straight after the reset.
    scene.Step(0.02f);
    EXPECT_FALSE(kept);
    EXPECT_EQ(board->CountFreeCell(), 15);  // the board follows the shared list
}

TEST_F(SpawnTest, TheDeckBarHasOneButtonPerSlotOfTheRightKind) {
    StartPlayer({UnitName::archer, UnitName::Monk, UnitName::fireMage, UnitName::drum, UnitName::poisoner});
    std::array<UnitMana*, 5> buttons = deckBar->Buttons();
    ASSERT_NE(buttons[1], nullptr);
    // The button's type depends on the kind in the slot, and the button's place follows the deck
    // order, counted from 0.
    EXPECT_NE(dynamic_cast<UnitManaPower*>(buttons[1]), nullptr);  // the Monk has no mana levels
    EXPECT_NE(dynamic_cast<UnitManaLevel*>(buttons[0]), nullptr);
    EXPECT_EQ(deckBar->GetCardMana(UnitName::fireMage), buttons[2]);
    // A kind outside the deck has no button, so callers get null and must check for it.
    EXPECT_EQ(deckBar->GetCardMana(UnitName::Hex), nullptr);
    EXPECT_EQ(buttons[0]->maxLevel, 4);
    // A Monk spawned while its timed power runs gets it at once.
    static_cast<UnitManaPower*>(buttons[1])->IsPower = true;
    Unit* monk = Spawn(UnitName::Monk, 5);
    EXPECT_TRUE(monk->IsActivePower);
    buttons[0]->currentLvl = 2;
    // A new unit takes over the level its deck button has already reached, so a late spawn is not
    // behind its kind.
    EXPECT_EQ(Spawn(UnitName::archer, 6)->lvlMana, 2);
}

TEST_F(SpawnTest, ACountingDeckButtonFollowsSpawnsMergesAndRemovals) {
    StartPlayer({UnitName::engineer, UnitName::archer, UnitName::fireMage, UnitName::drum, UnitName::poisoner});
    UnitMana* engineers = deckBar->GetCardMana(UnitName::engineer);
    UnitMana* archers = deckBar->GetCardMana(UnitName::archer);
    ASSERT_NE(engineers, nullptr);
    EXPECT_TRUE(engineers->IsShowNumber);  // the core data lists the engineer for a count
    EXPECT_TRUE(engineers->backTxtNumber->activeSelf());
    EXPECT_FALSE(archers->IsShowNumber);
    EXPECT_FALSE(archers->backTxtNumber->activeSelf());
    Unit* a = Spawn(UnitName::engineer, 1);
    Unit* b = Spawn(UnitName::engineer, 2);
    EXPECT_EQ(engineers->txtNumber->text(), "2");
    a->Merge(b);
    // The expected number is read from the registry after the merge, so the test holds whatever
    // kind the merge produces.
    int left = creator->GetCountOfUnit(UnitName::engineer);
    EXPECT_EQ(engineers->txtNumber->text(), std::to_string(left));
    for (Unit* u : PlayerUnits()) u->Destroy(ActionCell::Destroy);
    // With no engineers left the label shows a zero and is not blanked.
    EXPECT_EQ(engineers->txtNumber->text(), "0");
}

TEST_F(SpawnTest, TheOpponentsSpawnerNeverBecomesThePlayers) {
    EXPECT_EQ(UnitCreator::ins, creator);
    EXPECT_NE(opp->UnitCreator.get(), creator);
    // An opponent side made first leaves the field empty for the player's spawner...
    UnitCreator::ins = nullptr;
    scene.CreateObject("EarlyOpp")->AddComponent<OppCTRL>();
    EXPECT_EQ(UnitCreator::ins, nullptr);
    auto* player = scene.CreateObject("PlayerSpawner")->AddComponent<UnitCreator>();
    // The static field is filled by the first player spawner that finds it empty.
    EXPECT_EQ(UnitCreator::ins, player);
    // ...and one made, or started, after it does not take it.
    auto* late = scene.CreateObject("LateOpp")->AddComponent<OppCTRL>();
    late->Init(false);
    EXPECT_EQ(UnitCreator::ins, player);
    EXPECT_FALSE(late->UnitCreator->isPlayer);
}

}  // namespace

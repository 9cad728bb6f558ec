// Merging: equal units of one side become one unit a level higher on the target's cell, of a kind
// drawn from the side's deck (weighted while the bot plays hard); and losing merge levels.
#include <gtest/gtest.h>

#include <map>

#include "backend/RemoteConfig.h"
#include "battle/BoardFixture.h"
#include "engine/GameObject.h"
#include "progression/FactionBlessingWindowController.h"
#include "support/JsonText.h"

using namespace game;

namespace {

// Both sides start with the same five-kind deck, so the draws of either side can be held against
// the same expected shares.
class MergeTest : public test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        StartPlayer(kDeck);
        StartOpp(kDeck);
    }
    // Merges two fresh units of the kind at the level and returns the product's kind.
    UnitName MergeOnce(UnitName kind, int level) {
        // Uses cells 1 and 2 and merges onto cell 2. The product is destroyed before returning,
        // which leaves both cells free so that the tests can call this over a thousand times in a
        // row. None is returned when no product is found.
        Unit* a = Spawn(kind, 1, level);
        Unit* b = Spawn(kind, 2, level);
        EXPECT_TRUE(a->Merge(b));
        Unit* made = creator->GetUnit(2);
        UnitName k = made ? made->UnitName() : UnitName::None;
        if (made) made->Destroy(ActionCell::Destroy);
        return k;
    }
};

TEST_F(MergeTest, TwoEqualUnitsBecomeOneOfTheNextLevelOnTheTargetsCell) {
    // The arguments after the kind are the cell and the merge level: two level 2 archers on cells
    // 4 and 8 should leave one level 3 unit on cell 8.
    Unit* dragged = Spawn(UnitName::archer, 4, 2);
    Unit* target = Spawn(UnitName::archer, 8, 2);
    ASSERT_TRUE(dragged->Merge(target));
    EXPECT_TRUE(dragged->IsDestroy);
    EXPECT_TRUE(target->IsDestroy);
    EXPECT_FALSE(dragged->gameObject()->activeSelf());
    EXPECT_EQ(board->GetCell(4)->MyUnit(), nullptr);
    Unit* made = board->GetCell(8)->MyUnit();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->lvlMerge, 3);
    // The new kind is drawn at random, so only its membership in the deck can be checked.
    EXPECT_TRUE(match->Player->Deck.HasUnit(made->UnitName()));
    EXPECT_EQ(PlayerUnits(), (std::vector<Unit*>{made}));
    EXPECT_EQ(creator->pollUnitCollection.size(), 2u);
    EXPECT_EQ(made->transform().position(), board->GetCell(8)->transform().position());  // no drop-in
}

TEST_F(MergeTest, TheBaseRuleRefusesOtherKindsLevelsSidesAndLevelSix) {
    struct Case {
        const char* what;
        UnitName kindA, kindB;
        int lvlA, lvlB;
        bool otherSide;
    };
    // Each row breaks one condition and keeps the others valid, so a refusal can be traced to that
    // condition. In the last row the units match fully and only their level stops them.
    const Case cases[] = {{"kind", UnitName::archer, UnitName::fireMage, 1, 1, false},
                          {"level", UnitName::archer, UnitName::archer, 1, 2, false},
                          {"side", UnitName::archer, UnitName::archer, 1, 1, true},
                          {"top level", UnitName::archer, UnitName::archer, 6, 6, false}};
    for (const Case& c : cases) {
        Unit* a = Spawn(c.kindA, 1, c.lvlA);
        // The opponent has its own board, so its unit can also stand on cell 1.
        Unit* b = c.otherSide ? SpawnOpp(c.kindB, 1, c.lvlB) : Spawn(c.kindB, 2, c.lvlB);
        EXPECT_FALSE(a->CanMerge(b)) << c.what;
        EXPECT_FALSE(a->Merge(b)) << c.what;
        EXPECT_FALSE(a->IsDestroy) << c.what;
        EXPECT_FALSE(b->IsDestroy) << c.what;
        // Clears the cells for the next row, which spawns on the same ones.
        a->Destroy(ActionCell::Destroy);
        b->Destroy(ActionCell::Destroy);
    }
}

// Sleep is tried on the target and on the dragged unit, through both setters, and is lifted each
// time before the next case so that only one cause acts at once.
TEST_F(MergeTest, SleepBlocksAMergeWhileStunAndShieldDoNot) {
    Unit* a = Spawn(UnitName::archer, 1);
    Unit* b = Spawn(UnitName::archer, 2);
    b->SetSleeped(true);
    EXPECT_FALSE(a->CanMerge(b));
    EXPECT_FALSE(b->CanMerge(a));
    b->SetSleeped(false);
    a->SetSleep(true);
    EXPECT_FALSE(a->CanMerge(b));
    a->SetSleep(false);
    a->Stun(true);
    b->SetSafe(true);
    EXPECT_TRUE(a->CanMerge(b));
    EXPECT_TRUE(a->Merge(b));
}

// CanMerge and Merge disagree here on purpose of the drag display, so code that searches for pairs
// with CanMerge has to leave out the unit itself.
TEST_F(MergeTest, AUnitNeverMergesWithItself) {
    Unit* a = Spawn(UnitName::archer, 1);
    EXPECT_TRUE(a->CanMerge(a));  // which keeps it from being greyed while dragged
    EXPECT_FALSE(a->Merge(a));
    EXPECT_FALSE(a->IsDestroy);
    EXPECT_EQ(PlayerUnits().size(), 1u);
}

TEST_F(MergeTest, AtOtherDifficultiesTheNewKindIsUniformOverTheDeck) {
    std::map<UnitName, int> seen;
    const int n = 1500;
    // With five kinds each should come up about 300 times in 1500 draws. The tolerance of 0.035 is
    // about 52 draws, a little over three standard deviations. A kind never drawn reads as 0 from
    // the map and fails the check.
    for (int i = 0; i < n; ++i) ++seen[MergeOnce(UnitName::archer, 0)];
    for (UnitName k : kDeck) EXPECT_NEAR(seen[k] / double(n), 0.20, 0.035) << EnumText::Name(k);
}

TEST_F(MergeTest, AgainstAHardBotBothSidesDrawTheNewKindWithTheMergeWeights) {
    // The bot's difficulty switches the player's merges to the weights too, which is why MergeOnce
    // is used below.
    opp->difficulty = Difficulty::hard;
    waves->_currentWave = 2;
    std::vector<UnitInfo> weights = creator->GetManualPossibilityToMerge(kDeck);
    ASSERT_EQ(weights.size(), 5u);
    std::vector<int> counts;
    for (const UnitInfo& w : weights) counts.push_back(*w.Count);
    // The weights add up to 100, so each one is a percentage: 40 becomes the expected share 0.40
    // and the archer's 6 becomes 0.06. The list is ordered by weight and not by deck position.
    EXPECT_EQ(counts, (std::vector<int>{40, 40, 7, 7, 6}));
    EXPECT_EQ(weights[0].Unit, UnitName::coldMage);
    EXPECT_EQ(weights[1].Unit, UnitName::lightningMage);
    EXPECT_EQ(weights[4].Unit, UnitName::archer);

    std::map<UnitName, int> seen;
    const int n = 1500;
    for (int i = 0; i < n; ++i) ++seen[MergeOnce(UnitName::fireMage, 1)];
    EXPECT_NEAR(seen[UnitName::coldMage] / double(n), 0.40, 0.04);
    EXPECT_NEAR(seen[UnitName::lightningMage] / double(n), 0.40, 0.04);
    EXPECT_NEAR(seen[UnitName::archer] / double(n), 0.06, 0.02);

    // The opponent's merges follow the same rule over its own deck.
    int weighted = 0;
    // The two heavy kinds hold 80 of 100, so about 320 of 400 merges should give one of them; the
    // tolerance of 0.06 is 24 merges.
    const int m = 400;
    for (int i = 0; i < m; ++i) {
        Unit* a = SpawnOpp(UnitName::archer, 1);
        Unit* b = SpawnOpp(UnitName::archer, 2);
        ASSERT_TRUE(opp->MergeUnit(a, b));
        Unit* made = opp->FindUnit(2);
        ASSERT_NE(made, nullptr);
        UnitName k = made->UnitName();
        weighted += k == UnitName::coldMage || k == UnitName::lightningMage;
        // Frees cell 2 for the next round; the merge itself has already emptied cell 1.
        made->Destroy(ActionCell::Destroy);
    }
    EXPECT_NEAR(weighted / double(m), 0.80, 0.06);
}

// Naming the kind skips the draw but not the level step: units spawned without a level are at 0,
// so the product is at 1. A null partner is refused with false.
TEST_F(MergeTest, AMergeWithAGivenKindMakesThatKind) {
    Unit* a = SpawnOpp(UnitName::archer, 3);
    Unit* b = SpawnOpp(UnitName::archer, 6);
    ASSERT_TRUE(opp->MergeUnit(a, b, UnitName::Hex));
    Unit* made = opp->FindUnit(6);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->UnitName(), UnitName::Hex);
    EXPECT_EQ(made->lvlMerge, 1);
    EXPECT_FALSE(opp->MergeUnit(made, nullptr, UnitName::Hex));
}

// The quest names count levels from one while lvlMerge counts from zero. Merging two level 0 units
// gives lvlMerge 1, which counts as a merge to 2, and two level 2 units give lvlMerge 3, which
// counts as a merge to 4.
TEST_F(MergeTest, OnlyThePlayersMergesCountForTheQuests) {
    match->isQuestMergeAll = true;
    match->isQuestMergeTo2 = true;
    match->isQuestMergeTo4 = true;
    MergeOnce(UnitName::archer, 0);
    EXPECT_EQ(match->countMergeAll, 1);
    EXPECT_EQ(match->countMergeTo2, 1);
    MergeOnce(UnitName::archer, 2);
    EXPECT_EQ(match->countMergeAll, 2);
    EXPECT_EQ(match->countMergeTo4, 1);
    Unit* a = SpawnOpp(UnitName::archer, 1);
    Unit* b = SpawnOpp(UnitName::archer, 2);
    a->Merge(b);
    EXPECT_EQ(match->countMergeAll, 2);
}

// Taking more levels than a unit has destroys it: 2 - 3 falls below zero. The shield stops
// DicMerge but not DownMerge, which lowers the shielded unit from 2 to 1 and then destroys it.
TEST_F(MergeTest, LosingLevels) {
    Unit* a = Spawn(UnitName::archer, 1, 2);
    a->DicMerge(3);
    EXPECT_TRUE(a->IsDestroy);
    EXPECT_EQ(board->GetCell(1)->MyUnit(), nullptr);

    Unit* shielded = Spawn(UnitName::archer, 2, 2);
    shielded->SetSafe(true);
    shielded->DicMerge(3);
    EXPECT_FALSE(shielded->IsDestroy);
    EXPECT_EQ(shielded->lvlMerge, 2);
    shielded->DownMerge(1);
    EXPECT_EQ(shielded->lvlMerge, 1);
    shielded->DownMerge(3);
    EXPECT_TRUE(shielded->IsDestroy);

    Unit* up = Spawn(UnitName::archer, 3, 1);
    // Read before MergeUp, because the call changes the unit's own base data.
    Decimal atk = up->baseData.AtkInr();
    up->MergeUp(Decimal::Parse("0.5"), 3.0f);
    EXPECT_EQ(up->lvlMerge, 2);
    EXPECT_GT(up->baseData.AtkInr(), atk);
}

TEST_F(MergeTest, TheBoosterRefundsBothUnitsAtTheirLevelBeforeTheMerge) {
    auto* config = scene.CreateObject("Config")->AddComponent<RemoteConfig>();
    // The merge level is the index into this table: a level 1 unit pays back 4, so the two merged
    // units return 8 together.
    config->SetConfig(test::Parse(R"({"BoosterCashBack":[2,4,8,16]})"));
    auto* booster = scene.CreateObject("Booster")->AddComponent<FactionBlessingWindowController>();
    booster->boosterRunning = true;
    booster->boosterGrouping = Grouping::Past;
    Unit* a = Spawn(UnitName::archer, 1, 1);
    Unit* b = Spawn(UnitName::archer, 2, 1);
    // Taken after both spawns, so that the difference shows the merge's refund alone.
    int before = mana->GetEnergy();
    a->Merge(b);
    EXPECT_EQ(mana->GetEnergy(), before + 4 + 4);  // the product stays on the board
}

}  // namespace

// A unit on the board: its statistics from card, merge and mana levels; the drop-in and the merge
// pop; attack-speed reduction, sleep, stun, shield and the Shaman's timed downgrade; the power-up
// pulse and the faction booster's refund.
#include <gtest/gtest.h>

#include "backend/RemoteConfig.h"
#include "battle/BoardFixture.h"
#include "battle/actors/UnitAttack.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "progression/FactionBlessingWindowController.h"
#include "support/JsonText.h"

using namespace game;

namespace {

class UnitStateTest : public test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        StartPlayer(kDeck);
        StartOpp(kDeck);
    }
    // A record with card levels 1..5 (Dmg 1, 2, 4, 8, 16), two merge entries (Dmg x2, x3) and
    // three mana entries (Dmg +100, +200, +400).
    static UnitData Record() {
        UnitData r(UnitName::archer);
        for (int i = 0; i < 5; ++i) {
            LevelData e;
            e.SetCardLvl(i + 1);
            e.SetDmg(1 << i);
            e.SetAtkInr(Decimal(1));
            r._levelData.push_back(e);
        }
        for (const char* f : {"2", "3"}) {
            r._mergeData.emplace_back(JsonNode(test::Parse(std::string("{\"dmg\":") + f + "}")));
        }
        for (const char* d : {"100", "200", "400"}) {
            r._manaData.emplace_back(JsonNode(test::Parse(std::string("{\"dmg\":") + d + "}")));
        }
        return r;
    }
    // The faction booster running for the archer's faction, with its refunds per merge level.
    void FavourPast(const char* cashBackConfig) {
        auto* config = scene.CreateObject("Config")->AddComponent<RemoteConfig>();
        config->SetConfig(test::Parse(cashBackConfig));
        auto* booster = scene.CreateObject("Booster")->AddComponent<FactionBlessingWindowController>();
        booster->boosterRunning = true;
        booster->boosterGrouping = Grouping::Past;
    }
    Unit* Loose(int card, int mana, int merge) {
        auto* u = scene.CreateObject("Loose")->AddComponent<UnitAttack>();
        u->Init(creator, Record(), true, nullptr, card, mana, merge);
        return u;
    }
};

TEST_F(UnitStateTest, StatisticsComposeCardMergeAndManaLevels) {
    EXPECT_EQ(Loose(3, 0, 0)->baseData.Dmg(), 1 + 2 + 4);
    EXPECT_EQ(Loose(3, 0, 2)->baseData.Dmg(), (1 + 2 + 4) * 3);    // merge entry 1
    EXPECT_EQ(Loose(1, 2, 0)->baseData.Dmg(), 1 + 100 + 200);       // mana entries 0 and 1
    EXPECT_EQ(Loose(9, 0, 0)->baseData.Dmg(), 1 + 2 + 4 + 8 + 16);  // no such card level: all once
    EXPECT_FALSE(log.Contains("Mana Bug"));
    EXPECT_EQ(Loose(1, 4, 0)->baseData.Dmg(), 1 + 100 + 200 + 400);
    EXPECT_TRUE(log.Contains("Mana Bug"));
}

TEST_F(UnitStateTest, ASpawnDropsInFromAboveAndAMergeProductPops) {
    Unit* spawned = Spawn(UnitName::archer, 5);
    engine::Vector3 cell = board->GetCell(5)->transform().position();
    EXPECT_FLOAT_EQ(spawned->transform().position().y, cell.y + 2);
    Settle();
    EXPECT_NEAR(spawned->transform().position().y, cell.y, 1e-4);
    EXPECT_NEAR(spawned->transform().localScale().x, 1, 1e-4);

    Unit* merged = Spawn(UnitName::archer, 6, 2);
    engine::Vector3 six = board->GetCell(6)->transform().position();
    EXPECT_FLOAT_EQ(merged->transform().position().y, six.y);
    EXPECT_FLOAT_EQ(merged->parentVisual->transform().localScale().x, 1.8f);
    EXPECT_FLOAT_EQ(merged->parentVisual->transform().localScale().y, 0.5f);
    Settle();
    EXPECT_NEAR(merged->parentVisual->transform().localScale().y, 1, 1e-4);
}

TEST_F(UnitStateTest, AnAttackSpeedReductionStretchesTheIntervalsUntilItEnds) {
    Unit* u = Spawn(UnitName::archer, 5);
    Decimal atk = u->baseData.AtkInr();
    ASSERT_NE(atk, Decimal(0));
    u->SetSpeedRediction(Decimal::Parse("0.5"), 2.0f);
    EXPECT_EQ(u->baseData.AtkInr(), atk * Decimal(2));
    scene.Run(1.9f, 0.05f);
    EXPECT_EQ(u->baseData.AtkInr(), atk * Decimal(2));
    scene.Run(0.2f, 0.05f);
    EXPECT_EQ(u->baseData.AtkInr(), atk);
    EXPECT_EQ(u->speedReduction, Decimal(0));

    // A swap of cells ends it at once.
    Unit* other = Spawn(UnitName::fireMage, 9);
    u->SetSpeedRediction(Decimal::Parse("0.5"), 10.0f);
    u->ChangePosition(other);
    EXPECT_EQ(u->baseData.AtkInr(), atk);
    EXPECT_EQ(u->CurrentCell->GetNum(), 9);
    EXPECT_EQ(other->CurrentCell->GetNum(), 5);
    EXPECT_EQ(board->GetCell(9)->MyUnit(), u);
    EXPECT_EQ(board->GetCell(5)->MyUnit(), other);
}

TEST_F(UnitStateTest, AReductionOfOneLeavesTheIntervalsAlone) {
    Unit* u = Spawn(UnitName::archer, 5);
    Decimal atk = u->baseData.AtkInr();
    u->SetSpeedRediction(Decimal(1), 1.0f);
    EXPECT_EQ(u->baseData.AtkInr(), atk);
    EXPECT_TRUE(log.Contains("Attack-speed reduction not applied"));
}

TEST_F(UnitStateTest, SleepStunAndShield) {
    Unit* u = Spawn(UnitName::archer, 5);
    EXPECT_TRUE(u->IsActive());
    u->SetSafe(true);
    u->SetSleeped(true);
    EXPECT_FALSE(u->IsSleeped);  // a shielded unit stays awake
    u->SetSafe(false);
    u->SetSleeped(true);
    EXPECT_TRUE(u->IsSleeped);
    EXPECT_FALSE(u->IsActive());
    EXPECT_FLOAT_EQ(u->myBody->transform().localEulerAngles().z, -90);
    u->SetSleeped(false);

    u->Sleep(1.5f);
    EXPECT_TRUE(u->IsSleep);
    scene.Run(1.6f, 0.05f);
    EXPECT_FALSE(u->IsSleep);

    u->Safe(1.0f);
    EXPECT_TRUE(u->isSafe);
    scene.Run(1.1f, 0.05f);
    EXPECT_FALSE(u->isSafe);

    u->Stun(true);
    EXPECT_FALSE(u->IsActive());
    EXPECT_TRUE(u->CanMove());
    u->Stun(false);
    match->isGamePlay = false;
    EXPECT_FALSE(u->IsActive());
}

TEST_F(UnitStateTest, AShamanDowngradeStunsForFiveSecondsThenRemovesLevels) {
    Unit* u = Spawn(UnitName::archer, 5, 3);
    board->GetCell(5)->AbilityDestroyUnit(2);
    EXPECT_TRUE(u->IsStun);
    EXPECT_TRUE(u->IsDestroyWithTime);
    scene.Run(4.9f, 0.05f);
    EXPECT_EQ(u->lvlMerge, 3);
    scene.Run(0.2f, 0.05f);
    EXPECT_EQ(u->lvlMerge, 1);
    EXPECT_FALSE(u->IsStun);
    EXPECT_FALSE(board->GetCell(5)->IsAbilityDestroyUnit);

    // Swapping the unit away before then cancels it and unstuns it.
    Unit* v = Spawn(UnitName::archer, 8, 2);
    Unit* w = Spawn(UnitName::fireMage, 11);
    board->GetCell(8)->AbilityDestroyUnit(1);
    v->ChangePosition(w);
    EXPECT_FALSE(v->IsStun);
    EXPECT_FALSE(v->IsDestroyWithTime);
    scene.Run(5.5f, 0.05f);
    EXPECT_EQ(v->lvlMerge, 2);
    EXPECT_TRUE(board->GetCell(8)->IsAbilityDestroyUnit);  // the mark stays until the reset
}

TEST_F(UnitStateTest, APulseIsIgnoredWhileOneRuns) {
    Unit* u = Spawn(UnitName::archer, 5);
    Settle();
    u->ManaLvlUp(1);
    EXPECT_FALSE(u->canAnimManaUp);
    scene.Run(0.1f, 0.02f);
    float mid = u->transform().localScale().x;
    u->ManaLvlUp(2);  // ignored: the first pulse goes on
    scene.Run(0.02f, 0.02f);
    EXPECT_GE(u->transform().localScale().x, mid);
    scene.Run(0.5f, 0.02f);
    EXPECT_TRUE(u->canAnimManaUp);
    EXPECT_NEAR(u->transform().localScale().x, 1, 1e-4);
    EXPECT_EQ(u->lvlMana, 2);
}

TEST_F(UnitStateTest, ASwapDuringAPulseOrADropInLeavesThePulseFlagAndTheDrawOrderAsAfterwards) {
    Unit* a = Spawn(UnitName::archer, 5);
    Unit* b = Spawn(UnitName::archer, 6);
    Settle();
    ASSERT_FALSE(a->SpriteRendererCollection.empty());
    auto order = [](Unit* u) { return u->SpriteRendererCollection.front()->sortingOrder(); };
    const int resting = order(a);

    // The swap's drop-in ends the running pulse; the unit can pulse again afterwards.
    a->ManaLvlUp(1);
    scene.Run(0.05f, 0.02f);
    a->ChangePosition(b);
    Settle();
    EXPECT_TRUE(a->canAnimManaUp);
    EXPECT_NEAR(a->transform().localScale().x, 1, 1e-4);
    a->ManaLvlUp(2);
    EXPECT_FALSE(a->canAnimManaUp);  // a new pulse runs
    Settle();

    // A swap while a spawn still drops in: once both have landed, both draw at their resting order.
    Unit* c = Spawn(UnitName::archer, 7);
    scene.Run(0.1f, 0.02f);
    c->ChangePosition(a);
    Settle();
    EXPECT_EQ(order(c), resting);
    EXPECT_EQ(order(a), resting);
    EXPECT_EQ(order(b), resting);
}

TEST_F(UnitStateTest, TheBoosterRefundsItsFactionsUnitsOnBothSides) {
    FavourPast(R"({"BoosterCashBack":[1,3,5,7,9,11,13]})");

    Unit* archer = Spawn(UnitName::archer, 5, 2);
    int before = mana->GetEnergy();
    archer->Destroy(ActionCell::Destroy);
    EXPECT_EQ(mana->GetEnergy(), before + 5);

    Unit* theirs = SpawnOpp(UnitName::archer, 5, 0);
    int oppBefore = oppMana->GetEnergy();
    theirs->Destroy(ActionCell::Destroy);
    EXPECT_EQ(oppMana->GetEnergy(), oppBefore + 1);

    Unit* cold = Spawn(UnitName::coldMage, 6);  // a Present unit
    before = mana->GetEnergy();
    cold->Destroy(ActionCell::Destroy);
    EXPECT_EQ(mana->GetEnergy(), before);
}

TEST_F(UnitStateTest, AUnitAlreadyTakenOffTheBoardIsNotTakenOffAgain) {
    FavourPast(R"({"BoosterCashBack":[1,3,5,7,9,11,13]})");
    Unit* stale = Spawn(UnitName::archer, 5, 2);
    stale->Destroy(ActionCell::Destroy);
    Unit* newcomer = Spawn(UnitName::coldMage, 5);
    const int before = mana->GetEnergy();
    const size_t removed = creator->pollUnitCollection.size();

    // A timed kind or a boss still holding the old unit acts on it after a wait.
    stale->Destroy(ActionCell::Destroy);
    stale->DicMerge(5);
    stale->DownMerge(5);

    EXPECT_EQ(mana->GetEnergy(), before);  // no second refund
    EXPECT_EQ(creator->pollUnitCollection.size(), removed);
    EXPECT_EQ(board->GetCell(5)->MyUnit(), newcomer);
    EXPECT_FALSE(newcomer->IsDestroy);
    EXPECT_EQ(stale->lvlMerge, 2);
}

TEST_F(UnitStateTest, DpsUsesTheActivationIntervalFirst) {
    UnitData r = Record();
    r._levelData[0].SetActivationInr(Decimal(4));
    auto* u = scene.CreateObject("Dps")->AddComponent<UnitAttack>();
    u->Init(creator, r, true, nullptr, 1, 0, 0);
    EXPECT_FLOAT_EQ(u->DPS(), 0.25f);
    EXPECT_FLOAT_EQ(Loose(2, 0, 0)->DPS(), 1.5f);  // Dmg 1 + 2 over AtkInr 1 + 1
}

}  // namespace

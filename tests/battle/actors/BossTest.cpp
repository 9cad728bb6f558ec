// Bosses: when their skills trigger along the walked route, what each skill does to the units of
// the boss's own board (sleep clocks, lowered merge levels, the jump), and the end of the skills.
#include <gtest/gtest.h>

#include <set>

#include "battle/actors/Clock.h"
#include "battle/actors/EnemyFixture.h"
#include "engine/GameObject.h"

using namespace game;

namespace {

class BossTest : public test::EnemyFixture {
protected:
    Boss* MakeBoss(EnemyType kind, bool isPlayer = true) {
        spawner->SetBoss(kind);
        Boss* boss = isPlayer ? spawner->CreateBoss(5000, 100, 0) : opp->CreateBossOpp(5000, 100, 0);
        EXPECT_NE(boss, nullptr);
        return boss;
    }
    // Sets the walked distance and runs the skill check as the walk would.
    static void WalkTo(Boss* boss, float distance) {
        boss->distance = distance;
        boss->CheckBeforeMove();
    }
    int Asleep(const std::vector<Unit*>& units) const {
        int n = 0;
        for (Unit* u : units) n += u->IsSleeped;
        return n;
    }
};

TEST_F(BossTest, SkillsTriggerAtTheWalkedDistancesOfTheirList) {
    match->isGamePlay = false;
    // Only Jupm, every 2.5: the first trigger arms the jump, the second jumps.
    Boss* jumper = MakeBoss(EnemyType::BossDiv);
    jumper->Init(std::vector<SkillEnemy>{SkillEnemy::Jupm}, true);
    WalkTo(jumper, 2.4f);
    EXPECT_FALSE(jumper->CanJump);
    WalkTo(jumper, 2.5f);
    EXPECT_TRUE(jumper->CanJump);
    EXPECT_FALSE(jumper->WaitForSkiilJump);
    WalkTo(jumper, 4.9f);
    EXPECT_FALSE(jumper->WaitForSkiilJump);
    WalkTo(jumper, 5.0f);
    EXPECT_TRUE(jumper->WaitForSkiilJump);
    Run(0.6f);
    EXPECT_FALSE(jumper->WaitForSkiilJump);

    // DestroyUnit and Jupm: the destroy at 0.57837 arms the jump; the next trigger 2 later jumps.
    Boss* tribunal = MakeBoss(EnemyType::BossTribunal);
    EXPECT_FLOAT_EQ(tribunal->distanceUseAbility, 0.57837f);
    WalkTo(tribunal, 0.57f);
    EXPECT_TRUE(tribunal->CanUseDestoryUnit);
    WalkTo(tribunal, 0.57837f);
    EXPECT_FALSE(tribunal->CanUseDestoryUnit);
    EXPECT_TRUE(tribunal->WaitForSkiilDestroy);
    EXPECT_TRUE(tribunal->CanJump);
    EXPECT_FLOAT_EQ(tribunal->distanceUseAbility, 2);
    WalkTo(tribunal, 2.5f);
    EXPECT_FALSE(tribunal->WaitForSkiilJump);
    WalkTo(tribunal, 2.58f);
    EXPECT_TRUE(tribunal->WaitForSkiilJump);
    Run(2.1f);
    EXPECT_FALSE(tribunal->WaitForSkiilDestroy);

    // sleepUnit stops the boss at every trigger, even with every unit asleep; 0 never triggers.
    Boss* div = MakeBoss(EnemyType::BossDiv);
    for (float d : {2.5f, 5.0f, 7.5f}) {
        WalkTo(div, d);
        EXPECT_TRUE(div->WaitForSkiilSleepUnit) << d;
        Run(3.1f);
        EXPECT_FALSE(div->WaitForSkiilSleepUnit) << d;
    }
    div->distanceUseAbility = 0;
    WalkTo(div, 100);
    EXPECT_FALSE(div->WaitForSkiilSleepUnit);
}

TEST_F(BossTest, AWalkingBossLowersTheMergeLevelOfHalfItsSidesUnits) {
    for (int cell = 1; cell <= 5; ++cell) ASSERT_NE(Spawn(UnitName::archer, cell, 1), nullptr);
    Settle();
    Boss* boss = MakeBoss(EnemyType::BossTribunal);  // speed 0.5: the first trigger after ~1.16 s
    Run(1.1f);
    EXPECT_FALSE(boss->WaitForSkiilDestroy);
    Run(0.1f);
    ASSERT_TRUE(boss->WaitForSkiilDestroy);
    const float stopped = boss->distance;
    Run(1.5f);  // the attack clip's event lowers the levels
    EXPECT_FLOAT_EQ(boss->distance, stopped);
    int lowered = 0;
    for (Unit* u : PlayerUnits()) lowered += u->lvlMerge == 0;
    EXPECT_EQ(lowered, 3);
    EXPECT_EQ(PlayerUnits().size(), 5u);
    Run(1);
    EXPECT_GT(boss->distance, stopped);  // the pause is over
    for (Unit* u : OppUnits()) EXPECT_EQ(u->lvlMerge, 0);
}

TEST_F(BossTest, DestroyUnitTakesALoneUnitOfTheLowestLevelOffTheBoard) {
    Unit* lone = Spawn(UnitName::archer, 7, 0);
    ASSERT_NE(lone, nullptr);
    Boss* boss = MakeBoss(EnemyType::BossTribunal);
    boss->DestroyUnit();
    EXPECT_TRUE(lone->IsDestroy);
    EXPECT_TRUE(PlayerUnits().empty());
    boss->DestroyUnit();  // nobody left: nothing happens
}

TEST_F(BossTest, SleepClocksPutUpToTwoDifferentUnitsToSleepUntilTheSkillsEnd) {
    match->isGamePlay = false;
    Boss* boss = MakeBoss(EnemyType::BossDiv);
    EXPECT_TRUE(objects.pooler->IsHasKey(Boss::PLAYER_KEYCLOCK));
    EXPECT_TRUE(objects.pooler->IsHasKey(Boss::PLAYER_KEYSTONE));
    boss->AttackClock();
    EXPECT_EQ(ActiveIn(Boss::PLAYER_KEYCLOCK), 0);  // no unit: no clock

    for (int cell : {1, 2, 3}) Spawn(UnitName::archer, cell);
    Settle();
    boss->AttackClock();
    EXPECT_EQ(ActiveIn(Boss::PLAYER_KEYCLOCK), 2);
    ASSERT_EQ(boss->unitSleep.size(), 2u);
    EXPECT_NE(boss->unitSleep[0].get(), boss->unitSleep[1].get());
    EXPECT_EQ(Asleep(PlayerUnits()), 0);  // they fall asleep when the clocks land, 1 s later
    Run(1.1f);
    EXPECT_EQ(Asleep(PlayerUnits()), 2);
    EXPECT_EQ(ActiveIn(Boss::PLAYER_KEYCLOCK), 0);

    boss->AttackClock();  // one unit left awake: one clock
    EXPECT_EQ(ActiveIn(Boss::PLAYER_KEYCLOCK), 1);
    Run(1.1f);
    EXPECT_EQ(Asleep(PlayerUnits()), 3);
    boss->AttackClock();
    EXPECT_EQ(ActiveIn(Boss::PLAYER_KEYCLOCK), 0);

    boss->DeActiveSkill();
    EXPECT_EQ(Asleep(PlayerUnits()), 0);
    EXPECT_TRUE(boss->unitSleep.empty());
    EXPECT_TRUE(boss->lsObject.empty());
}

TEST_F(BossTest, TheOpponentsBossActsOnTheOpponentsUnits) {
    match->isGamePlay = false;
    for (int cell : {1, 2}) SpawnOpp(UnitName::archer, cell);
    Spawn(UnitName::archer, 1);
    Settle();
    Boss* boss = MakeBoss(EnemyType::BossDiv, false);
    EXPECT_FALSE(boss->IsPlayer);
    EXPECT_TRUE(OppRegistry().Contains(boss));
    EXPECT_TRUE(objects.pooler->IsHasKey(Boss::OPP_KEYCLOCK));
    boss->AttackClock();
    Run(1.1f);
    EXPECT_EQ(Asleep(OppUnits()), 2);
    EXPECT_EQ(Asleep(PlayerUnits()), 0);
    boss->DeActiveSkill();
    EXPECT_EQ(Asleep(OppUnits()), 0);
}

TEST_F(BossTest, AClockSparesAUnitDestroyedBeforeItLands) {
    Unit* unit = Spawn(UnitName::archer, 4);
    Settle();
    Boss* boss = MakeBoss(EnemyType::BossDiv);
    boss->CreateClock(unit);
    creator->UnitDestroy(unit, ActionCell::Destroy);
    Run(1.1f);
    EXPECT_FALSE(unit->IsSleeped);
    boss->DeActiveSkill();
}

}  // namespace

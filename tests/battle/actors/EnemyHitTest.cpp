// Hits on an enemy (critical, armour destruction, instant kills), its status effects (venom,
// plague poison, mana theft, delayed lightning), its death with its mana, counts and the enemy it
// queues for the other side, and the end-of-match reaction. Every time runs on the stepped clock.
#include <gtest/gtest.h>

#include "battle/WaveCTRL.h"
#include "battle/actors/EffectLight.h"
#include "battle/actors/EnemyFixture.h"
#include "battle/actors/TxtHealthEnemy.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/SilentAudio.h"
#include "engine/Json.h"
#include "engine/ParticleSystem.h"
#include "battle/actors/TrapPoisonPlague.h"
#include "engine/WorldText.h"
#include "support/JsonText.h"

using namespace game;

namespace {

// Stopping the match holds the enemies in place but not their effects: venom, mana theft,
// lightning and poison clouds still advance whenever a test steps the scene.
class EnemyHitTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        match->isGamePlay = false;  // enemies stand still unless a test walks them
    }
    // Uses the defaults of Record, so each of these enemies costs one heart at the route end and
    // pays 10 mana when killed.
    Enemy* Common(int32_t health, bool isPlayer = true) {
        return Place(Record(EnemyType::common, "1", health), isPlayer);
    }
};

// Armour destruction adds its factor of the damage on top: a plain 10 with factor 0.5 takes 10 + 5
// = 15. Every case gets a new life of 1000 health, so no case sees the armour or the health left
// by another.
TEST_F(EnemyHitTest, DamageFollowsTheCriticalAndArmourRules) {
    struct Case {
        int32_t damage;
        bool crit, canCrit;
        const char* armour;  // "" for none
        int32_t taken;
        const char* textPool;
    };
    const Case cases[] = {
        {10, false, true, "", 10, Enemy::KEYHITTEXT},
        {10, false, true, "0.5", 15, Enemy::KEYHITTEXT},
        {40, true, true, "", 100, Enemy::KEYCRITICALHITTEXT},  // 40 x 250 / 100
        {10, true, true, "", 25, Enemy::KEYCRITICALHITTEXT},
        {10, true, true, "0.5", 37, Enemy::KEYCRITICALHITTEXT},  // 25 + 12.5, truncated
        {10, true, false, "", 10, Enemy::KEYHITTEXT},          // no critical hits on this enemy
    };
    for (bool isPlayer : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (isPlayer ? "player " : "opponent ") << c.damage << " crit " << c.crit
                                            << " armour " << c.armour);
            Enemy* e = Common(1000, isPlayer);
            e->CanCritDmg = c.canCrit;
            if (*c.armour) e->SetArmorDestruction(Decimal::Parse(c.armour));
            // The clock is not stepped between cases, so texts from earlier hits may still be
            // showing. Only the difference tells whether this hit showed its own.
            int before = ActiveIn(c.textPool);
            e->Hit(c.damage, c.crit);
            EXPECT_EQ(e->GetHealth(), 1000 - c.taken);
            EXPECT_EQ(ActiveIn(c.textPool), before + 1);
            EXPECT_EQ(e->healthUi->myTxtHealth->text(), TxtHealthEnemy::Format(1000 - c.taken));
            // Place makes a pool of five and each side has six cases, so a copy may come round
            // again. Ending the life here keeps old enemies off the route.
            e->Dead(false);
        }
    }
}

TEST_F(EnemyHitTest, ArmourDestructionGrowsToItsCapOncePerLife) {
    Enemy* e = Common(1000);
    e->SetArmorDestruction(Decimal::Parse("0.2"));
    e->SetArmorDestruction(Decimal::Parse("0.4"));  // already active: ignored
    EXPECT_EQ(e->FactorArmorDestruction, Decimal::Parse("0.2"));
    EXPECT_TRUE(e->breakShield->activeSelf());
    // With a cap given, an active factor grows instead of being ignored: 0.2 + 0.25 = 0.45, and
    // the second call would reach 0.70 but stops at 0.6.
    e->SetArmorDestruction(Decimal::Parse("0.25"), Decimal::Parse("0.6"));
    e->SetArmorDestruction(Decimal::Parse("0.25"), Decimal::Parse("0.6"));
    EXPECT_EQ(e->FactorArmorDestruction, Decimal::Parse("0.6"));
    // With the factor at 0.6 the hit takes 10 + 6 = 16 of the 1000.
    e->Hit(10, false);
    EXPECT_EQ(e->GetHealth(), 984);
}

// Follows one kill through all it touches: mana, kill count, quest count, registry, enemy counter
// and the queue of the other side. The same is then done on the opponent's route, and once more in
// the boss phase.
TEST_F(EnemyHitTest, AKillPaysItsSideCountsAndQueuesACommonEnemyForTheOtherSide) {
    waves->isEndTime = false;
    opp->InitEnemy();
    spawner->InitEnemy();
    match->isQuestKillCommon = true;
    // 40 health and 12 mana. The hits of 25 and 15 add up to exactly 40, and the kill brings the
    // player from 100 to 112 mana.
    Enemy* e = spawner->CreateEnemy(EnemyType::common, 40, 12);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(spawner->GetCountEnemy(true), 1);
    e->Hit(25, false);
    EXPECT_FALSE(e->IsDead);
    e->Hit(15, false);  // exactly 0 left: a kill
    EXPECT_TRUE(e->IsDead);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_EQ(mana->GetEnergy(), 112);
    EXPECT_EQ(oppMana->GetEnergy(), 100);
    EXPECT_EQ(waves->GetCountKill(true), 1);
    EXPECT_EQ(match->CountKillCommon, 1);
    EXPECT_EQ(PlayerRegistry().GetCount(), 0);
    EXPECT_EQ(spawner->GetCountEnemy(true), 0);
    // The queues cross over: a kill on the player's route adds to the opponent's collection, and a
    // kill on the opponent's route adds to the player's.
    EXPECT_EQ(waves->enemyCollectionOPP.size(), 1u);
    EXPECT_EQ(ActiveIn("FaildEnemy"), 1);
    e->Hit(100, false);  // a hit after death changes nothing
    // Health stays at 0 and does not fall to -100, so a late hit cannot pay or count the same kill
    // again.
    EXPECT_EQ(e->GetHealth(), 0);

    Enemy* theirs = opp->CreateEnemy(EnemyType::common, 30, 8);
    theirs->Hit(30, false);
    EXPECT_EQ(oppMana->GetEnergy(), 108);
    EXPECT_EQ(waves->GetCountKill(false), 1);
    EXPECT_EQ(match->CountKillCommon, 1);  // kills on the opponent's route are no player quest
    EXPECT_EQ(waves->enemyCollectionPlayer.size(), 1u);

    waves->isEndTime = true;  // the boss phase queues nothing
    opp->CreateEnemy(EnemyType::common, 30, 8)->Hit(30, false);
    EXPECT_EQ(waves->enemyCollectionPlayer.size(), 1u);
}

// Both boss kinds share one counter, which is why it reaches 2. The demon and the tooth add to
// none of the four, so seven kills give 1 + 1 + 1 + 2 = 5 counts.
TEST_F(EnemyHitTest, KillQuestsCountByKind) {
    match->isQuestKillCommon = match->isQuestKillFaster = match->isQuestKillMiniBoss = match->isQuestKillBoss = true;
    for (EnemyType kind : {EnemyType::common, EnemyType::faster, EnemyType::miniBoss, EnemyType::BossDiv,
                           EnemyType::BossTribunal, EnemyType::Demon, EnemyType::Tooth})
        Place(Record(kind, "1", 5))->Hit(5, false);
    EXPECT_EQ(match->CountKillCommon, 1);
    EXPECT_EQ(match->CountKillFaster, 1);
    EXPECT_EQ(match->CountKillMiniBoss, 1);
    EXPECT_EQ(match->CountKillBoss, 2);
}

TEST_F(EnemyHitTest, ASummonedDemonPaysTheSideThatSummonedIt) {
    // This overload takes factors, not absolute values. Health is the wave's common health times
    // the first, 40 x 2 = 80, and mana is the wave's mana times the second, 10 x 1.5 = 15. Both
    // wave values must therefore be set before the demon is created.
    waves->healthCommon = 40;
    waves->enemyWaveDataCurrent = EnemyWave(JsonNode(test::Parse(R"({"type": "common", "mana": 10})")));
    Enemy* demon = spawner->CreateEnemy(EnemyType::Demon, Decimal(2), Decimal::Parse("1.5"));
    ASSERT_NE(demon, nullptr);
    EXPECT_EQ(demon->GetHealth(), 80);
    EXPECT_TRUE(PlayerRegistry().Contains(demon));
    EXPECT_EQ(spawner->GetCountEnemy(true), 0);  // demons are not counted
    demon->Hit(80, false);
    // The demon walked the player's route, yet its 15 mana goes to the opponent, 100 + 15 = 115.
    // An ordinary enemy pays the side whose route it walks.
    EXPECT_EQ(oppMana->GetEnergy(), 115);
    EXPECT_EQ(mana->GetEnergy(), 100);
    EXPECT_EQ(ActiveIn("IncMana"), 1);
    EXPECT_EQ(spawner->GetCountEnemy(true), 0);  // the count down that went below zero was recounted

    Enemy* theirs = opp->CreateEnemy(EnemyType::Demon, Decimal(1), Decimal(1));
    theirs->Hit(1000, false);
    // The mirrored case with both factors at 1: the wave's 10 mana reaches the player, who had
    // 100.
    EXPECT_EQ(mana->GetEnergy(), 110);
}

TEST_F(EnemyHitTest, InstantKillsKillAnyKindOnce) {
    // SetBoss chooses the kind that CreateBoss then places, so it has to come first. The health is
    // the sum of the first and third arguments, 500 + 20 = 520, and the second is the mana.
    spawner->SetBoss(EnemyType::BossTribunal);
    Boss* boss = spawner->CreateBoss(500, 50, 20);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetHealth(), 520);
    // KillHit does not enforce this answer: the boss says false and is still killed below. A
    // caller that wants to spare bosses must ask first.
    EXPECT_FALSE(boss->isCanKillHit());
    EXPECT_TRUE(Common(10)->isCanKillHit());
    EXPECT_TRUE(boss->KillHit());
    EXPECT_TRUE(boss->IsDead);
    EXPECT_FALSE(boss->canShowHit);
    // A dead enemy refuses a second instant kill and reports it by returning false, so the boss's
    // 50 mana is paid once: 100 + 50 = 150.
    EXPECT_FALSE(boss->KillHit());
    EXPECT_EQ(mana->GetEnergy(), 150);
    EXPECT_EQ(ActiveIn(Enemy::KEYINSTANCEKILL), 1);
    Run(1.5f);
    EXPECT_EQ(ActiveIn(Enemy::KEYINSTANCEKILL), 0);  // the burst hides itself
}

TEST_F(EnemyHitTest, VenomTicksUntilDeathAndOnlyOncePerLife) {
    Enemy* e = Common(100);
    // A critical would make a tick of 7 take 17 (17.5 truncated), so criticals are turned off to
    // keep the expected health exact. The poison and lightning tests do the same.
    e->CanCritDmg = false;
    e->SetVenome(7);
    // Ignored because venom is already active. The ticks below stay at 7 and become neither 50 nor
    // 57.
    e->SetVenome(50);
    EXPECT_TRUE(e->objVenom->activeSelf());
    // The two runs bracket the first tick: nothing has been taken after 0.44 s, and 7 is gone by
    // 0.48 s.
    Run(0.44f);
    EXPECT_EQ(e->GetHealth(), 100);
    Run(0.04f);
    EXPECT_EQ(e->GetHealth(), 93);
    Run(0.5f);
    EXPECT_EQ(e->GetHealth(), 86);
    // From 86 health, twelve ticks leave 2 and the thirteenth kills, which fits well within ten
    // seconds.
    Run(10);
    EXPECT_TRUE(e->IsDead);
    EXPECT_FALSE(e->isVenom);

    e->Init(Record(EnemyType::common, "1", 100), true);  // the same pooled object's next life
    Run(1);
    EXPECT_EQ(e->GetHealth(), 100);  // no venom carried into the new life
}

TEST_F(EnemyHitTest, ManaTheftRunsOncePerLifeUntilDeath) {
    Enemy* e = Common(100);
    // Takes 3 mana every second, after the initial delay. The second call is ignored, or its 50
    // mana at a much shorter interval would show in the sums below.
    e->TakedMana(3, 1);
    e->TakedMana(50, 0.1f);
    EXPECT_TRUE(e->IsTakedMana);
    Run(0.48f);  // the designer delay (0.5 s) first
    EXPECT_EQ(mana->GetEnergy(), 100);
    Run(0.04f);
    EXPECT_EQ(mana->GetEnergy(), 103);
    EXPECT_TRUE(e->manaOnHead->activeSelf());
    // 1.58 s since the start: payments came after about 0.5 s and 1.5 s, so 100 + 3 + 3 = 106.
    Run(1.06f);
    EXPECT_EQ(mana->GetEnergy(), 106);
    // Ending the life this way is not a kill: the enemy's own 10 mana is not paid, and the theft
    // stops with it.
    e->Dead(false);
    Run(3);
    EXPECT_EQ(mana->GetEnergy(), 106);

    e->Init(Record(EnemyType::common, "1", 100), true);  // the same pooled object's next life
    EXPECT_FALSE(e->IsTakedMana);
    // The new life accepts a new theft with its own amount, giving 106 + 2 = 108 after the initial
    // delay.
    e->TakedMana(2, 1);
    Run(0.54f);
    EXPECT_EQ(mana->GetEnergy(), 108);
}

// The pooled object stays reachable after its enemy has died, so these calls have to refuse it
// themselves. An effect accepted here could otherwise show up in the object's next life.
TEST_F(EnemyHitTest, StatusEffectsOnADeadEnemyDoNothing) {
    Enemy* e = Common(10);
    e->Hit(10, false);
    ASSERT_TRUE(e->IsDead);
    e->SetVenome(5);
    e->SetPotion(5, 3);
    e->TakedMana(5, 1);
    e->SetArmorDestruction(Decimal::Parse("0.5"));
    e->EffectLight(EffectType::Tesla, 5, 0.1f);
    e->ColdMageSlow(Decimal::Parse("0.3"));
    e->stun(2);
    e->ApplyTrap(1);
    // The return value tells the caller that no slow was applied, so there is none to take back
    // later.
    EXPECT_FALSE(e->TraperSlow(Decimal::Parse("0.2"), Decimal::Parse("0.5")));
    EXPECT_FALSE(e->isVenom || e->isPoison || e->IsTakedMana || e->IsArmorDestruction || e->isStun || e->IsFreaz);
    EXPECT_EQ(e->countTrap, 0);
    EXPECT_EQ(e->coldMageSlow, Decimal{});
    EXPECT_EQ(e->trapSlow, Decimal{});
}

TEST_F(EnemyHitTest, APoisonedEnemyLeavesAPoisonCloudWhereverItDies) {
    Enemy* e = Common(100);
    // The poison is 4 damage a hit and a cloud lasting 5 s. Neither shows until the enemy dies and
    // leaves the cloud behind.
    e->SetPotion(4, 5);
    e->SetPotion(40, 50);  // already poisoned
    const engine::Vector3 where = e->transform().position();
    spawner->DestroyAllEnemy(true);  // the end of the wave, not a kill
    ASSERT_EQ(ActiveIn("cluadPoson"), 1);
    TrapPoisonPlague* cloud = e->TrapPoisonPlague.get();
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->transform().position(), where);

    Enemy* victim = Common(100);
    victim->CanCritDmg = false;
    victim->transform().SetPosition(where);
    // Hits at 0, 0.5 and 1.0 s take 3 x 4 = 12 from the 100.
    Run(1.2f);  // hit on entry, then every 0.5 s of real time
    EXPECT_EQ(victim->GetHealth(), 88);
    Run(2.9f);  // 4.1 s: the last second, still damaging but no longer emitting
    EXPECT_TRUE(cloud->gameObject()->activeSelf());
    EXPECT_FALSE(cloud->particleSystem->isEmitting());
    int32_t before = victim->GetHealth();
    // Brings the cloud to 5.1 s, just past its 5 s. The health saved before this run shows that it
    // went on hurting in its last second.
    Run(1.0f);
    EXPECT_FALSE(cloud->gameObject()->activeSelf());
    EXPECT_LT(victim->GetHealth(), before);
}

TEST_F(EnemyHitTest, ADelayedLightningHitStrikesAfterItsDelayAndMayStun) {
    Enemy* e = Common(100);
    e->CanCritDmg = false;
    // 9 damage after 0.3 s, with the last argument allowing a stun. The runs of 0.28 s and then
    // 0.04 s bracket the strike.
    e->EffectLight(EffectType::LightningMage, 9, 0.3f, true);
    Run(0.28f);
    EXPECT_EQ(e->GetHealth(), 100);
    Run(0.04f);
    EXPECT_EQ(e->GetHealth(), 91);
    EXPECT_TRUE(e->isStun);
    EXPECT_TRUE(e->lightningEffect->gameObject()->activeSelf());
    EXPECT_EQ(e->lightningEffect->EffectType, EffectType::LightningMage);
    Run(0.6f);
    EXPECT_FALSE(e->isStun);
    EXPECT_FALSE(e->lightningEffect->gameObject()->activeSelf());

    e->EffectLight(EffectType::Tesla, 9, 0.3f);
    e->Dead(false);
    // Longer than the 0.3 s delay, so a hit that had survived the death would have landed by now
    // and left 82.
    Run(0.5f);
    EXPECT_EQ(e->GetHealth(), 91);  // a pending hit dies with the life
}

TEST_F(EnemyHitTest, AtTheEndOfTheMatchOnlyTheLosersEnemiesPlayTheirEnd) {
    Enemy* mine = Common(100, true);
    Enemy* theirs = Common(100, false);
    // EffectEndMatchDie decides by this flag and by the enemy's side, so the winner has to be
    // known before it is called.
    match->winPlayer = true;
    mine->EffectEndMatchDie();
    theirs->EffectEndMatchDie();
    EXPECT_TRUE(mine->canMove);
    EXPECT_TRUE(mine->objBody->activeSelf());
    EXPECT_FALSE(theirs->canMove);
    EXPECT_FALSE(theirs->objBody->activeSelf());
    EXPECT_FALSE(theirs->healthUi->gameObject()->activeSelf());
}

TEST_F(EnemyHitTest, KillsAndLostHeartsAreHeard) {
    std::shared_ptr<engine::SilentAudio> device = engine::Audio::UseSilent();
    scene.CreateObject("AUDGanerate")->AddComponent<AUDGanerate>();
    Common(10)->Hit(10, false);
    Common(10)->Hit(10, false);  // the kill sound is still playing: dropped
    EXPECT_EQ(device->PlayCount("KillEnemy"), 1);
    // Gives the first kill sound time to finish, so that the next kill is heard and the count goes
    // from 1 to 2.
    Run(2);
    Common(10)->Hit(10, false);
    EXPECT_EQ(device->PlayCount("KillEnemy"), 2);
    match->DecHeart(1);
    EXPECT_EQ(device->PlayCount("FailEndEnemy"), 1);
}

TEST_F(EnemyHitTest, DeathTellsTheUnitsThatTargetedIt) {
    Enemy* e = Common(10);
    int before = 0, dead = 0;
    e->ForBeforDead.push_back({this, [&] { ++before; }});
    e->DeadCallback.push_back({this, [&] { ++dead; }});
    e->Hit(10, false);
    // Death and ResetUnitAttack both concern the units attacking this enemy. The list is emptied
    // once it has run, so calling both still notifies a unit a single time.
    e->ResetUnitAttack();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(dead, 1);
    EXPECT_TRUE(e->ForBeforDead.empty());
}

}  // namespace

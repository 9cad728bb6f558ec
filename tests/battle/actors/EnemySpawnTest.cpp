// The player-side spawner and the opponent side placing enemies from their pools, the enemy
// counters with their icons and recount, clearing a route at the wave end, the boss clock, the
// health label and the floating hit texts.
#include <gtest/gtest.h>

#include "battle/actors/DelTxtHit.h"
#include "battle/actors/EnemyFixture.h"
#include "battle/actors/TxtHealthEnemy.h"
#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/WorldText.h"
#include "engine/ui/Label.h"

using namespace game;

namespace {

// Adds a row of five hidden icons for each side, which the spawner lights up as its enemy counters
// change. The row limits what is shown and not what is counted: eight enemies show five icons.
class EnemySpawnTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        match->isGamePlay = false;
        for (int i = 0; i < 5; ++i) {
            spawner->imgEnemyForPlayer.emplace_back(scene.CreateObject("IconPlayer"));
            spawner->imgEnemyForOPP.emplace_back(scene.CreateObject("IconOpp"));
            spawner->imgEnemyForPlayer.back()->SetActive(false);
            spawner->imgEnemyForOPP.back()->SetActive(false);
        }
    }
    int Shown(bool isPlayer) const {
        int n = 0;
        // activeSelf adds 1 for a lit icon and 0 for a hidden one.
        for (const auto& icon : isPlayer ? spawner->imgEnemyForPlayer : spawner->imgEnemyForOPP) n += icon->activeSelf();
        return n;
    }
    bool IconShown(int i) const { return spawner->imgEnemyForPlayer[i]->activeSelf(); }
};

TEST_F(EnemySpawnTest, EnemiesComeFromTheirSidesPoolsAtTheSidesRouteStart) {
    spawner->InitEnemy();
    opp->InitEnemy();
    // InitEnemy fills the pools ahead of use, with different sizes for the two sides.
    EXPECT_EQ(objects.pooler->Ring("Playercommon").size(), 25u);
    EXPECT_EQ(objects.pooler->Ring("Oppcommon").size(), 50u);
    Enemy* mine = spawner->CreateEnemy(EnemyType::common, 0, 12);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetHealth(), 40);  // 0: the record's own health
    EXPECT_EQ(mine->_enemyDate.Mana(), 12);
    EXPECT_TRUE(mine->IsPlayer);
    // The match is stopped and no frame has run, so the enemy still stands exactly where it was
    // placed, heading for the first corner.
    EXPECT_EQ(At(mine->gameObject()), At(match->startP));
    EXPECT_EQ(mine->target, At(match->p1));
    EXPECT_TRUE(PlayerRegistry().Contains(mine));

    // The last argument becomes CanCritDmg. A health above zero replaces the record's own, so this
    // enemy has 33.
    Enemy* fast = spawner->CreateEnemy(EnemyType::faster, 33, 5, false);
    EXPECT_FALSE(fast->CanCritDmg);
    EXPECT_EQ(fast->GetHealth(), 33);
    EXPECT_TRUE(objects.pooler->IsHasKey("Playerfaster"));

    Enemy* theirs = opp->CreateEnemy(EnemyType::miniBoss, 300, 40);
    ASSERT_NE(theirs, nullptr);
    EXPECT_FALSE(theirs->IsPlayer);
    EXPECT_EQ(At(theirs->gameObject()), At(match->startPOpp));
    // The routes mirror each other: the opponent's enemies set off downwards, the player's
    // upwards.
    EXPECT_EQ(theirs->dir, (engine::Vector2{0, -1}));
    EXPECT_TRUE(OppRegistry().Contains(theirs));
    EXPECT_FALSE(PlayerRegistry().Contains(theirs));
    EXPECT_EQ(opp->GetCountEnemy(), 1);
    // The spawner's counter for the opponent's side agrees with the count the opponent itself
    // reports.
    EXPECT_EQ(spawner->GetCountEnemy(false), 1);

    // The comma runs SetBoss first, because CreateBoss places the kind chosen there. The health is
    // 1000 + 150 = 1150.
    Boss* boss = (spawner->SetBoss(EnemyType::BossDiv), spawner->CreateBoss(1000, 80, 150));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetHealth(), 1150);
    EXPECT_TRUE(boss->IsBoss);
    EXPECT_EQ(boss->gameObject()->tag(), "Boss");
    EXPECT_EQ(boss->mySkill, (std::vector<SkillEnemy>{SkillEnemy::lockUnit, SkillEnemy::sleepUnit}));
    EXPECT_EQ(spawner->GetCountEnemy(true), 2);  // bosses are not counted
    // The registry holds the boss as well as the common and the faster enemy, so it is one ahead
    // of the counter.
    EXPECT_EQ(PlayerRegistry().GetCount(), 3);

    // Either boss kind is accepted, since the match makes the choice itself here.
    match->SetBoss();
    EXPECT_TRUE(spawner->selectedBoss == EnemyType::BossDiv || spawner->selectedBoss == EnemyType::BossTribunal);
}

TEST_F(EnemySpawnTest, CountersShowOneIconPerEnemyAndRecountWhenTheyGoWrong) {
    std::vector<Enemy*> placed;
    for (int i = 0; i < 3; ++i) placed.push_back(spawner->CreateEnemy(EnemyType::common, 40, 1));
    EXPECT_EQ(Shown(true), 3);
    EXPECT_TRUE(IconShown(2));
    // Icons go dark from the end of the row, whichever enemy died: the first one placed is killed,
    // and the third icon goes out.
    placed[0]->Hit(40, false);
    EXPECT_EQ(spawner->GetCountEnemy(true), 2);
    EXPECT_FALSE(IconShown(2));
    EXPECT_TRUE(IconShown(1));

    // Counting down from 0 would give -1, which triggers a recount of the enemies still on the
    // route. Two of the three are dead by then, so it gives 1.
    spawner->countEnemyPlayer = 0;  // out of step: the next count down recounts
    placed[1]->Hit(40, false);
    EXPECT_EQ(spawner->GetCountEnemy(true), 1);
    EXPECT_EQ(Shown(true), 1);

    for (int i = 0; i < 7; ++i) spawner->CreateEnemy(EnemyType::common, 40, 1);
    EXPECT_EQ(spawner->GetCountEnemy(true), 8);
    EXPECT_EQ(Shown(true), 5);  // one icon per enemy, as many as there are
    // Clears the counter and its icons but leaves the eight enemies standing. That is why
    // ExceptionCalc can bring both back by counting them again.
    spawner->ResEnemyCount(true);
    EXPECT_EQ(Shown(true), 0);
    EXPECT_EQ(spawner->GetCountEnemy(true), 0);
    spawner->ExceptionCalc();
    EXPECT_EQ(spawner->GetCountEnemy(true), 8);
    EXPECT_EQ(Shown(true), 5);
}

// DestroyAllEnemy returns the health it removed and sends off one ghost per enemy, while Refresh
// clears both routes without ghosts.
TEST_F(EnemySpawnTest, ClearingARouteReturnsItsHealthAndSendsGhostsOff) {
    Enemy* a = spawner->CreateEnemy(EnemyType::common, 40, 10);
    Enemy* b = spawner->CreateEnemy(EnemyType::common, 60, 10);
    // Stays out of the sum 40 + 60 = 100, because only the player's route is cleared at first. It
    // stands until Refresh.
    opp->CreateEnemy(EnemyType::common, 25, 10);
    EXPECT_EQ(spawner->DestroyAllEnemy(true), 100);
    EXPECT_TRUE(a->IsDead && b->IsDead);
    EXPECT_EQ(mana->GetEnergy(), 100);  // not kills: no mana
    EXPECT_EQ(waves->GetCountKill(true), 0);
    EXPECT_EQ(PlayerRegistry().GetCount(), 0);
    EXPECT_EQ(spawner->GetCountEnemy(true), 0);
    EXPECT_EQ(Shown(true), 0);
    EXPECT_EQ(ActiveIn("EffectEnemyGhost"), 2);
    EXPECT_EQ(objects.pooler->Ring("EffectEnemyGhost").size(), 50u);
    EXPECT_EQ(spawner->DestroyAllEnemy(true), 0);  // an empty route adds nothing
    Run(2.1f);
    EXPECT_EQ(ActiveIn("EffectEnemyGhost"), 0);  // the ghosts reach their target and hide

    spawner->CreateEnemy(EnemyType::common, 40, 10);
    match->shakeController = scene.CreateObject("BossWidget");
    // Hidden beforehand, so that its being active at the end can only come from Refresh.
    match->shakeController->SetActive(false);
    spawner->Refresh();
    EXPECT_EQ(ActiveIn("EffectEnemyGhost"), 0);
    EXPECT_EQ(PlayerRegistry().GetCount() + OppRegistry().GetCount(), 0);
    EXPECT_EQ(spawner->GetCountEnemy(false), 0);
    EXPECT_TRUE(match->shakeController->activeSelf());
}

TEST_F(EnemySpawnTest, TheBossClockCountsDownOnRealTime) {
    auto* label = scene.CreateObject("BossClock")->AddComponent<engine::ui::Label>();
    spawner->timeBoss = label;
    // The coroutine runs up to its first wait at once, so the label already shows 90 before any
    // frame is stepped.
    spawner->StartCoroutine(spawner->SetTimeBoss(90));
    EXPECT_EQ(label->text(), ExtensionMethods::ShortTimeClock(90));
    EXPECT_EQ(spawner->GetTimeForNextBoss(), 90);
    // 59.95 s are left at this point, and the clock reports them as 60.
    Run(30.05f);
    EXPECT_EQ(spawner->GetTimeForNextBoss(), 60);
    // The label follows once a second of game time, from the real-time clock.
    EXPECT_TRUE(label->text() == ExtensionMethods::ShortTimeClock(60) ||
                label->text() == ExtensionMethods::ShortTimeClock(61))
        << label->text();
    // The total is now 88.05 s, so the label must still be visible. The next 4 s pass the 90 s
    // mark and hide it.
    Run(58);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    Run(4);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_LE(spawner->GetTimeForNextBoss(), 0);
}

// Thousands are cut to whole numbers, so 999999 stays at 999 and does not round up to a million.
// Millions keep one decimal unless it is zero: 2500000 gives 2.5, but 2050000 gives 2. Zero has no
// text at all, and negative values are written as they are.
TEST(TxtHealthEnemyTest, HealthIsShortenedInThousandsAndMillions) {
    const std::pair<int32_t, const char*> cases[] = {
        {999, "999"},          {0, ""},           {-12, "-12"},
        {1000, "1<size=70%>K"}, {1500, "1<size=70%>K"}, {999999, "999<size=70%>K"},
        {2500000, "2.5<size=70%>M"}, {2050000, "2<size=70%>M"}, {1000000, "1<size=70%>M"},
    };
    for (const auto& [health, text] : cases) EXPECT_EQ(TxtHealthEnemy::Format(health), text) << health;
}

TEST_F(EnemySpawnTest, HitTextsRiseAndHideAndAHealStays) {
    Enemy* e = spawner->CreateEnemy(EnemyType::common, 1000, 1);
    e->Hit(12, false);
    // Shows 25, from 10 x 250 / 100: the text carries the damage taken and not the amount passed
    // in.
    e->Hit(10, true);
    ASSERT_EQ(ActiveIn(Enemy::KEYHITTEXT), 1);
    ASSERT_EQ(ActiveIn(Enemy::KEYCRITICALHITTEXT), 1);
    engine::GameObject* crit = nullptr;
    // The ring holds the idle copies too, so the one that is showing has to be searched for.
    for (engine::GameObject* o : objects.pooler->Ring(Enemy::KEYCRITICALHITTEXT))
        if (o->activeSelf()) crit = o;
    EXPECT_EQ(crit->GetComponent<engine::WorldText>()->text(), "25");
    EXPECT_NEAR(crit->transform().position().y, e->transform().position().y + 0.4f, 1e-4f);
    // The two kinds of text last for different times: after 0.74 s the plain one is gone and the
    // critical one is still up, to be hidden by 0.84 s.
    Run(0.74f);
    EXPECT_EQ(ActiveIn(Enemy::KEYHITTEXT), 0);
    EXPECT_EQ(ActiveIn(Enemy::KEYCRITICALHITTEXT), 1);
    Run(0.1f);
    EXPECT_EQ(ActiveIn(Enemy::KEYCRITICALHITTEXT), 0);

    auto* heal = objects.pooler->SpawnFromPool(Enemy::KEYHITTEXT, {})->GetComponent<DelTxtHit>();
    // A negative amount makes the text a heal. Unlike the hit texts it is still active after 2.5
    // s, by which time it has grown to three times its size.
    heal->Init(-30);
    Run(2.5f);
    EXPECT_TRUE(heal->gameObject()->activeSelf());
    EXPECT_NEAR(heal->transform().localScale().x, 3.0f, 1e-3f);
}

}  // namespace

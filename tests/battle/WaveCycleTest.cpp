// The wave cycle on both routes: the lead-in and the first enemies, the launchers and health
// ramps, the exchange of killed enemies between the sides, the wave end with its boss health, the
// bosses, the next wave, the cycle past the table's last wave, and stopping.
#include <gtest/gtest.h>

#include <functional>

#include "battle/WaveDataCTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/EnemyFixture.h"
#include "engine/Audio.h"
#include "engine/SilentAudio.h"
#include "engine/WorldText.h"
#include "engine/ui/Label.h"

using namespace game;

namespace {

// Drives the whole wave cycle in fixed frames of 0.02 s and measures when each stage begins.
// StartWave leads through five seconds of silence and two of music to the first enemies; when the
// wave's time runs out the routes are cleared, the boss health is counted up and a boss appears on
// each route. Once both bosses are dead the next wave begins with the same lead-in. During a wave,
// a kill on one route puts a common enemy in the other route's queue. Small JSON tables set the
// health, mana and timings that the tests expect.
constexpr float kFrame = 0.02f;

// Wave 1: 20 s, faster every 8 s. Wave 2: 20 s, mini-boss every 6 s.
constexpr const char* kTable = R"([
  {"index": 1, "health": 1000, "mana": 50, "timeLength": 20, "enemyWave": [
    {"type": "common", "startHealth": 100, "mana": 10},
    {"type": "faster", "startHealth": 60, "mana": 15, "timePlant": 8}]},
  {"index": 2, "health": 2000, "mana": 60, "timeLength": 20, "enemyWave": [
    {"type": "common", "startHealth": 200, "mana": 11},
    {"type": "miniBoss", "startHealth": 500, "mana": 40, "timePlant": 6}]}
])";

// Adds the wave controller to the enemy scene and loads a table for it. Enemies stand still, so
// they leave a route when a test kills them or the wave end clears it, which keeps the counts
// predictable.
class WaveCycleTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, which builds the scene, because the wave table is used right
        // after it.
        setup.withWaves = true;
        EnemyFixture::SetUp();
        match->isGamePlay = false;  // enemies stand where they are placed
        table = objects.waveTable.get();
        Load(kTable);
    }
    // Replaces the table's text and parses it again. Tests that need other waves call this before
    // StartWave.
    void Load(const char* json) {
        table->data = json;
        table->init();
    }
    // Live enemies of a kind on a route.
    int Count(bool isPlayer, EnemyType type) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (Enemy* e : (isPlayer ? PlayerRegistry() : OppRegistry()).EnemyCollection()) n += e->Type() == type;
        return n;
    }
    int Routes(EnemyType type) const { return Count(true, type) + Count(false, type); }
    // Steps frames until `done` holds (at most `limit` seconds); the seconds it took.
    float StepUntil(const std::function<bool()>& done, float limit = 60) {
        // Time is counted in steps, so a result is accurate to about one frame, and it is 0 when
        // the condition already holds. A timeout is reported as a failure, but the elapsed time is
        // still returned and the test goes on.
        float t = 0;
        while (!done() && t < limit) {
            scene.Step(kFrame);
            t += kFrame;
        }
        EXPECT_TRUE(done()) << "not within " << limit << " s";
        return t;
    }
    // From StartWave to the first frame of wave 1's enemies.
    void StartToWaveTime() {
        waves->StartWave();
        // One faster enemy on each route marks the start, so this works for tables whose first
        // wave has a faster entry.
        StepUntil([&] { return Routes(EnemyType::faster) == 2; });
    }
    // A kill, as by a hit or the route end.
    static void Kill(Enemy* enemy) { enemy->Dead(true); }
    Boss* BossOn(bool isPlayer) const {
        for (Enemy* e : (isPlayer ? PlayerRegistry() : OppRegistry()).EnemyCollection())
            if (e->IsBoss) return static_cast<Boss*>(e);
        return nullptr;
    }

    WaveDataCTRL* table = nullptr;
};

TEST_F(WaveCycleTest, TheFirstWaveStartsWithOneFasterAndThenOneCommonPerRouteAfterTheLeadIn) {
    // The silent device is put in place before the audio object is created, so that its play
    // counts can be read.
    std::shared_ptr<engine::SilentAudio> device = engine::Audio::UseSilent();
    scene.CreateObject("AUDGanerate")->AddComponent<AUDGanerate>();
    waves->StartWave();
    EXPECT_EQ(waves->CurrentWave(), 1);
    EXPECT_FALSE(waves->isEndTime);
    const float music = StepUntil([&] { return device->PlayCount("IntroBoss") == 1; });
    // The tolerance is one and a half frames, as the stages are seen on whole frames.
    EXPECT_NEAR(music, 5.0f, 0.03f);
    EXPECT_EQ(PlayerRegistry().GetCount() + OppRegistry().GetCount(), 0);

    const float enemies = StepUntil([&] { return Routes(EnemyType::faster) == 2; });
    // The count starts again at 0 with each StepUntil call, so this is two seconds after the music
    // and about seven after StartWave.
    EXPECT_NEAR(enemies, 2.0f, 0.03f);
    EXPECT_EQ(Count(true, EnemyType::faster), 1);
    EXPECT_EQ(Routes(EnemyType::common), 0) << "the common ones come a frame later";
    scene.Step(kFrame);
    EXPECT_EQ(Count(true, EnemyType::common), 1);
    EXPECT_EQ(Count(false, EnemyType::common), 1);
    for (Enemy* e : PlayerRegistry().EnemyCollection()) {
        EXPECT_EQ(e->GetHealth(), e->Type() == EnemyType::common ? 100 : 60);
        EXPECT_EQ(e->_enemyDate.Mana(), e->Type() == EnemyType::common ? 10 : 15);
    }
    EXPECT_EQ(waves->currentHealthCommon(), 100);
    EXPECT_EQ(waves->GetDataEnemy(EnemyType::faster)->TimePlant(), 8.0f);

    // The faster launcher every 8 s; the common loops launch nothing more without kills.
    Run(7.9f);
    EXPECT_EQ(Routes(EnemyType::faster), 2);
    // Together with the 7.9 s before it, this carries the wave just past the launcher's 8 s mark.
    Run(0.2f);
    EXPECT_EQ(Count(true, EnemyType::faster), 2);
    EXPECT_EQ(Count(false, EnemyType::faster), 2);
    EXPECT_EQ(Routes(EnemyType::common), 2);
}

TEST_F(WaveCycleTest, EachKillQueuesOneCommonEnemyForTheOtherSideLaunchedOneEveryHalfSecond) {
    StartToWaveTime();
    scene.Step(kFrame);
    ASSERT_EQ(Count(false, EnemyType::common), 1);
    // Without a second argument the enemies stand on the player's route, so their deaths fill the
    // opponent's queue.
    for (int i = 0; i < 3; ++i) Place(Record(EnemyType::common, "1", 5))->Dead(true);
    EXPECT_EQ(waves->enemyCollectionOPP.size(), 3u);
    EXPECT_EQ(waves->GetCountKill(true), 3);

    std::vector<float> launched;
    float t = 0;
    while (t < 2.0f) {
        const int before = Count(false, EnemyType::common);
        scene.Step(kFrame);
        t += kFrame;
        // Three enemies are waiting at once, yet they must come out one by one.
        EXPECT_LE(Count(false, EnemyType::common) - before, 1) << "two launches in one frame";
        if (Count(false, EnemyType::common) > before) launched.push_back(t);
    }
    ASSERT_EQ(launched.size(), 3u);
    EXPECT_GE(launched[1] - launched[0], 0.5f);
    EXPECT_GE(launched[2] - launched[1], 0.5f);
    // Two gaps of 0.5 s make 1.0 s; the remaining 0.1 s allows for the frames on which the waits
    // end.
    EXPECT_LE(launched[2] - launched[0], 1.1f);
    EXPECT_EQ(Count(true, EnemyType::common), 1) << "kills on the player's route feed only the opponent";
    for (Enemy* e : OppRegistry().EnemyCollection()) {
        if (e->Type() == EnemyType::common) {
            EXPECT_EQ(e->GetHealth(), 100);
        }
    }

    // The other way round, through a real hit.
    Enemy* theirs = nullptr;
    for (Enemy* e : OppRegistry().EnemyCollection()) theirs = e;
    // Damage equal to the full health kills through the ordinary hit path, which must queue an
    // enemy just as the direct kills did.
    theirs->Hit(theirs->GetHealth(), false);
    EXPECT_EQ(waves->enemyCollectionPlayer.size(), 1u);
    Run(0.1f);
    // The common enemy from the lead-in plus the one from the queue.
    EXPECT_EQ(Count(true, EnemyType::common), 2);
}

TEST_F(WaveCycleTest, EveryQueuedKillBecomesItsOwnEnemyWhenTheQueueOutgrowsThePool) {
    StartToWaveTime();
    scene.Step(kFrame);
    // More kills than the pool has places, so an entry that merely pointed at a pooled enemy would
    // be overwritten when the pool reuses it.
    const int kills = EnemyAttackCtrl::kPoolSize + 5;  // the queue comes round the common pool's ring
    for (int i = 0; i < kills; ++i) Place(Record(EnemyType::common, "1", 5), false)->Dead(true);
    EXPECT_EQ(waves->enemyCollectionPlayer.size(), static_cast<size_t>(kills));
    // Each launch is given its half second plus two frames, 0.54 s in all, so the last one fits in
    // as well.
    Run(kills * (0.5f + 2 * kFrame));
    EXPECT_TRUE(waves->enemyCollectionPlayer.empty());
    // One launch for each kill, on top of the common enemy from the lead-in.
    EXPECT_EQ(Count(true, EnemyType::common), 1 + kills);
    EXPECT_FALSE(log.Contains("Againg Add Enemy")) << log.Text();
}

TEST_F(WaveCycleTest, RampsRaiseHealthOnTheirOwnCyclesAndEachCommonStepLaunchesTwoPerRoute) {
    Load(R"([{"index": 1, "health": 1000, "mana": 50, "timeLength": 60, "enemyWave": [
        {"type": "common", "startHealth": 100, "mana": 10, "incAmountHealth": [5], "nextStepTimeIncHealth": [10, 20]},
        {"type": "faster", "startHealth": 60, "mana": 15, "timePlant": 100,
         "incAmountHealth": [5, 7], "nextStepTimeIncHealth": [10]}]}])");
    StartToWaveTime();
    scene.Step(kFrame);
    EXPECT_EQ(waves->healthCommon, 100);
    EXPECT_EQ(waves->healthFaster, 60);
    // Seconds into the wave -> the health of new commons and faster ones.
    struct Step {
        float at;
        int32_t common, faster;
    };
    // Amounts and waiting times repeat separately. Common: always +5, with waits of 10, 20 and 10
    // again, so it rises at 10, 30 and 40 s to 105, 110 and 115. Faster: always a wait of 10, with
    // +5 and +7 in turn, giving 65, 72, 77 and 84. Each pair of times brackets a step.
    const Step steps[] = {{9.9f, 100, 60}, {10.1f, 105, 65}, {19.9f, 105, 65}, {20.1f, 105, 72},
                          {29.9f, 105, 72}, {30.1f, 110, 77}, {40.1f, 115, 84}};
    // One frame of the wave has already been stepped above, so the first run must be that much
    // shorter.
    float t = kFrame;
    int commonsBefore = Count(true, EnemyType::common);
    for (const Step& s : steps) {
        Run(s.at - t);
        t = s.at;
        EXPECT_EQ(waves->healthCommon, s.common) << "at " << s.at;
        EXPECT_EQ(waves->healthFaster, s.faster) << "at " << s.at;
    }
    // Three common steps, two launches per route each, at once.
    EXPECT_EQ(Count(true, EnemyType::common), commonsBefore + 6);
    // Both routes held the same number of common enemies before the ramps, so one starting count
    // serves for both.
    EXPECT_EQ(Count(false, EnemyType::common), commonsBefore + 6);
}

TEST_F(WaveCycleTest, TheWaveEndClearsTheRoutesAndGivesEachBossItsRoutesRemainingHealth) {
    std::shared_ptr<engine::SilentAudio> device = engine::Audio::UseSilent();
    scene.CreateObject("AUDGanerate")->AddComponent<AUDGanerate>();
    Load(R"([{"index": 1, "health": 800, "mana": 50, "timeLength": 20, "enemyWave": [
        {"type": "common", "startHealth": 100, "mana": 10},
        {"type": "faster", "startHealth": 60, "mana": 15, "timePlant": 100}]}])");
    StartToWaveTime();
    scene.Step(kFrame);
    // The lead-in enemies are removed, so that the health left on each route is exactly what the
    // test places there.
    spawner->DestroyAllEnemy(true);
    spawner->DestroyAllEnemy(false);
    // These add up to 100, so the player's boss should have 800 + 100 = 900 health, while the
    // opponent's, with an empty route, keeps the wave's 800.
    for (int32_t health : {30, 50, 20}) Place(Record(EnemyType::common, "1", health));
    Unit* mine = Spawn(UnitName::archer, 4);
    Unit* theirs = SpawnOpp(UnitName::archer, 4);

    // The wave lasts 20 s, and the limit leaves one second of slack.
    StepUntil([&] { return waves->isEndTime; }, 21);
    EXPECT_EQ(PlayerRegistry().GetCount(), 0);
    EXPECT_EQ(OppRegistry().GetCount(), 0);
    EXPECT_TRUE(match->IsBossTime);
    EXPECT_TRUE(opp->IsBossTime);
    EXPECT_TRUE(mine->IsWaveBoss);
    EXPECT_TRUE(theirs->IsWaveBoss);
    EXPECT_EQ(device->PlayCount("IntroBoss"), 2) << "the boss music starts";
    // The label starts from the wave's own health; the remainder from the route is added by the
    // count-up later.
    EXPECT_EQ(waves->txtIncHealth->text(), "800");
    EXPECT_TRUE(waves->objEffect->activeSelf());
    EXPECT_TRUE(waves->objEffectOpp->activeSelf());

    // The boss phase queues nothing.
    Place(Record(EnemyType::common, "1", 5))->Dead(true);
    EXPECT_TRUE(waves->enemyCollectionOPP.empty());

    Run(2.1f);  // the label pops up in 1 s, then counts up in 1 s
    EXPECT_EQ(waves->txtIncHealth->transform().localScale().x, 1.0f);
    EXPECT_EQ(waves->txtIncHealth->text(), "900");
    EXPECT_EQ(waves->txtIncOppHealth->text(), "800") << "an empty route adds nothing";
    EXPECT_FALSE(waves->HasBoss);

    // The bosses arrive after the count-up has finished, not together with it.
    Run(2.0f);
    ASSERT_TRUE(waves->HasBoss);
    Boss* bossPlayer = BossOn(true);
    Boss* bossOpp = BossOn(false);
    ASSERT_NE(bossPlayer, nullptr);
    ASSERT_NE(bossOpp, nullptr);
    EXPECT_EQ(bossPlayer->GetHealth(), 900);
    EXPECT_EQ(bossOpp->GetHealth(), 800);
    // One kind is chosen for both routes, so the two sides face the same boss and differ in its
    // health alone.
    EXPECT_EQ(bossPlayer->Type(), bossOpp->Type());
    EXPECT_EQ(bossPlayer->Type(), spawner->selectedBoss);
    EXPECT_EQ(bossPlayer->_enemyDate.Mana(), 50);
    Kill(bossPlayer);
    EXPECT_TRUE(waves->enemyCollectionOPP.empty()) << "a boss kill queues nothing";
    // Several seconds are run so that the check for dead bosses has time to happen and must still
    // find one alive.
    Run(3);
    EXPECT_TRUE(waves->HasBoss) << "one boss is still walking";
}

TEST_F(WaveCycleTest, OnceBothBossesAreGoneTheNextWaveFollowsOnItsTimeline) {
    std::shared_ptr<engine::SilentAudio> device = engine::Audio::UseSilent();
    scene.CreateObject("AUDGanerate")->AddComponent<AUDGanerate>();
    StartToWaveTime();
    StepUntil([&] { return waves->HasBoss; }, 30);
    Kill(BossOn(true));
    Kill(BossOn(false));

    const float noticed = StepUntil([&] { return !waves->HasBoss; }, 2);
    // The bosses are looked for at intervals, so their deaths may be noticed up to a second later,
    // plus a frame.
    EXPECT_LE(noticed, 1.0f + kFrame);
    EXPECT_FALSE(match->IsBossTime);
    // The wave number does not change yet: there is a further half second between the end of the
    // boss phase and the next wave.
    EXPECT_EQ(waves->CurrentWave(), 1);
    const float next = StepUntil([&] { return waves->CurrentWave() == 2; }, 2);
    EXPECT_NEAR(next, 0.5f, 0.03f);
    EXPECT_FALSE(waves->isEndTime);
    EXPECT_EQ(waves->GetWaveData()->Index(), 2);
    // The same sound has already played for the first lead-in and for the boss, so the new play is
    // counted from here.
    const int intros = device->PlayCount("IntroBoss");
    const float music = StepUntil([&] { return device->PlayCount("IntroBoss") == intros + 1; }, 6);
    EXPECT_NEAR(music, 5.0f, 0.03f);

    // Two commons per route, 0.5 s apart, with wave 2's health and mana; mini-bosses every 6 s.
    const float first = StepUntil([&] { return Count(true, EnemyType::common) == 1; }, 3);
    EXPECT_NEAR(first, 2.0f, 0.05f);
    EXPECT_EQ(Count(false, EnemyType::common), 1);
    const float second = StepUntil([&] { return Count(true, EnemyType::common) == 2; }, 1);
    EXPECT_NEAR(second, 0.5f + kFrame, 0.03f);  // the loop's wait, then one frame
    EXPECT_EQ(Count(false, EnemyType::common), 2);
    // Another second passes without a kill, and no third common enemy may follow on either route.
    Run(1);
    EXPECT_EQ(Routes(EnemyType::common), 4);
    EXPECT_EQ(Routes(EnemyType::faster), 0) << "wave 2 has no faster entry";
    for (Enemy* e : OppRegistry().EnemyCollection()) EXPECT_EQ(e->GetHealth(), 200);
    // About 6.5 s into the wave, past the first mini-boss at 6 s and well before a second one at
    // 12 s.
    Run(5);
    EXPECT_EQ(Count(true, EnemyType::miniBoss), 1);
    EXPECT_EQ(Count(false, EnemyType::miniBoss), 1);
    // With the wave number at 2, the first check already answers true and the next one does not.
    EXPECT_TRUE(waves->IsEndedWave2());
    EXPECT_FALSE(waves->IsEndedWave3());
}

TEST_F(WaveCycleTest, PastTheLastWaveTheCycleGoesOnWithTheLastWavesData) {
    Load(R"([{"index": 1, "health": 500, "mana": 20, "timeLength": 3, "enemyWave": [
        {"type": "common", "startHealth": 70, "mana": 9},
        {"type": "faster", "startHealth": 50, "mana": 15, "timePlant": 100}]}])");
    waves->StartWave();
    for (int wave = 1; wave <= 3; ++wave) {
        StepUntil([&] { return waves->HasBoss; }, 30);
        Kill(BossOn(true));
        Kill(BossOn(false));
        // The number keeps counting past the end of the table, while the data stays on the last
        // record, index 1.
        StepUntil([&] { return waves->CurrentWave() == wave + 1; }, 3);
        ASSERT_NE(waves->GetWaveData(), nullptr);
        EXPECT_EQ(waves->GetWaveData()->Index(), 1);
    }
    StepUntil([&] { return Count(true, EnemyType::common) == 2; }, 10);
    EXPECT_EQ(Count(true, EnemyType::common), 2) << "a later wave: two commons per route";
    // The reused record has a faster entry, but it does not launch one at the start of a later
    // wave as it does in the first.
    EXPECT_EQ(Routes(EnemyType::faster), 0);
    EXPECT_FALSE(log.Contains("WaveCTRL")) << log.Text();
}

TEST_F(WaveCycleTest, StoppingInTheBossPhaseLeavesTheBossesAndKeepsTheCountsUntilTheNextStart) {
    waves->txtCountKillPlayer = scene.CreateObject("KillsPlayer")->AddComponent<engine::ui::Label>();
    waves->txtCountKillOpp = scene.CreateObject("KillsOpp")->AddComponent<engine::ui::Label>();
    StartToWaveTime();
    scene.Step(kFrame);
    for (int i = 0; i < 2; ++i) Place(Record(EnemyType::common, "1", 5))->Dead(true);
    EXPECT_EQ(waves->txtCountKillPlayer->text(), "2");
    StepUntil([&] { return waves->HasBoss; }, 30);

    waves->StopWave();
    EXPECT_TRUE(waves->isEndTime);
    // Stopping resets the label on screen while the count behind it stays readable.
    EXPECT_EQ(waves->txtCountKillPlayer->text(), "0");
    EXPECT_EQ(waves->GetCountKill(true), 2);
    Boss* boss = BossOn(true);
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->IsDead);
    Kill(boss);
    Kill(BossOn(false));
    // Far longer than the second and a half within which the next wave would otherwise have begun.
    Run(10);
    EXPECT_EQ(waves->CurrentWave(), 1) << "no one polls the bosses any more";
    EXPECT_EQ(Routes(EnemyType::common), 0);
    // The boss on the player's route is counted too, although the waves are stopped: 2 + 1 = 3.
    EXPECT_EQ(waves->GetCountKill(true), 3);

    waves->StartWave();
    // The new start clears the counts and the boss flag that stopping had left, so a second match
    // does not begin with old results.
    EXPECT_EQ(waves->GetCountKill(true), 0);
    EXPECT_EQ(waves->GetCountKill(false), 0);
    EXPECT_FALSE(waves->HasBoss);
}

TEST_F(WaveCycleTest, TheReadersOfTheCurrentWaveAnswerFromTheTable) {
    // The wave length is read straight from the table, before anything has been started.
    EXPECT_EQ(waves->FirstTimerStart(), 20);
    waves->SetEnemyWaveIsFirstWave();
    EXPECT_EQ(waves->healthCommon, 100);
    ASSERT_TRUE(waves->enemyWaveDataCurrent);
    EXPECT_EQ(waves->enemyWaveDataCurrent->Mana(), 10);
    // Setting up the first wave's enemy data does not begin a wave, so there is no current record
    // yet.
    EXPECT_EQ(waves->GetWaveData(), nullptr);
    waves->StartWave();
    EXPECT_EQ(waves->GetDurationGame(), 0);
    Run(3.1f);
    // The duration is in whole seconds: 3.1 s reads as 3.
    EXPECT_EQ(waves->GetDurationGame(), 3);
    // Wave 2 has a mini-boss but wave 1 does not, and the lookup stays within the current wave.
    EXPECT_EQ(waves->GetDataEnemy(EnemyType::miniBoss), nullptr);
    Enemy* scripted = waves->CreateEnemyJostPlayer(EnemyType::common, 33, 4);
    ASSERT_NE(scripted, nullptr);
    EXPECT_FALSE(scripted->CanCritDmg);
    // The scripted enemy goes to the player's route alone, and the lead-in has not yet launched
    // anything on the other.
    EXPECT_EQ(OppRegistry().GetCount(), 0);
}

}  // namespace

#pragma once
// The wave director of a match. One timed routine, the wave cycle, drives both routes in step:
// the boss of each wave, the music, the wave clock, the common, faster and mini-boss enemies with
// their health ramps, the wave end (every enemy removed, their health added to the bosses), the
// bosses and the next wave. It runs the exchange between the sides (every kill queues one common
// enemy for the other side; each side launches at most one queued enemy every 0.5 s) and keeps
// each side's kill count for the match. Past the last wave of the table the cycle goes on with
// the last wave's data while the wave number keeps rising.
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "battle/EnemyWave.h"
#include "battle/Wave.h"
#include "battle/actors/EnemyType.h"
#include "data/Decimal.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class WorldText;
}  // namespace engine
namespace engine::ui {
class Label;
}

namespace game {

class AUDGanerate;
class Boss;
class Enemy;
class EnemyAttackCtrl;
class GameCTRL;
class ObjectPooler;
class OppCTRL;
class WaveDataCTRL;

class WaveCTRL : public engine::Behaviour {
public:
    static inline WaveCTRL* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // ---- The cycle --------------------------------------------------------------------------------
    // Restarts the cycle from the match's set-up (5 s lead-in, 2 s after the music the enemies).
    void StartWave();
    // Stops the cycle and every launcher, ramp, common loop and the boss clock; the queues empty and
    // the kill labels read "0" (the counts stay until the next start). Bosses stay where they are.
    void StopWave();
    // Whole seconds of real time since StartWave.
    int32_t GetDurationGame() const;
    // Wave 1's length in seconds (0 without a wave 1).
    int32_t FirstTimerStart() const;
    // The common enemies of wave 1 before the cycle runs: its entry and start health.
    void SetEnemyWaveIsFirstWave();
    // The current wave's data; null before the first start or without a wave table.
    const Wave* GetWaveData() const { return waveData_ ? &*waveData_ : nullptr; }
    // The current wave's entry of that kind, or null.
    const EnemyWave* GetDataEnemy(EnemyType type) const;

    int32_t CurrentWave() const { return _currentWave; }
    int32_t currentHealthCommon() const { return healthCommon; }
    bool IsEndedWave2() const { return _currentWave > 1; }
    bool IsEndedWave3() const { return _currentWave > 2; }
    bool IsEndedWave4() const { return _currentWave > 3; }

    // ---- Enemies ------------------------------------------------------------------------------------
    // Unless the wave time is over, one enemy from the side's common pool ("Playercommon" or
    // "Oppcommon"), its per-life state reset, joins the side's queue.
    void AddEnemyToQueue(bool isPlayer);
    // One more kill on the side's route, shown in the side's label.
    void AddToCountKill(bool isPlayer);
    int32_t GetCountKill(bool isPlayer) const { return isPlayer ? countKillPlayer : countKillOpp; }
    // Launches the front of the side's queue (queueing one first when it is empty) at the side's
    // route start with healthCommon and the common entry's mana.
    void CreateCommon(bool isPlayer);
    // Starts a pooled enemy's life as a Demon on the side: health healthCommon x factorIncHealth,
    // mana the common entry's mana x factorIncMana, each truncated (health 0: the Demon record's).
    // False when the enemy table has no Demon record.
    bool CreateDemonEnemy(Enemy* enemy, bool isPlayer, Decimal factorIncHealth, Decimal factorIncMana);
    // One enemy on the player's route only, without critical hits (the tutorial's).
    Enemy* CreateEnemyJostPlayer(EnemyType type, int32_t health, int32_t mana);
    // Pools are made on demand: nothing to do.
    void InitObjectPooler() {}
    // Unless the wave time is over: the kind's launch health (miniBoss, faster, common; others are
    // ignored). A common step with `canCreate` also launches two common enemies per side at once.
    void SetHealth(EnemyType type, int32_t value, bool canCreate);
    void SetHealth(EnemyType type, int32_t value) { SetHealth(type, value, true); }

    // ---- State --------------------------------------------------------------------------------------
    // The wave number, 1 for the first wave (0 before the first start).
    int32_t _currentWave = 0;
    // The wave time is over (also before the first wave and in the boss phase): no common enemy is
    // queued and no health changes.
    bool isEndTime = true;
    int32_t healthCommon = 0;
    int32_t healthFaster = 0;
    int32_t healthMini = 0;
    // The current wave's common entry; its mana goes to every common enemy launched.
    std::optional<EnemyWave> enemyWaveDataCurrent;
    std::deque<engine::Ref<Enemy>> enemyCollectionPlayer;
    std::deque<engine::Ref<Enemy>> enemyCollectionOPP;
    float delayForNextSpawn = 0.5f;
    // The bosses of the current wave are on the routes.
    bool HasBoss = false;
    int32_t countKillPlayer = 0;
    int32_t countKillOpp = 0;
    engine::Ref<engine::ui::Label> txtCountKillPlayer;
    engine::Ref<engine::ui::Label> txtCountKillOpp;
    // Real time at which the cycle was started.
    float timeStarted = 0;

    // The boss-health display of the wave end.
    engine::Ref<engine::WorldText> txtIncHealth;
    engine::Ref<engine::WorldText> txtIncOppHealth;
    engine::Ref<engine::Animator> animPlayer;
    engine::Ref<engine::Animator> animOpp;
    engine::Ref<engine::GameObject> objEffect;
    engine::Ref<engine::GameObject> objEffectOpp;

    engine::Ref<game::GameCTRL> _GameCTRL;
    engine::Ref<game::OppCTRL> _OppCTRL;
    engine::Ref<game::EnemyAttackCtrl> _enemyAttackCtrl;
    engine::Ref<game::ObjectPooler> objectPooler;
    engine::Ref<game::AUDGanerate> aUDGanerate;
    engine::Ref<game::WaveDataCTRL> waveDataCTRL;

private:
    void Link();
    // The wave of that number; past the table's end (or in a gap) the nearest wave below it.
    std::optional<Wave> LookUpWave(int number) const;
    // Step 1 of the cycle: counts, wave 1, registries, pools and anything left of an earlier match.
    void Reset();
    void BeginWaveTime(const Wave& wave);
    // Answers the health taken off each route (player, opponent).
    std::pair<int32_t, int32_t> EndWaveTime(const Wave& wave);
    void PlaceBosses(const Wave& wave, int32_t sumPlayer, int32_t sumOpp);
    bool BossesGone() const;
    void EndBossTime();
    void BossTime(bool on);
    void SetBoss();
    // The boss-health display: each side's label pops up with the wave's boss health and counts up
    // to it plus the side's sum.
    void ShowBossHealth(int32_t health, int32_t sumPlayer, int32_t sumOpp);
    void ShowKills();

    std::deque<engine::Ref<Enemy>>& Queue(bool isPlayer) {
        return isPlayer ? enemyCollectionPlayer : enemyCollectionOPP;
    }
    Enemy* FromCommonPool(bool isPlayer);
    // The front of the queue; an entry whose object is already walking (the pool's ring came round
    // to it again) is served by a fresh copy, so every queued kill still becomes one enemy.
    Enemy* TakeQueued(bool isPlayer);
    int32_t HealthOf(EnemyType type) const;
    void Launch(EnemyType type, bool isPlayer, int32_t health, int32_t mana);

    engine::Routine Cycle();
    engine::Routine CommonLoop(bool isPlayer);
    engine::Routine Launcher(EnemyWave entry);
    engine::Routine SetHealthEnemy(EnemyWave entry);

    void StopCommonLoops();
    void StopLaunchers();
    void StopRamps();
    void StopBossClock();
    void Stop(engine::Coroutine& routine);

    std::optional<Wave> waveData_;
    engine::Coroutine cycle_;
    engine::Coroutine fasterLauncher_;
    engine::Coroutine miniLauncher_;
    engine::Coroutine commonLoopPlayer_;
    engine::Coroutine commonLoopOpp_;
    engine::Coroutine bossClock_;  // a routine of the player-side spawner
    std::vector<engine::Coroutine> ramps_;
    engine::Ref<Boss> bossPlayer_;
    engine::Ref<Boss> bossOpp_;
};

}  // namespace game

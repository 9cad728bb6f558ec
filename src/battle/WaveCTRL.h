#pragma once
// The wave director of a match. For now it holds the current wave number (1 during the first
// wave, raised by 1 at each new wave, 0 before the waves start), whether the wave time is over,
// the health and entry of the wave's common enemies, the sides' kill counts and their queues of
// common enemies (the exchange between the sides: every kill queues one enemy for the other side),
// and the start of a summoned demon's life.
#include <cstdint>
#include <deque>
#include <optional>

#include "battle/EnemyWave.h"
#include "data/Decimal.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class Enemy;

class WaveCTRL : public engine::Behaviour {
public:
    static inline WaveCTRL* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Unless the wave time is over, one enemy from the side's common pool ("Playercommon" or
    // "Oppcommon"), its per-life state reset, joins the side's queue.
    void AddEnemyToQueue(bool isPlayer);
    // One more kill on the side's route.
    void AddToCountKill(bool isPlayer);
    int32_t GetCountKill(bool isPlayer) const { return isPlayer ? countKillPlayer : countKillOpp; }
    // Starts a pooled enemy's life as a Demon on the side: health healthCommon x factorIncHealth,
    // mana the common entry's mana x factorIncMana, each truncated (health 0: the Demon record's).
    // False when the enemy table has no Demon record.
    bool CreateDemonEnemy(Enemy* enemy, bool isPlayer, Decimal factorIncHealth, Decimal factorIncMana);

    int32_t currentWave = 0;
    // The wave time is over (also before the first wave): no common enemy is queued.
    bool isEndTime = true;
    int32_t healthCommon = 0;
    // The current wave's common entry.
    std::optional<EnemyWave> enemyWaveDataCurrent;
    std::deque<engine::Ref<Enemy>> enemyCollectionPlayer;
    std::deque<engine::Ref<Enemy>> enemyCollectionOPP;
    int32_t countKillPlayer = 0;
    int32_t countKillOpp = 0;
};

}  // namespace game

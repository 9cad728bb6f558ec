#pragma once
// The enemy spawner of the player's route: takes enemies from per-kind pools ("Player" + kind),
// starts their lives and registers them with the player's registry. It also keeps, for both
// routes, the count of enemies with a row of icons, the boss kind of the wave (read by both
// sides), the boss clock, and clears a route at the end of a wave with ghosts flying off.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/EnemyType.h"
#include "data/Decimal.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace game {

class Boss;
class Enemy;
class EnemyCollectionHandler;
class GameCTRL;
class NodeEnemyData;
class ObjectPooler;
class OppCTRL;

class EnemyAttackCtrl : public engine::Behaviour {
public:
    static constexpr const char* KEYHITTEXT = "hitText";
    static constexpr const char* prefixNameEnemy = "Player";
    static constexpr int32_t kPoolSize = 25;

    // Fetches the enemy table, the pools and the opponent side.
    void Start() override;
    NodeEnemyData* GetEnemyData();
    // Makes the pool "Playercommon" and, once per scene, the ghost pool.
    void InitEnemy();
    // The pool of one kind, made unless it exists (the match fills the waves' kinds while it
    // loads); false, with an error line, when the enemy table has no template of the kind.
    bool EnsurePool(EnemyType type);

    // ---- Placing enemies on the player's route --------------------------------------------------
    // From pool "Player" + kind (made when missing) at the spawn point; health 0 means the record's.
    Enemy* CreateEnemy(EnemyType type, int32_t health, int32_t mana);
    Enemy* CreateEnemy(EnemyType type, int32_t health, int32_t mana, bool canCritDmg);
    // Launches an enemy already taken from a pool, counted on the player's counter.
    Enemy* CreateEnemy(Enemy* enemy, EnemyType type, int32_t health, int32_t mana);
    Enemy* CreateEnemy(Enemy* enemy, EnemyType type, int32_t mana);
    // A demon the opponent's Demonologist sends: its kill mana goes to the opponent; not counted.
    Enemy* CreateEnemy(EnemyType type, Decimal factorInHealth, Decimal factorIncMana);
    void SetBoss(EnemyType type) { selectedBoss = type; }
    // The player's boss of the wave, with its skills; not counted.
    Boss* CreateBoss(int32_t health, int32_t mana, int32_t addHealth);

    // ---- Clearing routes ------------------------------------------------------------------------
    // Ends every life on the route without a kill (ghosts unless `isKillGame`), empties the route's
    // registry and counter; answers the sum of their health.
    int32_t DestroyAllEnemy(bool isPlayer) { return DestroyAllEnemy(isPlayer, false); }
    int32_t DestroyAllEnemy(bool isPlayer, bool isKillGame);
    void DestroyAllEnemy();
    // Both routes cleared without ghosts; the boss warning shows again.
    void Refresh();

    // ---- Counters -------------------------------------------------------------------------------
    int32_t GetCountEnemy(bool isPlayer) const { return isPlayer ? countEnemyPlayer : countEnemyOpp; }
    void ChangeCountEnemy(bool isAdd, bool isPlayer);
    void ResEnemyCount(bool isPlayer);
    void AddEnemyToBoss(bool isPlayer) { ResEnemyCount(isPlayer); }
    // Recounts both routes from their live enemies.
    void ExceptionCalc();

    // ---- Boss clock -----------------------------------------------------------------------------
    // Shows the seconds to the boss, every second until it comes (the wave cycle runs it).
    engine::Routine SetTimeBoss(int32_t seconds);
    int32_t GetTimeForNextBoss() const;

    int32_t nextBossComing = 0;
    engine::Ref<engine::ui::Label> timeBoss;
    engine::Ref<game::OppCTRL> _OppCTRL;
    engine::Ref<game::GameCTRL> _GameCTRL;
    engine::Ref<engine::GameObject> pointSpown;
    int32_t timeStartGame = 0;
    std::vector<engine::Ref<engine::GameObject>> imgEnemyForPlayer;
    std::vector<engine::Ref<engine::GameObject>> imgEnemyForOPP;
    std::shared_ptr<game::NodeEnemyData> _enemyData;
    engine::Ref<game::ObjectPooler> objectPooler;
    EnemyType selectedBoss = EnemyType::BossDiv;
    int32_t countEnemyPlayer = 0;
    int32_t countEnemyOpp = 0;
    engine::Ref<engine::GameObject> targetOpp;
    engine::Ref<engine::GameObject> targetPlayer;
    bool hasGhost = false;

private:
    void Link();
    // A free enemy of the kind's pool on the player's route (the pool made when missing).
    Enemy* TakeFromPool(EnemyType type, engine::GameObject* at);
    EnemyCollectionHandler* Registry(bool isPlayer) const;
    static int32_t NowSeconds();
};

}  // namespace game

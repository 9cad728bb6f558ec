#pragma once
// One walking enemy on one side's route: its health and how it takes damage (normal and critical
// hits, damage raised by armour destruction, instant kills), the status effects units put on it
// (venom, plague poison, armour destruction, mana theft, delayed lightning hits; slows and stuns
// are Move's), its floating hit texts and its death: mana to a side, the kill counts, one common
// enemy queued for the other side and the death effects. A pooled object: Init starts each life.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/actors/EffectRecord.h"
#include "battle/actors/EffectType.h"
#include "battle/actors/EnemyDate.h"
#include "battle/actors/Move.h"
#include "data/Decimal.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace engine {
class Collider2D;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class Bullet;
class EffectLight;
class EnemyAttackCtrl;
class EnemyCollectionHandler;
class ObjectPooler;
class OppCTRL;
class TrapPoisonPlague;
class TxtHealthEnemy;
class WaveCTRL;

class Enemy : public Move {
public:
    // A callback with no argument or result: units that took this enemy as their target
    // (`BeforDead`), the scene-placed lightning (`DeadLesener`). `owner` names the subscriber so it
    // can withdraw.
    // A subscriber that only needs telling can give a plain function of itself instead (`notify`
    // on `target`, skipped once the target is gone): units take new targets every few frames, and
    // that form needs no heap for a wrapped link.
    struct Listener {
        const void* owner = nullptr;
        std::function<void()> call;
        engine::Ref<engine::Behaviour> target;
        void (*notify)(engine::Behaviour&) = nullptr;

        void operator()() const {
            if (call) {
                call();
            } else if (notify) {
                if (engine::Behaviour* b = target.get()) notify(*b);
            }
        }
    };

    static constexpr const char* KEYHITTEXT = "hitText";
    static constexpr const char* KEYCRITICALHITTEXT = "critHitText";
    static constexpr const char* KEYINSTANCEKILL = "InstanceKill";
    static constexpr const char* KEYINCMANA = "IncMana";
    static constexpr float kCritChance = 0.05f;
    static constexpr float kVenomTick = 0.45f;  // seconds between two venom hits
    static constexpr int32_t kHitTextPool = 25;    // copies of the hit texts' pool
    static constexpr int32_t kCritTextPool = 100;  // copies of the critical hit texts' pool
    static constexpr int32_t kBurstPool = 10;      // copies of a kill, failure or poison pool

    // A pooled enemy lives many lives: its lists start with room for a busy life (the units aiming
    // at it, the bullets on their way, its delayed hits), so its first lives do not grow them.
    Enemy();

    // ---- Life ---------------------------------------------------------------------------------
    using Move::Init;
    // Starts a life with a copy of the kind's record: health `numHealth` (0: the record's) plus
    // `addHealth`, kill mana `mana`. `isBoss` has no effect: the boss flag follows the class.
    void Init(const EnemyDate& record, bool isPlayer, bool isBoss, int32_t numHealth, int32_t mana, int32_t addHealth);
    void Init(const EnemyDate& record, bool isPlayer, int32_t numHealth, int32_t mana);
    void Init(const EnemyDate& record, bool isPlayer, bool isBoss, int32_t numHealth, int32_t mana);
    // With the record's own health and mana.
    void Init(const EnemyDate& record, bool isPlayer);
    // Resets the per-life state (the wave director also calls it when it queues a pooled enemy).
    void SetDefult();
    // Makes the pools this enemy's lives take from (hit texts, kill and failure bursts, the poison
    // cloud), as its first hits would; called on one copy of each enemy pool while the match loads.
    virtual void PreparePools();
    int32_t GetHealth() const { return _enemyDate._health; }
    // Adds to the current health without any display.
    void AddHealth(int32_t amount) { _enemyDate._health += amount; }
    // The position with z reduced by 1.
    engine::Vector3 GetPosition() const;
    void SetIncManaToOpposite(bool on) { isIncManaToOpposite = on; }
    void SetBullet(Bullet* bullet);
    void RemBullet(Bullet* bullet);
    EnemyType Type() const { return _enemyDate.Type(); }
    // The enemy behind a trigger area's other collider: an object tagged "Enemy" or "Boss" with
    // an Enemy on it; null for anything else.
    static Enemy* EnemyOf(engine::Collider2D& other);

    // ---- Damage -------------------------------------------------------------------------------
    // A normal hit, critical with a chance of 0.05.
    void Hit(int32_t damage);
    // Applies a hit; nothing at all when the enemy is dead.
    void Hit(int32_t damage, bool isCritDmg);
    // Kills outright whatever the kind; false when already dead.
    bool KillHit();
    // Kinds that units may kill outright: common and faster.
    bool isCanKillHit() const;

    // ---- Effect records (the scene-placed projectiles, explosions and traps) ---------------------
    // Applies the effect keys of a record: "armorDestruction" (factor, once per life; when already
    // broken the rest is ignored), "slow" (a cold slow of that intensity, frozen), "stun" (seconds)
    // and "venom" (tick damage, once per life). Nothing on a dead enemy.
    void Hit(const EffectRecordMap& record);
    // Keeps a copy of the record as metaData, then a normal hit of `damage`.
    void Hit(int32_t damage, const EffectRecordMap& record);

    // ---- Status effects (each does nothing on a dead enemy) ------------------------------------
    // Venom ticks of `venomDmg` every 0.45 s until death, once per life.
    void SetVenome(int32_t venomDmg);
    // Plague poison: at death the enemy leaves a poison cloud of `dmg` for `duration` seconds.
    void SetPotion(int32_t dmg, float duration);
    // Armour destruction once per life with factor `amount`.
    void SetArmorDestruction(Decimal amount);
    // Adds `amount` to the factor, up to `max`.
    void SetArmorDestruction(Decimal amount, Decimal max);
    // Mana theft once per life: `valueMana` to the enemy's own side every `plantedDuration` s.
    void TakedMana(int32_t valueMana, float plantedDuration);
    // A lightning hit of `dmg` after `delay` seconds, stunning (lightning stun) when `canStun`.
    void EffectLight(EffectType type, int32_t dmg, float delay) { EffectLight(type, dmg, delay, false); }
    void EffectLight(EffectType type, int32_t dmg, float delay, bool canStun);

    // ---- Death --------------------------------------------------------------------------------
    // Ends the life; `isKill`: killed or through the route end (mana, counts, queue, effects).
    void Dead(bool isKill);
    // At the end of the match an enemy on the losing side's route stops and plays its end effect.
    void EffectEndMatchDie();
    // Whether the enemy walks the losing side's route.
    bool CheckLose() const;
    // Ends plague poison (hiding its cloud) and venom.
    void ResetEffect();
    // Calls every ForBeforDead callback once and clears the list.
    void ResetUnitAttack();

    // ---- Fields -------------------------------------------------------------------------------
    EnemyDate _enemyDate;
    engine::Prefab txtHit;
    engine::Ref<game::TxtHealthEnemy> healthUi;
    std::vector<engine::Ref<Bullet>> bullets;
    int32_t tmpDmg = 0;
    // The record of the last hit through a record entry point (emptied with each life).
    EffectRecordMap metaData;
    bool isVenom = false;
    engine::Ref<engine::ParticleSystem> PS_Venom;
    engine::Ref<engine::ParticleSystem> PS_EndmatchDie;
    bool isPoison = false;
    engine::Prefab objIncPoison;
    engine::Ref<engine::GameObject> objBody;
    bool IsArmorDestruction = false;
    Decimal FactorArmorDestruction;
    engine::Ref<engine::GameObject> objVenom;
    engine::Ref<game::EffectLight> lightningEffect;
    std::vector<Listener> ForBeforDead;
    engine::Prefab faildController;
    engine::Ref<engine::GameObject> breakShield;
    int32_t tmpHealth = 0;
    std::vector<Listener> DeadCallback;
    engine::Prefab InstanceKill;
    bool CanCritDmg = true;
    engine::Ref<engine::GameObject> objTakeMana;
    engine::Ref<engine::GameObject> manaOnHead;
    engine::Ref<engine::ParticleSystem> particleGiveMana;
    std::string nameFaild;
    int32_t poisonDmg = 0;
    float poisonDuration = 0;
    engine::Ref<game::ObjectPooler> objectPooler;
    bool canShowHit = true;
    engine::Ref<game::EnemyAttackCtrl> enemyAttackCtrl;
    engine::Ref<game::WaveCTRL> waveCTRL;
    engine::Ref<game::OppCTRL> OppCTRL;
    bool isIncManaToOpposite = false;
    std::string keyPoison = "cluadPoson";
    engine::Ref<game::TrapPoisonPlague> TrapPoisonPlague;

private:
    void Link();
    // A text from the pool (made with `count` copies of txtHit when missing), 0.4 above the enemy.
    void ShowHitText(const char* pool, int32_t count, int32_t amount, bool crit);
    // Mana to a side, with the rising mana text when `showText`.
    void GiveMana(bool toPlayer, bool showText, int32_t amount);
    void EndVenom();
    void LeavePoison();
    void StopLifeRoutines();
    engine::GameObject* FromPool(const std::string& name, const engine::Prefab& prefab, int32_t count,
                                 engine::Vector3 at);
    // The pool `name` of `prefab`, made with `count` copies when missing; false when there is none.
    bool EnsurePool(const std::string& name, const engine::Prefab& prefab, int32_t count);
    EnemyCollectionHandler* Registry() const;
    engine::Routine Venom(int32_t venomDmg);
    engine::Routine StealMana(int32_t valueMana, float plantedDuration);
    engine::Routine DelayedLightning(EffectType type, int32_t dmg, float delay, bool canStun);

    std::vector<engine::Coroutine> lifeRoutines_;  // mana theft and delayed hits
    engine::Coroutine venomRoutine_;
};

}  // namespace game

#pragma once
// Base of every attacking unit kind. On top of the board unit it runs two cycles in game time for
// the unit's whole life on the board: the attack cycle (aim by the card's target rule, turn, play
// the attack clip; the bullet leaves on the clip's `Attack` event) and the activation cycle (play
// the activation clip; the kind's ability runs on its `Activation` event). It supplies the damage
// bullets carry, the instant-kill roll and pooled bullets.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/EffectUnit.h"
#include "battle/Unit.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace game {

class Bullet;
class Enemy;
class EnemyCollectionHandler;
class ObjectPooler;

class UnitAttack : public Unit {
public:
    // ---- Unit operations ----------------------------------------------------------------------
    // The board unit's initialisation, then both cycles.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    void Init(game::UnitName kind, Cell* cell, game::UnitCreator* creator, int32_t lvlMerge) override;
    // The board unit's statistics, then the attack-speed increase and the animator speed.
    void SetData() override;
    // Fetches the pool manager and the animator, then the board unit's links.
    void SetDefult() override;
    // Stops both cycles and lets go of the target, then the board unit's removal.
    void DestroyUnit() override;
    // Put to sleep: the clip being played is dropped (the animator restarts).
    void SetSleeped(bool on) override;
    using Unit::RotateToTarget;

    // ---- Cycles -------------------------------------------------------------------------------
    // (Re)starts the attack cycle when AtkInr is not 0; the first tick comes one interval later.
    void SetAttack();
    // (Re)starts the activation cycle when ActivationInr is not 0.
    void SetAction();

    // ---- Attack and ability slots ---------------------------------------------------------------
    // Seconds before the next attack tick: AtkInr.
    virtual float GetAtkInterval();
    // AtkInr / (1 + AtkSpeedInc); 0 when AtkInr is 0.
    virtual float GetAtkIntervalIncrese();
    // Both intervals divided by (1 + AtkSpeedInc) when the increase is not 0.
    virtual void ApplyAtkSpeedInc();
    // Releases one standard bullet at the current target (the attack clip's event).
    virtual void ShootBulletAtk();
    // A plain bullet of `prefab` at the current target with GetDamage, then the after-shot step.
    Bullet* ShootBullet(const engine::Prefab& prefab);
    // Damage the next bullet carries: Dmg.
    virtual int32_t GetDamage();
    // Dmg + DmgInc, truncated.
    virtual int32_t GetDamageIncrese();
    // A pooled bullet of kind T made from `prefab` (pool named after the template, 20 copies when
    // missing), active at the muzzle. Null (logged) without a pool manager or of another kind.
    template <class T>
    T* CreateBullet(const engine::Prefab& prefab) {
        engine::GameObject* o = TakeBullet(prefab);
        if (!o) return nullptr;
        if (T* b = o->GetComponent<T>()) return b;
        WrongBullet(*o);
        return nullptr;
    }
    // The templates of the shots the kind fires: the standard bullet, then a kind's own.
    virtual void ShotTemplates(std::vector<const engine::Prefab*>& out) const;
    // Makes the pools of the kind's shots (as its first shots would) and those their ends take
    // from; called on a template copy of each deck kind while the match loads.
    void PreparePools();
    // Turns the body toward the current target.
    virtual void RotateToTarget();
    // One attack tick: aim, turn, attack clip, shot sound (player's side).
    virtual void Attack();
    // One activation tick: aim, turn, activation clip.
    virtual void Action();
    // The ability's effect at the activation clip's event; by default a standard bullet.
    virtual void ActionWork();
    virtual void PlayAnimAttack();
    // The target of this tick by the card's rule.
    virtual Enemy* Aim();
    virtual Enemy* GetFirstTarget();
    virtual Enemy* GetRandomTarget();
    virtual Enemy* GetMaxHealth();
    // A uniformly drawn leg of the side's route (each leg equally likely), then a uniform point on it.
    virtual engine::Vector2 GetRandomPointInMap();
    // The instant-kill roll; never against an enemy kind the designer table counts as a boss.
    virtual bool CanKillHit();

    // ---- Helpers ------------------------------------------------------------------------------
    // Sets the animator's "speed": first card entry's interval over the effective one, at least 0.75.
    void ChangeAnimAttack();
    // Aims for an attack tick and listens for the target's death; false without a target.
    bool AimAttack();
    // Aims for a kind's own activation tick (no death listener).
    bool AimAction();
    Enemy* TakeTarget();
    // The target's before-death notification: the next release misses.
    void SetIsDeadTarget() { isDeadTarget = true; }
    // After a bullet's Init: a miss when the target died since aiming, else the instant-kill roll.
    void AffterShootBuuletAtk(Bullet* shot);
    void PlayFireSound();
    // Plays "Base Layer." + key from its start.
    void PlayAnim(const std::string& key);
    void PlayAnimActivation() { PlayAnim(keyActivation); }
    void SetAnimBool(const std::string& name, bool value);
    void SetAnimTrigger(const std::string& name);
    void SetAnimFloat(const std::string& name, float value);
    // The enemy registry of the unit's side (null before the match is wired).
    EnemyCollectionHandler* Registry() const;
    // Whether the designer table counts the enemy's kind as a boss (the enemy's own flag without
    // the table); false for none.
    bool IsBossKind(const Enemy* enemy) const;

    // ---- Fields -------------------------------------------------------------------------------
    engine::Coroutine attackCoro;
    engine::Coroutine actionCoro;
    engine::Prefab bullet;  // the kind's standard bullet
    engine::Ref<engine::GameObject> Gun;   // muzzle
    engine::Ref<engine::GameObject> Gun2;  // second muzzle (look only)
    bool isChangeGun = false;
    std::string stateName_;  // the full name of the state PlayAnim plays, kept between attacks
    std::string keyAttack = "attack";
    std::string keyAttackSecond = "attackSecond";
    std::string keyAttackIsActive = "attackIsActive";
    std::string keyActivation = "activation";
    engine::Ref<Enemy> currentTarget;
    float SpeedAnimAttack = 1;
    bool isDeadTarget = false;
    bool canRunAttack = true;
    bool canRunAction = true;
    EffectUnit effectUnit = EffectUnit::None;
    std::vector<engine::Vector3> lsRnd;  // scratch list of the route points
    engine::Ref<game::ObjectPooler> objectPooler;

private:
    engine::Routine AttackCycle();
    engine::Routine ActionCycle();
    engine::GameObject* TakeBullet(const engine::Prefab& prefab);
    void WrongBullet(engine::GameObject& o);
    // Withdraws the death listener from the enemy it was put on.
    void Unlisten();

    engine::Ref<Enemy> listened_;  // the enemy whose death this unit listens for
    uint32_t listenedLife_ = 0;    // and the life it listens in
};

}  // namespace game

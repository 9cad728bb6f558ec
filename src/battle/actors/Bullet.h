#pragma once
// Base of every projectile units fire: a pooled object initialised with its side, its target and
// its damage, that flies to the target at a fixed speed in the fixed step and hits on arrival
// (or kills outright when its instant-kill flag is set). A bullet whose target dies first fails:
// a miss burst and no damage. It goes back to its pool by deactivating itself.
#include <cstdint>
#include <stdexcept>

#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace game {

class AUDGanerate;
class Enemy;
class EnemyCollectionHandler;
class ObjectPooler;

// A bullet asked where it flies without anything to fly to.
class BulletLostTarget : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Bullet : public engine::Behaviour {
public:
    // One flight step; an error in it (the target is gone) deactivates the bullet without a hit.
    void FixedUpdate() override;

    // ---- Flight -------------------------------------------------------------------------------
    // Toward GetPositionTarget by at most Speed x the fixed step, landing exactly on it; z is 0.
    virtual void Move();
    // Activates the bullet for `target` of side `isPlayer` with damage `dmg`, then SetDefult.
    virtual void Init(bool isPlayer, Enemy* target, int32_t dmg);
    // Clears the instant-kill flag, registers with the target and turns toward the destination.
    virtual void SetDefult();
    // True once the bullet stands exactly on its destination.
    virtual bool CheckCollision();
    // The destination: the target's position (BulletLostTarget without a target).
    virtual engine::Vector2 GetPositionTarget();
    // Called on arrival; calls CollisionToTarget.
    virtual void OnArrive() { CollisionToTarget(); }
    // Plain arrival: unregisters, hits and deactivates.
    virtual void CollisionToTarget();
    // The instant kill when flagged, else a hit of Damage when above 0.
    virtual void HitTarget(Enemy* target);
    // Clears the flag and kills the target outright.
    virtual void KillHit(Enemy* target);

    // Turns about the forward axis toward the destination (nothing without one).
    void RotateToTarget();
    // The failure burst from its pool (named after the template, 25 copies when missing) at the
    // bullet's position; then the bullet deactivates.
    void Faild();
    void SetKillHit(bool on) { canKillHit = on; }
    // Makes the pools the bullet's ends take from (its failure burst, a kind's blast), as its first
    // flight would; called on one copy of each bullet pool while the match loads.
    virtual void PreparePools();

    int32_t Damage = 0;
    bool IsPlayer = false;
    float Speed = 16;
    engine::Ref<Enemy> Target;
    engine::Prefab FaildController;
    game::UnitName MyUnitName = game::UnitName::None;  // the kind that fired it (look only)
    engine::Ref<game::AUDGanerate> AUDGanerate;
    bool canKillHit = false;
    engine::Ref<game::ObjectPooler> objectPooler;

protected:
    // Leaves the target's list of incoming bullets and goes back to the pool. Every way a bullet
    // ends passes here, so an enemy never keeps a bullet that has since been fired at another.
    void Deactivate();
    // The scene's pool manager (fetched on first use).
    ObjectPooler* Pooler();
    // A copy from the pool named after `prefab` (made with `count` copies when missing), placed at
    // `at`; null without a pool manager or a template.
    engine::GameObject* FromPool(const engine::Prefab& prefab, int32_t count, engine::Vector3 at);
    // The pool named after `prefab`, made with `count` copies when missing; false without a pool
    // manager or a template.
    bool EnsurePool(const engine::Prefab& prefab, int32_t count);
    // The enemy registry of a side (the match controller's or the opponent's; null when unwired).
    static EnemyCollectionHandler* Registry(bool isPlayer);
};

}  // namespace game

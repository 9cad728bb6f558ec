/*
 * Flies a pooled bullet to its enemy and applies the hit. Init stores the target, registers the
 * bullet with it and turns towards it; each physics step then moves the bullet and tests for
 * arrival. A lost target is signalled by an exception, which ends the flight. Whether by hit,
 * failure or loss, the end goes through Deactivate, which unregisters the bullet and switches its
 * object off. The pool helpers create missing pools on demand.
 */
#include "battle/actors/Bullet.h"

#include <cmath>
#include <exception>

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/ObjectPooler.h"
#include "battle/OppCTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/FaildController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

namespace {
constexpr int32_t kFaildPoolSize = 25;
constexpr float kDegrees = 57.29578f;
}  // namespace

// ---- Flight --------------------------------------------------------------------------------------

void Bullet::FixedUpdate() {
    // GetPositionTarget throws once the enemy is gone; catching it here retires the bullet instead
    // of leaving it hanging in the air.
    try {
        Move();
        if (CheckCollision()) OnArrive();
    } catch (const std::exception&) {
        Deactivate();
    }
}

void Bullet::Move() {
    const engine::Vector2 t = GetPositionTarget();
    const engine::Vector3 p = transform().position();
    const engine::Vector3 to{t.x, t.y, 0};
    // The target's position is read anew each step, so the bullet follows a moving enemy. At Speed
    // 10 and a step of 0.02 s it covers 0.2 units.
    engine::Vector3 next = engine::Vector3::MoveTowards({p.x, p.y, 0}, to, Speed * engine::Time::fixedDeltaTime());
    next.z = 0;
    transform().SetPosition(next);
}

bool Bullet::CheckCollision() {
    const engine::Vector2 t = GetPositionTarget();
    // Exact zero works because MoveTowards lands on the target itself once the rest is shorter
    // than a step: with 0.15 left and a step of 0.2, the distance becomes 0.
    return engine::Vector2::Distance(transform().position(), t) == 0;
}

engine::Vector2 Bullet::GetPositionTarget() {
    Enemy* target = Target.get();
    if (!target) throw BulletLostTarget("bullet without a target");
    return target->transform().position();
}

void Bullet::Init(bool isPlayer, Enemy* target, int32_t dmg) {
    if (!AUDGanerate) AUDGanerate = game::AUDGanerate::ins;
    if (gameObject()) gameObject()->SetActive(true);
    IsPlayer = isPlayer;
    Target = target;
    Damage = dmg;
    // Comes last, because it needs the new Target both to register and to turn.
    SetDefult();
}

void Bullet::SetDefult() {
    // Reset at each launch, so a pooled bullet doesn't carry over a kill hit from an earlier shot.
    canKillHit = false;
    if (Enemy* target = Target.get()) target->SetBullet(this);
    RotateToTarget();
}

void Bullet::RotateToTarget() {
    try {
        const engine::Vector2 t = GetPositionTarget();
        const engine::Vector3 p = transform().position();
        // A target straight above gives atan2(1, 0) = 1.5708, times 57.29578 = 90 degrees. Only
        // the z angle is replaced.
        const float degrees = std::atan2(t.y - p.y, t.x - p.x) * kDegrees;
        engine::Vector3 e = transform().eulerAngles();
        transform().SetEulerAngles({e.x, e.y, degrees});
    } catch (const std::exception&) {
        // Nothing to turn to yet: the first flight step deactivates such a bullet.
    }
}

// ---- Arrival -------------------------------------------------------------------------------------

void Bullet::CollisionToTarget() {
    Enemy* target = Target.get();
    // Unregistered before the hit, so that an enemy dying from it no longer has this bullet on its
    // list.
    if (target) target->RemBullet(this);
    HitTarget(target);
    Deactivate();
}

void Bullet::HitTarget(Enemy* target) {
    // A kill hit replaces the normal damage and is used up by KillHit. Otherwise, zero or negative
    // damage leaves the enemy untouched.
    if (canKillHit) {
        KillHit(target);
    } else if (target && Damage > 0) {
        target->Hit(Damage);
    }
}

void Bullet::KillHit(Enemy* target) {
    canKillHit = false;
    if (target) target->KillHit();
}

// ---- Ends ----------------------------------------------------------------------------------------

void Bullet::Faild() {
    // The burst is optional: without a pooler or a valid prefab, the bullet just disappears.
    if (engine::GameObject* burst = FromPool(FaildController, kFaildPoolSize, transform().position()))
        if (auto* f = burst->GetComponent<game::FaildController>()) f->Init();
    Deactivate();
}

void Bullet::Deactivate() {
    if (Enemy* target = Target.get()) target->RemBullet(this);
    if (gameObject()) gameObject()->SetActive(false);
}

ObjectPooler* Bullet::Pooler() {
    if (!objectPooler) objectPooler = ObjectPooler::ins;
    return objectPooler.get();
}

// Pools are keyed by prefab name, so bullets with the same prefab share one, and count matters
// only to the caller that creates it. False means that nothing can be spawned.
bool Bullet::EnsurePool(const engine::Prefab& prefab, int32_t count) {
    ObjectPooler* pooler = Pooler();
    if (!pooler || !prefab.valid()) return false;
    if (!pooler->IsHasKey(prefab.name())) ObjectPooler::CreateObjectPool(prefab.name(), prefab, count);
    return true;
}

engine::GameObject* Bullet::FromPool(const engine::Prefab& prefab, int32_t count, engine::Vector3 at) {
    if (!EnsurePool(prefab, count)) return nullptr;
    return Pooler()->SpawnFromPool(prefab.name(), at);
}

// Creates the burst pool ahead of time, so the first failed bullet doesn't have to.
void Bullet::PreparePools() { EnsurePool(FaildController, kFaildPoolSize); }

// Gives the enemy registry of the chosen side, or null while that side's controller doesn't exist.
EnemyCollectionHandler* Bullet::Registry(bool isPlayer) {
    if (isPlayer) return GameCTRL::ins ? GameCTRL::ins->EnemyCollectionHandler.get() : nullptr;
    return OppCTRL::ins ? OppCTRL::ins->EnemyCollectionHandler.get() : nullptr;
}

}  // namespace game

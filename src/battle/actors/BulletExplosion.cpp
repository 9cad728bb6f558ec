/*
 * Sets off a pooled blast where the target stands at arrival, then leaves the direct hit and the
 * return to the pool to the base bullet.
 */
#include "battle/actors/BulletExplosion.h"

#include "battle/actors/Enemy.h"
#include "battle/actors/Explosion.h"
#include "engine/GameObject.h"

namespace game {

void BulletExplosion::Init(bool isPlayer, Enemy* target, int32_t dmg, int32_t areaDmg) {
    Init(isPlayer, target, dmg);
    AreaDamage = areaDmg;
}

void BulletExplosion::PreparePools() {
    Bullet::PreparePools();
    EnsurePool(Explosion, kExplosionPoolSize);
}

Enemy* BulletExplosion::GetEnemyTarget() { return Target.get(); }

void BulletExplosion::Explode(engine::Vector3 at, Enemy* excluded, int32_t dmg) {
    engine::GameObject* o = FromPool(Explosion, kExplosionPoolSize, at);
    if (!o) return;
    // A copy whose template lacks the blast component stays placed but is never initialised.
    if (auto* blast = o->GetComponent<game::Explosion>()) blast->Init(IsPlayer, excluded, dmg);
}

void BulletExplosion::CollisionToTarget() {
    // Without a target there is no blast, yet the plain arrival below still runs and retires the
    // bullet.
    if (Enemy* target = Target.get()) Explode(target->transform().position(), GetEnemyTarget(), AreaDamage);
    Bullet::CollisionToTarget();
}

}  // namespace game

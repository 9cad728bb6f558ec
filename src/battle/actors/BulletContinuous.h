#pragma once
// A chain bullet: on arrival, besides its own hit, it strikes the enemies furthest along its
// side's route with delayed lightning hits, 0.05 s apart after its first delay.
#include <cstdint>
#include <vector>

#include "battle/actors/Bullet.h"
#include "battle/actors/EffectType.h"

namespace game {

class BulletContinuous : public Bullet {
public:
    // A pooled bullet: its chain list starts with room for a long chain.
    BulletContinuous() { chain_.reserve(kChainRoom); }
    using Bullet::Init;
    // The plain initialisation, with `lightningDamage` for each of up to `countTarget` enemies.
    virtual void Init(bool isPlayer, Enemy* target, int32_t dmg, int32_t lightningDamage, int32_t countTarget,
                      EffectType effectType);
    // Up to countTarget enemies of the bullet's side, furthest along first; empty for none. The
    // list is the bullet's own, refilled on every call.
    virtual const std::vector<Enemy*>& GetCountTargetCollection();
    // A delayed lightning hit on each living enemy of the chain: 0.05 x (i + 1) + timeDelay.
    virtual void HitToEnemyContinuous();
    virtual void Action(Enemy* enemy, int index, float delay);
    // Lightning damage of chain position `index`.
    virtual int32_t GetDamage(int index);
    // The chain, then the plain arrival.
    void CollisionToTarget() override;

    int32_t countTarget = 0;
    int32_t lightningDamage = 0;
    EffectType effectType = EffectType::Tesla;
    float timeDelay = 0.03f;

private:
    static constexpr size_t kChainRoom = 16;
    std::vector<Enemy*> chain_;
};

}  // namespace game

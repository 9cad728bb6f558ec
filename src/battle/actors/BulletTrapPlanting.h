#pragma once
// A bullet that flies to a point of a route instead of an enemy and plants a trap there: a pooled
// trap of its template (pool named after the template, 20 copies), on for `duration` seconds.
#include <cstdint>

#include "battle/actors/Bullet.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"

namespace game {

class Trap;

class BulletTrapPlanting : public Bullet {
public:
    using Bullet::Init;
    // Side, point and trap duration; clears the kill flag and turns toward the point.
    virtual void Init(bool isPlayer, engine::Vector2 planting, float duration);
    // A pooled trap of kind T from `prefab` at the bullet's position (null when unavailable).
    template <class T>
    T* CreateTrap(const engine::Prefab& prefab) {
        engine::GameObject* o = FromPool(prefab, kTrapPoolSize, transform().position());
        return o ? o->GetComponent<T>() : nullptr;
    }
    engine::Vector2 GetPositionTarget() override { return planting; }
    // The trap of `trap` for `duration`, then the bullet deactivates.
    void CollisionToTarget() override;

    engine::Vector2 planting;
    engine::Prefab trap;
    float duration = 0;

protected:
    static constexpr int32_t kTrapPoolSize = 20;
};

}  // namespace game

#pragma once
// Base of every projectile units fire at an enemy. For now it carries what an enemy's death needs
// of it: a bullet still flying at an enemy that dies fails (its failure burst, no damage).
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace game {

class Enemy;
class ObjectPooler;

class Bullet : public engine::Behaviour {
public:
    // The failure burst from its pool (named after the template, 25 copies when missing) at the
    // bullet's position; then the bullet deactivates.
    void Faild();

    int32_t Damage = 0;
    bool IsPlayer = false;
    float Speed = 16;
    engine::Ref<Enemy> Target;
    engine::Prefab FaildController;
    bool canKillHit = false;
    engine::Ref<game::ObjectPooler> objectPooler;
};

}  // namespace game

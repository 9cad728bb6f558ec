#pragma once
// The scene-placed poison cloud: every 0.5 s it hits each live enemy within 0.5 of its centre;
// its particles stop 1 s before its end and it hides when its duration is over.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Enemy;

class Poison : public engine::Behaviour {
public:
    static constexpr float distance = 0.5f;
    static constexpr float delayEndPS = 1.0f;
    static constexpr float kTick = 0.5f;

    void setPoison(int32_t damage, float duration);
    engine::Routine setPoint();
    engine::Routine EndPoison();
    // The live enemies of the scene within reach, into myLsEnemy.
    void AddEnemyToList();

    std::vector<engine::Ref<Enemy>> lsEnemy;
    std::vector<engine::Ref<Enemy>> myLsEnemy;
    engine::Ref<engine::ParticleSystem> particleSystem;
    int32_t dmg = 0;
    float duration = 0;
    bool isAttack = false;
};

}  // namespace game

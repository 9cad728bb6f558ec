#pragma once
// A trap's timer for one enemy in its area: when the next action on it is due (-1: new, due at
// once; 0: never again), in real time, and the life of the enemy it was made for.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Time.h"

namespace game {

class Enemy;

class NodeTimeEnemy {
public:
    NodeTimeEnemy() = default;
    NodeTimeEnemy(float lastTime, Enemy* target);

    void SetTime(float delay) { LastTime = Now() + delay; }
    void SetTime(float delay, bool hasRealTime) { LastTime = hasRealTime ? delay : Now() + delay; }
    bool CanSetAction() const { return LastTime != 0; }
    bool IsEndDelay() const { return LastTime <= Now(); }
    static float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

    float LastTime = -1;
    engine::Ref<Enemy> Target;
    uint32_t life = 0;  // the enemy's life this timer belongs to
};

}  // namespace game

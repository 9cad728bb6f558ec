#pragma once
// The ghost of an enemy removed at the end of a wave: it turns toward its side's target, swells,
// flies there and hides.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

class EffectEnemyGhost : public engine::Behaviour {
public:
    // Its copy has already been placed at the enemy by the pool.
    void Init(engine::Vector3 targetPos);
    void RotateToTarget();
    void MoveToTarget();
    void DeActive();

    engine::Vector3 targetPos;
};

}  // namespace game

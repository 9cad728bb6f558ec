#pragma once
// The ghost of an enemy removed at the end of a wave: turns toward its side's ghost target, swells
// a little and flies there in game time, then hides back into its pool.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

class EffectEnemyGhost : public engine::Behaviour {
public:
    static constexpr float kSwellScale = 1.1f;
    static constexpr float kSwellSeconds = 0.5f;
    static constexpr float kFlySeconds = 1.0f;

    // Called on a copy the pool has placed at the enemy: shows it and sends it to `targetPos`.
    void Init(engine::Vector3 targetPos);
    // Points the ghost's x axis at the target (a rotation about z).
    void RotateToTarget();
    // Swell to 1.1 and back in 0.5 s each, then fly to the target in 1 s and hide.
    void MoveToTarget();
    void DeActive();

    engine::Vector3 targetPos;
};

}  // namespace game

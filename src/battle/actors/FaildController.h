#pragma once
// The burst shown where a bullet missed (its target died first) or where an enemy died: plays its
// particles and hides itself after a second of game time, back into its pool.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class FaildController : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 1.0f;

    // Shows the burst; without a particle system it still shows and hides on time.
    void Init();

    // Looked up on the same object on first use.
    engine::Ref<engine::ParticleSystem> particleSystem;

private:
    engine::Routine HideLater();
};

}  // namespace game

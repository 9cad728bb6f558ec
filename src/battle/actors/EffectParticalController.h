#pragma once
// A cell or board effect made of a particle system: plays it, and hides itself when the
// particles have stopped.
#include "battle/actors/EffectGamePlay.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EffectParticalController : public EffectGamePlay {
public:
    // Plays the particle system unless it is playing already.
    void Init();

    engine::Ref<engine::ParticleSystem> particleSystem;
};

}  // namespace game

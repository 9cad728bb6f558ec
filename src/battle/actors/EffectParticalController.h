#pragma once
// A cell or board effect made of a particle system: plays it, and hides itself when the
// particles have stopped (a looping system stays until its cell switches it off).
#include "battle/actors/EffectGamePlay.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EffectParticalController : public EffectGamePlay {
public:
    // Listens for the end of the particles.
    void Awake() override;
    // Shows the effect and plays the particle system unless it is playing already.
    void Init();

    // The particle system on the same object when the scene leaves it empty.
    engine::Ref<engine::ParticleSystem> particleSystem;

private:
    engine::ParticleSystem* Particles();
    engine::Ref<engine::ParticleSystem> listened_;  // the system whose stop hides this effect
};

}  // namespace game

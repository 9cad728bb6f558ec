/*
 * Plays a particle effect and ties its hiding to the system's stopped callback. Both Awake and
 * Init go through Particles(), which finds the system and hooks it, so either may run first.
 */
#include "battle/actors/EffectParticalController.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace game {

engine::ParticleSystem* EffectParticalController::Particles() {
    if (!particleSystem && gameObject()) particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* ps = particleSystem.get();
    // listened_ lets the callback be set once per system; assigning another particleSystem hooks
    // that one on the next call.
    if (ps && listened_.get() != ps) {
        engine::Ref<EffectParticalController> self(this);
        ps->SetStoppedCallback([self] {
            if (EffectParticalController* e = self.get()) e->DeActive();
        });
        listened_ = ps;
    }
    return ps;
}

void EffectParticalController::Awake() { Particles(); }

void EffectParticalController::Init() {
    // Started alone (the board's end-of-match effects), it shows itself again once it has hidden.
    if (gameObject() && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    engine::ParticleSystem* ps = Particles();
    if (ps && !ps->isPlaying()) ps->Play();
}

}  // namespace game

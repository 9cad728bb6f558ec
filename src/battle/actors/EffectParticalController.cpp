#include "battle/actors/EffectParticalController.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace game {

engine::ParticleSystem* EffectParticalController::Particles() {
    if (!particleSystem && gameObject()) particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* ps = particleSystem.get();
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
    engine::ParticleSystem* ps = Particles();
    if (ps && !ps->isPlaying()) ps->Play();
}

}  // namespace game

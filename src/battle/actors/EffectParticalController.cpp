#include "battle/actors/EffectParticalController.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace game {

void EffectParticalController::Init() {
    if (!particleSystem && gameObject()) particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* ps = particleSystem.get();
    if (!ps || ps->isPlaying()) return;
    engine::Ref<EffectParticalController> self(this);
    ps->SetStoppedCallback([self] {
        if (EffectParticalController* e = self.get()) e->DeActive();
    });
    ps->Play();
}

}  // namespace game

/*
 * Adds a particle burst to the explosion and hides the object through DeActive once the particle
 * system reports that it has stopped.
 */
#include "battle/actors/ParticleControllerExplosion.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace game {

void ParticleControllerExplosion::Awake() {
    if (!particleSystem) particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    // The callback goes through a checked Ref instead of a bare this pointer.
    if (engine::ParticleSystem* p = particleSystem.get())
        p->SetStoppedCallback([self = engine::Ref<ParticleControllerExplosion>(this)] {
            if (ParticleControllerExplosion* e = self.get()) e->DeActive();
        });
}

void ParticleControllerExplosion::Start() {
    if (engine::ParticleSystem* p = particleSystem.get())
        if (!p->isPlaying()) p->Play();
}

}  // namespace game

#include "engine/ParticleSimulation.h"

#include <algorithm>

#include "engine/ParticleSystem.h"
#include "engine/Time.h"

namespace engine {

void ParticleSimulation::Add(ParticleSystem* p) { systems_.Add(p); }

void ParticleSimulation::Remove(const ParticleSystem* p) { systems_.Remove(p); }

void ParticleSimulation::OnUpdate() {
    // By index over the systems listed now: stop callbacks may list and unlist systems, which
    // leaves holes while the list is held and adds behind the walk.
    systems_.Hold();
    const size_t n = systems_.entries().size();
    for (size_t i = 0; i < n && i < systems_.entries().size(); ++i) {
        ParticleSystem* p = systems_.entries()[i].ref.get();
        if (!p || !p->isActiveAndEnabled()) continue;
        p->Simulate(p->config().useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    systems_.Release();
}

}  // namespace engine

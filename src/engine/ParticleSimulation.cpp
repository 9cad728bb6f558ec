#include "engine/ParticleSimulation.h"

#include <algorithm>

#include "engine/ParticleSystem.h"
#include "engine/Time.h"

namespace engine {

void ParticleSimulation::Add(ParticleSystem* p) { systems_.Add(p); }

void ParticleSimulation::Remove(const ParticleSystem* p) { systems_.Remove(p); }

void ParticleSimulation::OnUpdate() {
    walk_.clear();  // stop callbacks may change the list
    for (const auto& e : systems_.entries())
        if (e.ref) walk_.push_back(e.ref);
    for (const auto& r : walk_) {
        ParticleSystem* p = r.get();
        if (!p || !p->isActiveAndEnabled()) continue;
        p->Simulate(p->config().useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    walk_.clear();
}

}  // namespace engine

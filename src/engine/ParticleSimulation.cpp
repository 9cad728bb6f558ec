#include "engine/ParticleSimulation.h"

#include <algorithm>

#include "engine/ParticleSystem.h"
#include "engine/Time.h"

namespace engine {

void ParticleSimulation::Add(ParticleSystem* p) {
    if (!p) return;
    for (const auto& r : systems_)
        if (r.get() == p) return;
    systems_.emplace_back(p);
}

void ParticleSimulation::Remove(const ParticleSystem* p) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(),
                                  [p](const Ref<ParticleSystem>& r) { return !r || r.get() == p; }),
                   systems_.end());
}

void ParticleSimulation::OnUpdate() {
    walk_.assign(systems_.begin(), systems_.end());  // stop callbacks may change the list
    for (const auto& r : walk_) {
        ParticleSystem* p = r.get();
        if (!p || !p->isActiveAndEnabled()) continue;
        p->Simulate(p->config().useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    walk_.clear();
}

}  // namespace engine

#pragma once
// Steps the scene's particle systems once per frame, after the components' updates.
#include <vector>

#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneSystem.h"
#include "engine/SlotList.h"

namespace engine {

class ParticleSimulation : public SceneSystem {
public:
    void Add(ParticleSystem* p);
    void Remove(const ParticleSystem* p);
    void OnUpdate() override;
    void OnSceneCleared() override { systems_.Clear(); }

private:
    SlotList<ParticleSystem, &ParticleSystem::simSlot_> systems_;
};

}  // namespace engine

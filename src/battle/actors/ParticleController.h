#pragma once
// The cell-effect registry of the scene: answers the object template for each cell-effect kind
// from the effect table.
#include "battle/actors/NodeParticleObject.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class ParticleController : public engine::Behaviour {
public:
    static inline ParticleController* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    const engine::Prefab* GetEffect(EffectOnCell kind) const { return particle.GetEffect(kind); }

    NodeParticleObject particle;
};

}  // namespace game

#pragma once
// A stand-alone planting burst: plays its particles for `duration` seconds of game time, then
// hides. (The spawner's planting look is the cell effect of the same name.)
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PlantingUnit : public engine::Behaviour {
public:
    void Init();

    float duration = 0.2f;
    // Looked up on the same object on first use.
    engine::Ref<engine::ParticleSystem> particleSystem;

private:
    engine::Routine Refresh();
};

}  // namespace game

#pragma once
// The miss and death burst: shows, plays its particles (when it has any) and hides after 1 s.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class FaildController : public engine::Behaviour {
public:
    void Init();

    engine::Ref<engine::ParticleSystem> particleSystem;

private:
    engine::Routine HideLater();
};

}  // namespace game

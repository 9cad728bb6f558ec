#pragma once
// The poison cloud a plague-poisoned enemy leaves where it dies: a venom pool whose particles stop
// emitting in its last second, while it still damages.
#include <cstdint>

#include "battle/actors/VenomTrap.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TrapPoisonPlague : public VenomTrap {
public:
    using VenomTrap::Init;
    // The venom pool's initialisation, then the cloud's particles start.
    void Init(bool isPlayer, float trapDuration, int32_t trapDamage) override;
    // From 1 s before the end.
    bool CheckEndDuration() const override;
    // At the real end the cloud resets and hides; before, its particles stop emitting.
    void DeActive() override;

    engine::Ref<engine::ParticleSystem> particleSystem;
};

}  // namespace game

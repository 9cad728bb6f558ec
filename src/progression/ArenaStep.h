#pragma once
// One arena block of the trophy road: the arena it shows, with its reward steps and unlocks.
#include <cstdint>

#include "engine/Behaviour.h"
#include "progression/ArenaStepData.h"

namespace game {

class ArenaStep : public engine::Behaviour {
public:
    // Binds the block to the arena.
    void Init(const ArenaStepData& _arenaData) { arenaData = _arenaData; }
    // The arena's number of reward steps.
    int32_t GetCountStep() const { return static_cast<int32_t>(arenaData.Step.size()); }

    ArenaStepData arenaData;
};

}  // namespace game

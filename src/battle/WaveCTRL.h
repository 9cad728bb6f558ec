#pragma once
// The wave director of a match. For now it holds the current wave number: 1 during the first
// wave, raised by 1 at each new wave, 0 before the waves start.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class WaveCTRL : public engine::Behaviour {
public:
    static inline WaveCTRL* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    int32_t currentWave = 0;
};

}  // namespace game

#pragma once
// The audio manager of the game. For now it plays the two board sounds: a unit landing on its
// cell and a merge.
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

class AUDGanerate : public engine::Behaviour {
public:
    static inline AUDGanerate* ins = nullptr;

    // Sets the singleton and makes the battle effect player when the scene gives none.
    void Awake() override;
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // The clip "MergeUnit" once on the battle effect player.
    void SoundMergeUnit();
    // The clip "DragUnit" once on the battle effect player.
    void SoundSpawnUnit();

    engine::Ref<engine::AudioSource> audPlayerGamePlayEffect;
};

}  // namespace game

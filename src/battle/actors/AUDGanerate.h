#pragma once
// The audio manager of the game. For now it plays the two board sounds (a unit landing on its
// cell and a merge) and the interface click.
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

    // Sets the singleton and makes the battle and menu effect players when the scene gives none.
    void Awake() override;
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // The clip "MergeUnit" once on the battle effect player.
    void SoundMergeUnit();
    // The clip "DragUnit" once on the battle effect player.
    void SoundSpawnUnit();
    // The interface click: stops the menu effect player when it is playing and plays the clip
    // "buttonClick" once on it.
    void ButtonClick();

    engine::Ref<engine::AudioSource> audPlayerGamePlayEffect;
    engine::Ref<engine::AudioSource> audPlayerMenuEffect;
};

}  // namespace game

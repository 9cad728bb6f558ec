#pragma once
// The audio manager of the game. For now it plays the board sounds (a unit landing on its cell, a
// merge) and the enemy sounds (a kill, an enemy through the route end).
#include "engine/Behaviour.h"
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
    void OnDestroy() override {
        if (ins == this) ins = nullptr;
    }

    // The clip "MergeUnit" once on the battle effect player.
    void SoundMergeUnit();
    // The clip "DragUnit" once on the battle effect player.
    void SoundSpawnUnit();
    // The clip "KillEnemy" once, only while nothing plays on its player.
    void SoundKilledEnemy();
    // The clip "FailEndEnemy" once, over the battle music.
    void PlayFailEnemy();

    engine::Ref<engine::AudioSource> audPlayerGamePlayEffect;
    engine::Ref<engine::AudioSource> audGamePlay;
    engine::Ref<engine::AudioSource> audPlayerGamePlayL1;
};

}  // namespace game

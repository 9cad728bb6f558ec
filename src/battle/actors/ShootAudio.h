#pragma once
// One pooled shot-sound player: plays a clip on its own object and hides itself (back to idle)
// once the sound has ended. Stays idle when sound effects are muted.
#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

class ShootAudioSystem;

class ShootAudio : public engine::Behaviour {
public:
    // Plays `clip` unless sound effects are muted (then the player stays inactive).
    void Init(engine::AudioClipPtr clip);
    // After the frame's updates: an ended sound sends the player back to idle.
    void LateUpdate() override;

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<game::ShootAudioSystem> ShootAudioSystem;
    engine::AudioClipPtr clip;
};

}  // namespace game

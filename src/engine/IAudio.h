#pragma once
// The audio device: plays clips on voices that run together (music layers, one-shots and shot
// sounds alike), each with its own volume. The SDL2_mixer face plays them through mixer
// channels; the silent face records what would have played. Main thread only.
#include <cstdint>

#include "engine/AudioClip.h"

namespace engine {

class IAudio {
public:
    using Voice = uint64_t;  // 0 is no voice

    virtual ~IAudio() = default;
    // Starts the clip at `volume` (0..1), looping when asked; 0 when it cannot play.
    virtual Voice Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    // Unknown or finished voices are ignored.
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine

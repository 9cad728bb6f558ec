#pragma once
// The audio device of headless runs and tests: plays nothing, but keeps a log of every clip
// started and stopped, and tells a voice as playing until its clip's length has passed in the
// engine's real time (a looping voice until it is stopped).
#include <string>
#include <string_view>
#include <vector>

#include "engine/IAudio.h"

namespace engine {

class SilentAudio : public IAudio {
public:
    struct Entry {
        enum class Kind { Play, Stop };
        Kind kind = Kind::Play;
        std::string clip;
        float volume = 1;
        bool loop = false;
        Voice voice = 0;
        double time = 0;  // real time since start-up
    };

    Voice Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void StopAll() override;

    const std::vector<Entry>& entries() const { return log_; }
    // How many times the clip was started.
    int PlayCount(std::string_view clip) const;
    // The names of the clips started, in order.
    std::vector<std::string> PlayedClips() const;
    // The voice's current volume (-1 when it is not playing).
    float VolumeOf(Voice voice) const;
    int playingCount() const;
    void ClearLog() { log_.clear(); }

private:
    struct Active {
        Voice voice;
        AudioClipPtr clip;
        double start;
        float volume;
        bool loop;
    };
    const Active* FindPlaying(Voice voice) const;

    std::vector<Entry> log_;
    std::vector<Active> active_;
    Voice next_ = 1;
};

}  // namespace engine

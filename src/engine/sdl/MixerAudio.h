#pragma once
// The audio device of the window face: plays clips through SDL2_mixer channels, every voice on
// its own channel (music layers too, so several can play together). Clips are decoded once and
// kept while the device lives. When all channels are busy, more are allocated up to a limit.
#include <memory>
#include <string>

#include "engine/IAudio.h"

namespace engine {

class MixerAudio : public IAudio {
public:
    static constexpr int kInitialChannels = 32;
    static constexpr int kMaxChannels = 128;

    // Opens the sound device; null (with `error`) when there is none.
    static std::shared_ptr<MixerAudio> Open(std::string* error = nullptr);
    ~MixerAudio() override;

    Voice Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void StopAll() override;

    int channelCount() const;

    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

private:
    MixerAudio();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

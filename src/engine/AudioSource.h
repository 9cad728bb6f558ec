#pragma once
// A sound player on an object (a music layer, an effect player, one pooled shot player). It has
// one clip that Play starts from the beginning, and takes one-shots that overlap whatever plays;
// Stop ends both. Volume (0..1) and mute apply to everything it plays, at once; a fade moves the
// volume to a target over time. Playing needs the player enabled on an active object, and
// disabling it stops its sounds, as game engines do.
#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/IAudio.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // A copy has the same clip and settings and plays nothing.
    AudioSource(const AudioSource& o)
        : Behaviour(o), clip_(o.clip_), volume_(o.volume_), mute_(o.mute_), loop_(o.loop_) {}

    const AudioClipPtr& clip() const { return clip_; }
    // The next Play uses it; what plays now goes on.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1; ends a running fade.
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool on);
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }

    // Plays the clip from its start, replacing what Play started before (one-shots go on).
    void Play();
    // Plays `clip` once at volume x volumeScale, over whatever plays.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    void Stop();
    // The clip or a one-shot is still sounding.
    bool isPlaying() const;

    // Moves the volume to `target` over `seconds` of game time (or real time), then sets it exactly.
    void FadeVolume(float target, float seconds, bool unscaledTime = false);
    bool isFading() const { return fading_; }

    // Steps the fade and forgets finished one-shots (the scene's AudioSystem calls it).
    void Advance(float dt, float unscaledDt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Effective(float scale) const;
    void ApplyVolume();
    bool DeviceIsCurrent() const;

    struct Shot {
        IAudio::Voice voice;
        float scale;
    };
    AudioClipPtr clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    std::shared_ptr<IAudio> device_;  // the device its voices play on
    IAudio::Voice main_ = 0;
    std::vector<Shot> shots_;
    bool fading_ = false;
    bool fadeUnscaled_ = false;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeElapsed_ = 0, fadeDuration_ = 0;
};

}  // namespace engine

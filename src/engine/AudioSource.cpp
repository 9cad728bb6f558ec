/*
 * Plays one main clip and any number of overlapping one-shots through the installed audio device,
 * keeping the voices it returns. Volume, mute and one-shot scale are combined in Effective, and
 * ApplyVolume pushes the result to the voices held. While enabled, the component is registered
 * with the scene's AudioSystem; Advance moves a fade along and forgets one-shots that have ended.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {

float AudioSource::Effective(float scale) const {
    float v = volume_ * scale;  // 0 x an infinite scale is NaN: it counts as silence
    // The negated test also catches NaN. A volume of 0.5 at scale 3 gives 1.5, which is cut to 1.
    return mute_ || !(v > 0) ? 0.0f : std::min(v, 1.0f);
}

bool AudioSource::DeviceIsCurrent() const { return device_ && device_ == Audio::DeviceShared(); }

void AudioSource::ApplyVolume() {
    if (!device_) return;
    if (main_) device_->SetVolume(main_, Effective(1));
    for (const auto& s : shots_) device_->SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::SetVolume(float v) {
    // An explicit volume ends a running fade, which would otherwise overwrite it on the next
    // Advance.
    fading_ = false;
    if (std::isnan(v)) return;  // a malformed setting must not poison later fades and voices
    volume_ = Mathf::Clamp01(v);
    ApplyVolume();
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Debug("audio player \"" + (gameObject() ? gameObject()->name() : std::string("?")) + "\" is disabled; Play ignored");
        return;
    }
    if (device_ && main_) device_->Stop(main_);
    // Cleared before the clip check, so Play without a clip just ends the current main sound.
    main_ = 0;
    if (!clip_) return;
    // Voices belong to the device that issued them, so Stop must end them, one-shots included,
    // before device_ is replaced.
    if (!DeviceIsCurrent()) {
        Stop();
        device_ = Audio::DeviceShared();
    }
    main_ = device_->Play(clip_, Effective(1), loop_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Debug("audio player \"" + (gameObject() ? gameObject()->name() : std::string("?")) + "\" is disabled; PlayOneShot ignored");
        return;
    }
    if (!DeviceIsCurrent()) {
        Stop();
        device_ = Audio::DeviceShared();
    }
    float scale = volumeScale > 0 ? volumeScale : 0;
    // The scale is kept with the voice so that ApplyVolume can recompute its level when the volume
    // or mute changes.
    if (IAudio::Voice v = device_->Play(clip, Effective(scale), false)) shots_.push_back({v, scale});
}

void AudioSource::Stop() {
    if (device_) {
        if (main_) device_->Stop(main_);
        for (const auto& s : shots_) device_->Stop(s.voice);
    }
    main_ = 0;
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    if (!device_) return false;
    if (main_ && device_->IsPlaying(main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [this](const Shot& s) { return device_->IsPlaying(s.voice); });
}

void AudioSource::FadeVolume(float target, float seconds, bool unscaledTime) {
    if (std::isnan(target)) return;
    target = Mathf::Clamp01(target);
    // Zero, negative and NaN durations jump straight to the target, so Advance has a positive
    // duration to divide by.
    if (!(seconds > 0)) {
        SetVolume(target);
        return;
    }
    fading_ = true;
    fadeUnscaled_ = unscaledTime;
    fadeFrom_ = volume_;
    fadeTo_ = target;
    fadeElapsed_ = 0;
    fadeDuration_ = seconds;
}

void AudioSource::Advance(float dt, float unscaledDt) {
    if (fading_) {
        fadeElapsed_ += fadeUnscaled_ ? unscaledDt : dt;
        float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
        // Fading from 1 to 0 over 2 seconds, 0.5 seconds in, t is 0.25 and the volume 0.75.
        volume_ = Mathf::LerpUnclamped(fadeFrom_, fadeTo_, t);
        if (t >= 1) {
            volume_ = fadeTo_;
            fading_ = false;
        }
        ApplyVolume();
    }
    if (device_)
        shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [this](const Shot& s) { return !device_->IsPlaying(s.voice); }),
                     shots_.end());
}

void AudioSource::OnEnable() {
    if (Scene* s = gameObject()->scene()) s->GetSystem<AudioSystem>().Add(this);
}

void AudioSource::OnDisable() {
    Stop();
    // An interrupted fade is dropped, not resumed; the volume stays where it had got to.
    fading_ = false;
    if (Scene* s = gameObject()->scene()) s->GetSystem<AudioSystem>().Remove(this);
}

void AudioSource::OnDestroy() {
    Stop();
    if (Scene* s = gameObject()->scene()) s->GetSystem<AudioSystem>().Remove(this);
}

}  // namespace engine

/*
 * Play puts each started clip in both a list of active voices and a log; questions about a voice
 * read the list, and the play counts read the log. Whether a voice still plays is worked out on
 * demand from the real-time clock, so nothing needs updating per frame. An ended voice may
 * therefore stay listed until a later Play purges it or Stop names it.
 */
#include "engine/SilentAudio.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/Time.h"

namespace engine {

IAudio::Voice SilentAudio::Play(const AudioClipPtr& clip, float volume, bool loop) {
    // 0 is never a real voice, since ids count up from 1.
    if (!clip) return 0;
    double now = Time::realtimeSinceStartup();
    // Forget the voices that have ended.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [now](const Active& a) { return !a.loop && now >= a.start + a.clip->length(); }),
                  active_.end());
    Voice v = next_++;
    float vol = Mathf::Clamp01(volume);
    active_.push_back({v, clip, now, vol, loop});
    log_.push_back({Entry::Kind::Play, clip->name(), vol, loop, v, now});
    return v;
}

const SilentAudio::Active* SilentAudio::FindPlaying(Voice voice) const {
    double now = Time::realtimeSinceStartup();
    for (const auto& a : active_)
        if (a.voice == voice) return a.loop || now < a.start + a.clip->length() ? &a : nullptr;
    return nullptr;
}

void SilentAudio::Stop(Voice voice) {
    const Active* a = FindPlaying(voice);
    // Logged before the erase, which leaves `a` dangling. A voice that has already ended is
    // dropped without a Stop entry.
    if (a) log_.push_back({Entry::Kind::Stop, a->clip->name(), a->volume, a->loop, voice, Time::realtimeSinceStartup()});
    active_.erase(std::remove_if(active_.begin(), active_.end(), [voice](const Active& x) { return x.voice == voice; }),
                  active_.end());
}

void SilentAudio::SetVolume(Voice voice, float volume) {
    for (auto& a : active_)
        if (a.voice == voice) a.volume = Mathf::Clamp01(volume);
}

bool SilentAudio::IsPlaying(Voice voice) const { return voice != 0 && FindPlaying(voice) != nullptr; }

void SilentAudio::StopAll() {
    std::vector<Voice> voices;
    // The ids are copied first because Stop erases from active_, which would break a loop over it.
    for (const auto& a : active_) voices.push_back(a.voice);
    for (Voice v : voices) Stop(v);
}

int SilentAudio::PlayCount(std::string_view clip) const {
    int n = 0;
    for (const auto& e : log_)
        if (e.kind == Entry::Kind::Play && e.clip == clip) ++n;
    return n;
}

std::vector<std::string> SilentAudio::PlayedClips() const {
    std::vector<std::string> out;
    for (const auto& e : log_)
        if (e.kind == Entry::Kind::Play) out.push_back(e.clip);
    return out;
}

float SilentAudio::VolumeOf(Voice voice) const {
    const Active* a = FindPlaying(voice);
    // -1 lies outside the clamped 0..1 range, so a silent voice is not mistaken for an ended one.
    return a ? a->volume : -1.0f;
}

int SilentAudio::playingCount() const {
    int n = 0;
    for (const auto& a : active_)
        if (FindPlaying(a.voice)) ++n;
    return n;
}

}  // namespace engine

#include "engine/AudioSystem.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/Time.h"

namespace engine {

void AudioSystem::Add(AudioSource* s) {
    if (!s) return;
    for (const auto& r : sources_)
        if (r.get() == s) return;
    sources_.emplace_back(s);
}

void AudioSystem::Remove(const AudioSource* s) {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [s](const Ref<AudioSource>& r) { return !r || r.get() == s; }),
                   sources_.end());
}

void AudioSystem::OnUpdate() {
    // A copy, as a source may end itself; kept between frames so a frame does not allocate.
    stepping_.assign(sources_.begin(), sources_.end());
    for (const auto& r : stepping_)
        if (AudioSource* s = r.get(); s && s->isActiveAndEnabled()) s->Advance(Time::deltaTime(), Time::unscaledDeltaTime());
    stepping_.clear();
}

}  // namespace engine

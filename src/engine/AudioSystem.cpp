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
    std::vector<Ref<AudioSource>> list = sources_;
    for (const auto& r : list)
        if (AudioSource* s = r.get(); s && s->isActiveAndEnabled()) s->Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

}  // namespace engine

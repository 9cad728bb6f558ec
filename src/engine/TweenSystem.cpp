#include "engine/TweenSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/TweenCore.h"

namespace engine {

TweenSystem::~TweenSystem() {
    // Handles may outlive the scene: they must not keep the callbacks' captures alive.
    for (auto& t : tweens_) t->KillSilently();
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenSystem::OnUpdate() {
    const int frame = Time::frameCount();
    const size_t n = tweens_.size();
    updating_ = true;
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        // A local reference: callbacks may add tweens (reallocating the list) or drop handles.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->alive() || t->createdFrame() == frame) continue;
        t->Advance(t->realTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    updating_ = false;
    Sweep();
}

void TweenSystem::OnSceneCleared() {
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        t->KillSilently();
    }
    Sweep();
}

int TweenSystem::ForEach(const TweenTarget* target, const std::function<void(TweenCore&)>& op) {
    int count = 0;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->alive()) continue;
        if (t->target().Expired()) {
            // Its object is gone (and another may now live at the same address).
            t->KillSilently();
            continue;
        }
        if (target && t->target().key != target->key) continue;
        ++count;
        op(*t);
    }
    return count;
}

int TweenSystem::Count(const TweenTarget* target, bool playingOnly) const {
    int count = 0;
    for (const auto& t : tweens_) {
        if (!t->alive() || t->target().Expired()) continue;
        if (target && t->target().key != target->key) continue;
        if (playingOnly && !t->IsPlaying()) continue;
        ++count;
    }
    return count;
}

void TweenSystem::Sweep() {
    if (updating_) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) { return !t->alive(); }),
                  tweens_.end());
}

}  // namespace engine

#include "engine/TweenSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/TweenCore.h"

namespace engine {

namespace {
constexpr size_t kKeptTargets = 512;
}  // namespace

TweenSystem::~TweenSystem() {
    // Handles may outlive the scene: they must not keep the callbacks' captures alive.
    for (auto& t : tweens_) t->KillSilently();
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    byTarget_[tween->target().key].push_back(tween);
    tweens_.push_back(std::move(tween));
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
    byTarget_.clear();
}

int TweenSystem::ForEach(const TweenTarget* target, const std::function<void(TweenCore&)>& op) {
    int count = 0;
    auto visit = [&](TweenCore& t) {
        if (!t.alive()) return;
        if (t.target().Expired()) {
            // Its object is gone (and another may now live at the same address).
            t.KillSilently();
            return;
        }
        ++count;
        op(t);
    };
    if (!target) {
        const size_t n = tweens_.size();
        for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
            std::shared_ptr<TweenCore> t = tweens_[i];  // op may drop the last handle
            visit(*t);
        }
        return count;
    }
    auto it = byTarget_.find(target->key);
    if (it == byTarget_.end()) return 0;
    // By index, finding the list again each time: op may add tweens (growing it) or clear the scene.
    const size_t n = it->second.size();
    for (size_t i = 0; i < n; ++i) {
        it = byTarget_.find(target->key);
        if (it == byTarget_.end() || i >= it->second.size()) break;
        std::shared_ptr<TweenCore> t = it->second[i];  // op may drop the last handle
        visit(*t);
    }
    return count;
}

int TweenSystem::Count(const TweenTarget* target, bool playingOnly) const {
    int count = 0;
    auto counts = [&](const TweenCore& t) { return t.alive() && !t.target().Expired() && (!playingOnly || t.IsPlaying()); };
    if (!target) {
        for (const auto& t : tweens_) count += counts(*t) ? 1 : 0;
        return count;
    }
    auto it = byTarget_.find(target->key);
    if (it == byTarget_.end()) return 0;
    for (const auto& t : it->second) count += counts(*t) ? 1 : 0;
    return count;
}

void TweenSystem::Sweep() {
    if (updating_) return;
    auto dead = [this](const std::shared_ptr<TweenCore>& t) {
        if (t->alive()) return false;
        if (auto it = byTarget_.find(t->target().key); it != byTarget_.end()) {
            auto& list = it->second;
            auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == t.get(); });
            if (at != list.end()) list.erase(at);
            // An emptied list stays for the target's next tween (objects are pooled and tweened
            // again); only past a few hundred targets are emptied lists given back.
            if (list.empty() && byTarget_.size() > kKeptTargets) byTarget_.erase(it);
        }
        return true;
    };
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), dead), tweens_.end());
}

}  // namespace engine

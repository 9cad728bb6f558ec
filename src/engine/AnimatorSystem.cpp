/*
 * Keeps a list of animators without duplicates and, on each update, advances the active ones by
 * the scaled or unscaled delta time that their update mode selects.
 */
#include "engine/AnimatorSystem.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Time.h"

namespace engine {

void AnimatorSystem::Add(Animator* a) {
    if (!a) return;
    for (const auto& r : animators_)
        if (r.get() == a) return;
    animators_.emplace_back(a);
}

void AnimatorSystem::Remove(const Animator* a) {
    // Empty references are swept out along with the match.
    animators_.erase(std::remove_if(animators_.begin(), animators_.end(),
                                    [a](const Ref<Animator>& r) { return !r || r.get() == a; }),
                     animators_.end());
}

void AnimatorSystem::OnUpdate() {
    // Events may add, remove or destroy animators: walk a copy.
    walk_.assign(animators_.begin(), animators_.end());
    for (const auto& r : walk_) {
        Animator* a = r.get();
        // Tested at each step, because an event fired by an earlier animator may have disabled or
        // destroyed this one.
        if (!a || !a->isActiveAndEnabled()) continue;
        float dt = a->updateMode() == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        a->Advance(dt);
    }
    walk_.clear();
}

}  // namespace engine

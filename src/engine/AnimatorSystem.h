#pragma once
// Advances the scene's enabled animators once per frame, after the components' updates and
// before their late updates, so animation events land in the same frame as the time they mark.
#include <vector>

#include "engine/Object.h"
#include "engine/SceneSystem.h"

namespace engine {

class Animator;

class AnimatorSystem : public SceneSystem {
public:
    void Add(Animator* a);
    void Remove(const Animator* a);
    size_t size() const { return animators_.size(); }
    void OnUpdate() override;
    void OnSceneCleared() override { animators_.clear(); }

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animator>> walk_;  // the frame's copy, kept to reuse its storage
};

}  // namespace engine

#pragma once
// Switches its object's animator on whenever the object is shown; the animation switches it off
// again at its end through the "OffAnimation" event.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

namespace game {

class AnimatiorController : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    // Switches the animator off (called by an animation event).
    void OffAnimation();

    // Its object's animator, taken on first use.
    engine::Ref<engine::Animator> animator;

private:
    engine::Animator* GetAnimator();
};

}  // namespace game

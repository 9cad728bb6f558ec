/*
 * Switches one object's animator on at each enable and off through a method registered by name in
 * Awake.
 */
#include "shell/AnimatiorController.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void AnimatiorController::Awake() {
    RegisterMethod("OffAnimation", [this] { OffAnimation(); });
}

void AnimatiorController::OnEnable() {
    if (engine::Animator* a = GetAnimator()) a->setEnabled(true);
}

void AnimatiorController::OffAnimation() {
    if (engine::Animator* a = GetAnimator()) a->setEnabled(false);
}

// Null when the object has no animator; the lookup is then tried again at the next call.
engine::Animator* AnimatiorController::GetAnimator() {
    if (!animator && gameObject()) animator = gameObject()->GetComponent<engine::Animator>();
    return animator.get();
}

}  // namespace game

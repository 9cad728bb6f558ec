/*
 * Adds a shrink and a spring-back to a toolkit button, after the base class has handled the
 * pointer event. Both directions go through Animate, which completes the target's earlier tweens
 * first, so two presses in a row do not fight over the scale.
 */
#include "shell/ButtonAnim.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "shell/PressAnimation.h"

namespace game {

void ButtonAnim::OnPointerDown(engine::ui::PointerEventData& data) {
    Button::OnPointerDown(data);
    ScaleDown();
}

void ButtonAnim::OnPointerUp(engine::ui::PointerEventData& data) {
    Button::OnPointerUp(data);
    ScaleUp();
}

// An empty target is filled with the button's own object and kept for later calls.
engine::GameObject* ButtonAnim::Target() {
    if (engine::GameObject* target = transformTarget.get()) return target;
    transformTarget = gameObject();
    return gameObject();
}

void ButtonAnim::ScaleDown() {
    if (!IsAnim) return;
    PressAnimation::Vibrate();
    engine::GameObject* target = Target();
    if (!target) return;
    // Read before the running tweens complete: a press during the spring-back shrinks from the
    // scale reached so far.
    const engine::Vector3 s = target->transform().localScale();
    // With the default range a scale of 1 goes to 0.95 in x and y, and z is kept.
    Animate(true, {s.x - ScaleRange.x, s.y - ScaleRange.y, s.z}, 0);
}

void ButtonAnim::ScaleUp() {
    if (!IsAnim) return;
    const auto d = static_cast<float>(defaultScale);
    // A fixed goal, not the size before the press, so repeated presses do not drift; by default it
    // takes 0.15 + 0.5 = 0.65 seconds.
    Animate(false, {d, d, d}, IncScaleDurationUp);
}

void ButtonAnim::ResetAnimated() {
    if (engine::GameObject* target = Target()) PressAnimation::CompleteTweens(*target);
}

void ButtonAnim::Animate(bool isDown, engine::Vector3 scale, float extraDuration) {
    engine::GameObject* target = Target();
    if (!target || !gameObject()) return;
    if (!RectTransform) RectTransform = gameObject()->GetComponent<engine::ui::RectTransform>();
    // Without a rectangle the height is 0 and the animation still runs.
    const float height = RectTransform ? RectTransform->rect().height : 0;
    PressAnimation::CompleteTweens(*target);
    PressAnimation::Animate(*target, transform(), height, isDown, scale, scaleDuration + extraDuration,
                            isDown ? easeDown : easeUp, AcherPovit, PressAnimation::BottomScale::YOnly);
}

}  // namespace game

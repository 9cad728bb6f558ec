/*
 * Turns a pointer press and release into scale goals that PressAnimation tweens towards. A press
 * subtracts from the scale it finds, while a release returns to the fixed `defaultScale`. Both go
 * through the private Animate, which resolves the target again each time.
 */
#include "shell/UiClickScaleAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "shell/PressAnimation.h"

namespace game {

void UiClickScaleAnimation::OnPointerDown(engine::ui::PointerEventData& /*data*/) { ScaleDown(); }

void UiClickScaleAnimation::OnPointerUp(engine::ui::PointerEventData& /*data*/) { ScaleUp(); }

void UiClickScaleAnimation::Init() {
    if (!target) target = gameObject();
}

void UiClickScaleAnimation::Init(engine::GameObject* targetObj, bool active, engine::Vector2 range, float duration) {
    target = targetObj;
    isActive = active;
    ScaleRange = range;
    scaleDuration = duration;
    // Comes after the assignments so that a null `targetObj` falls back to the component's own
    // object.
    Init();
}

void UiClickScaleAnimation::ScaleDown() {
    if (!isActive) return;
    PressAnimation::Vibrate();
    Init();
    engine::GameObject* t = target.get();
    if (!t) return;
    // Complete first, then read: every press shrinks from the scale the last tween was heading to.
    PressAnimation::CompleteTweens(*t);
    const engine::Vector3 s = t->transform().localScale();
    // With scale 1 and the default range the goal is 0.95. A press during the spring back gets
    // 0.95 again, because that tween is first completed to 1.
    Animate(true, {s.x - ScaleRange.x, s.y - ScaleRange.y, s.z}, 0);
}

void UiClickScaleAnimation::ScaleUp() {
    if (!isActive) return;
    const auto d = static_cast<float>(defaultScale);
    // By default 0.1 + 0.5 = 0.6 seconds.
    Animate(false, {d, d, d}, IncScaleDurationUp);
}

void UiClickScaleAnimation::Animate(bool isDown, engine::Vector3 scale, float extraDuration) {
    Init();
    engine::GameObject* t = target.get();
    if (!t || !gameObject()) return;
    if (!RectTransform) RectTransform = gameObject()->GetComponent<engine::ui::RectTransform>();
    const float height = RectTransform ? RectTransform->rect().height : 0;
    PressAnimation::Animate(*t, transform(), height, isDown, scale, scaleDuration + extraDuration,
                            isDown ? easeDown : easeUp, AcherPovit, PressAnimation::BottomScale::Whole);
}

}  // namespace game

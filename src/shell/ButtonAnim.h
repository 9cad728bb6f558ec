#pragma once
// A toolkit button that shrinks while pressed and springs back when released, with a short
// vibration on the press. The scaled object is `transformTarget` (its own object when empty);
// `AcherPovit` says which edge stays in place.
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "shell/AcherPovit.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace game {

class ButtonAnim : public engine::ui::Button {
public:
    // The button's own handling, then the shrink (ScaleDown) or the spring-back (ScaleUp).
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

    // Vibrates and shrinks by `ScaleRange` from the scale reached so far (when `IsAnim`).
    void ScaleDown();
    // Springs back to `defaultScale` over `scaleDuration` + `IncScaleDurationUp` (when `IsAnim`).
    void ScaleUp();
    // Completes and removes every running tween of the target.
    void ResetAnimated();

    bool IsAnim = true;
    engine::Ref<engine::GameObject> transformTarget;
    float scaleDuration = 0.15f;
    float IncScaleDurationUp = 0.5f;
    engine::Vector2 ScaleRange{0.05f, 0.05f};
    game::AcherPovit AcherPovit = game::AcherPovit::Center;
    engine::Ease easeDown = engine::Ease::OutQuad;
    engine::Ease easeUp = engine::Ease::OutElastic;
    int defaultScale = 1;
    // The button's own rectangle, taken on first use (its height places the bottom edge).
    engine::Ref<engine::ui::RectTransform> RectTransform;

private:
    engine::GameObject* Target();
    void Animate(bool isDown, engine::Vector3 scale, float extraDuration);
};

}  // namespace game

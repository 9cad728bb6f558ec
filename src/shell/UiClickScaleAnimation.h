#pragma once
// The press animation as a component of its own, for objects that are not ButtonAnim buttons: it
// takes the pointer's press and release on its object, shrinks `target` (its own object when
// empty) with a short vibration and springs it back, anchored by `AcherPovit`.
#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "shell/AcherPovit.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace game {

class UiClickScaleAnimation : public engine::Behaviour,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler {
public:
    void Start() override { Init(); }
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

    // Resolves `target` (its own object when empty).
    void Init();
    // Sets the target, the switch, the shrink and the press duration.
    void Init(engine::GameObject* targetObj, bool active, engine::Vector2 range, float duration);

    // Completes the target's running tweens, then vibrates and shrinks by `ScaleRange` (when
    // `isActive`).
    void ScaleDown();
    // Springs back to `defaultScale` over `scaleDuration` + `IncScaleDurationUp` (when `isActive`).
    void ScaleUp();

    bool isActive = true;
    float scaleDuration = 0.1f;
    float IncScaleDurationUp = 0.5f;
    engine::Vector2 ScaleRange{0.05f, 0.05f};
    int defaultScale = 1;
    engine::Ref<engine::GameObject> target;
    game::AcherPovit AcherPovit = game::AcherPovit::Center;
    engine::Ease easeDown = engine::Ease::OutQuad;
    engine::Ease easeUp = engine::Ease::OutElastic;
    // Its own rectangle, taken on first use (its height places the bottom edge).
    engine::Ref<engine::ui::RectTransform> RectTransform;

private:
    void Animate(bool isDown, engine::Vector3 scale, float extraDuration);
};

}  // namespace game

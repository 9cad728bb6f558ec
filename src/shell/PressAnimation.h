#pragma once
// The shared steps of the press animations (ButtonAnim, UiClickScaleAnimation): the short
// vibration of a press, completing a target's running tweens, and the shrink or spring-back
// tweens by anchor.
#include "engine/Ease.h"
#include "engine/Math.h"
#include "shell/AcherPovit.h"

namespace engine {
class GameObject;
class Transform;
}

namespace game {

class PressAnimation {
public:
    // How the bottom anchor scales the target: the y scale alone, or the whole scale.
    enum class BottomScale { YOnly, Whole };

    // The press vibration: 50 ms at amplitude 150, 100 ms on devices without amplitude control.
    static void Vibrate();
    // Completes and removes every running tween of the target's transform.
    static void CompleteTweens(engine::GameObject& target);
    // Tweens `target` to `scale` over `duration` with `ease`, by `anchor`: Top, Left and Right do
    // nothing; None and Center tween the scale; Bottom keeps the bottom edge in place while it
    // scales, moving the target's local y from the local y and y scale of the component's own
    // transform `self` and its rectangle's height.
    static void Animate(engine::GameObject& target, const engine::Transform& self, float selfHeight, bool isDown,
                        engine::Vector3 scale, float duration, engine::Ease ease, AcherPovit anchor,
                        BottomScale bottomScale);
};

}  // namespace game

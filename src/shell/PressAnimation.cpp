/*
 * Runs the vibration and tweens that a press or release needs, holding no state of its own: each
 * call works from the transforms it is given.
 */
#include "shell/PressAnimation.h"

#include "data/ExtensionMethodsUi.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"

namespace game {

void PressAnimation::Vibrate() { ExtensionMethods::Vibrate(50, 150, 100); }

// Completing puts the tweened values at their ends, so the next animation does not start from a
// half-finished position or scale.
void PressAnimation::CompleteTweens(engine::GameObject& target) { engine::Tweens::Kill(target.transform(), true); }

void PressAnimation::Animate(engine::GameObject& target, const engine::Transform& self, float selfHeight, bool isDown,
                             engine::Vector3 scale, float duration, engine::Ease ease, AcherPovit anchor,
                             BottomScale bottomScale) {
    engine::Transform& t = target.transform();
    switch (anchor) {
        case AcherPovit::Top:
        case AcherPovit::Left:
        case AcherPovit::Right:
            return;
        case AcherPovit::None:
        case AcherPovit::Center:
            engine::DOScale(t, scale, duration).SetEase(ease);
            return;
        case AcherPovit::Bottom: {
            // Half the height change is the shift that holds the bottom edge of a centre-pivoted
            // rectangle. With height 100 and scale 0.9, a press moves y from 0 to -5; the release
            // reads -5 and 0.9 and returns to 0.
            const float y = isDown ? self.localPosition().y + (scale.y - 1) * selfHeight * 0.5f
                                   : self.localPosition().y - (self.localScale().y - 1) * selfHeight * 0.5f;
            engine::DOLocalMoveY(t, y, duration).SetEase(ease);
            if (bottomScale == BottomScale::YOnly)
                engine::DOScaleY(t, scale.y, duration).SetEase(ease);
            else
                engine::DOScale(t, scale, duration).SetEase(ease);
            return;
        }
    }
}

}  // namespace game

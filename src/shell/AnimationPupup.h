#pragma once
// Pops a popup (or a card) in: from `startSize` at once to `endSize` over `duration`. Runs when
// the object is shown if `isAuto`; card widgets call ScaleAnimation() themselves.
#include "engine/Behaviour.h"
#include "engine/Ease.h"

namespace game {

class AnimationPupup : public engine::Behaviour {
public:
    void OnEnable() override {
        if (isAuto) ScaleAnimation();
    }

    // Pauses the object's tweens, sets the scale to `startSize` and tweens it to `endSize`.
    void ScaleAnimation();

    bool isAuto = true;
    float endSize = 1;
    float startSize = 0.8f;
    float duration = 0.25f;
    engine::Ease animEase = engine::Ease::OutBack;
};

}  // namespace game

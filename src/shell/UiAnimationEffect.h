#pragma once
// A looping UI effect on its own object; the Scale type breathes the object's scale to a drawn
// point around it and back, `animRepeatCount` times (-1: for ever). Rotate and Shake do nothing.
#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Tween.h"
#include "shell/AnimationType.h"

namespace game {

class UiAnimationEffect : public engine::Behaviour {
public:
    void OnEnable() override { CheckActive(); }

    // Scaling() when `isActive` and the type is Scale.
    void CheckActive();
    // Sets every field, then CheckActive().
    void Init(bool active, AnimationType type, float duration, float range, int repeat, engine::Ease ease);
    // Scaling() for the Scale type, whatever `isActive` says.
    void PlayAnimation();
    // Tweens the scale to x and y drawn within `animRange` of the current ones (z 0) over
    // `animDurationInSecond`, looping back and forth. A new loop replaces the one this component
    // started before.
    void Scaling();

    bool isActive = true;
    AnimationType animType = AnimationType::Scale;
    float animDurationInSecond = 0.8f;
    float animRange = 0.05f;
    int animRepeatCount = -1;
    engine::Ease animEaseType = engine::Ease::InOutSine;

private:
    engine::Tween tween_;
};

}  // namespace game

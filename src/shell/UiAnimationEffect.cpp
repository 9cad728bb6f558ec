/*
 * Runs a back-and-forth scale tween towards a random size near the current one. Init stores the
 * settings and plays only when active, while PlayAnimation plays whatever isActive says.
 */
#include "shell/UiAnimationEffect.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"

namespace game {

void UiAnimationEffect::CheckActive() {
    if (isActive && animType == AnimationType::Scale) Scaling();
}

void UiAnimationEffect::Init(bool active, AnimationType type, float duration, float range, int repeat,
                             engine::Ease ease) {
    isActive = active;
    animType = type;
    animDurationInSecond = duration;
    animRange = range;
    animRepeatCount = repeat;
    animEaseType = ease;
    CheckActive();
}

void UiAnimationEffect::PlayAnimation() {
    if (animType == AnimationType::Scale) Scaling();
}

void UiAnimationEffect::Scaling() {
    if (!gameObject()) return;
    engine::Transform& t = transform();
    // The range is centred on the scale at this moment, so a restart during a tween works from the
    // size reached so far. With scale 1 and animRange 0.1, x and y are drawn separately between
    // 0.9 and 1.1.
    const engine::Vector3 s = t.localScale();
    const float x = engine::Random::Range(s.x - animRange, s.x + animRange);
    const float y = engine::Random::Range(s.y - animRange, s.y + animRange);
    // An endless loop left running under a new one would only pile up: the newest one is seen.
    tween_.Kill();
    tween_ = engine::DOScale(t, {x, y, 0}, animDurationInSecond)
                 .SetEase(animEaseType)
                 .SetLoops(animRepeatCount, engine::LoopType::Yoyo);
}

}  // namespace game

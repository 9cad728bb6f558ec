/*
 * Replaces whatever tween runs on the object with one uniform scale pop.
 */
#include "shell/AnimationPupup.h"

#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"

namespace game {

void AnimationPupup::ScaleAnimation() {
    engine::Transform& t = transform();
    engine::Tweens::Pause(t);
    // With the defaults the object jumps to 0.8, then grows to 1.
    t.SetLocalScale({startSize, startSize, startSize});
    engine::DOScale(t, endSize, duration).SetEase(animEase);
}

}  // namespace game

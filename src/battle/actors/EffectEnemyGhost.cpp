/*
 * Plays a chain in which each tween's completion starts the next: swell, shrink, fly, hide, 0.5 +
 * 0.5 + 1 = 2 seconds in all. The turn is made once, before the chain starts, from the position
 * the ghost has then.
 */
#include "battle/actors/EffectEnemyGhost.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TweenTransform.h"

namespace game {

void EffectEnemyGhost::Init(engine::Vector3 target) {
    targetPos = target;
    RotateToTarget();
    if (gameObject()) gameObject()->SetActive(true);
    MoveToTarget();
}

void EffectEnemyGhost::RotateToTarget() {
    engine::Vector3 at = transform().position();
    // 57.29578 turns radians into degrees: a target one unit straight above gives atan2(1, 0),
    // about 1.5708, and so 90 degrees.
    float angle = std::atan2(targetPos.y - at.y, targetPos.x - at.x) * 57.29578f;
    transform().SetEulerAngles({0, 0, angle});
}

void EffectEnemyGhost::MoveToTarget() {
    // The callbacks hold a Ref instead of this, so the chain just ends if the ghost is destroyed
    // between steps.
    engine::Ref<EffectEnemyGhost> self(this);
    auto fly = [self] {
        if (EffectEnemyGhost* ghost = self.get())
            engine::DOMove(ghost->transform(), ghost->targetPos, kFlySeconds).OnComplete([self] {
                if (EffectEnemyGhost* done = self.get()) done->DeActive();
            });
    };
    engine::DOScale(transform(), kSwellScale, kSwellSeconds).OnComplete([self, fly] {
        if (EffectEnemyGhost* ghost = self.get())
            engine::DOScale(ghost->transform(), 1.0f, kSwellSeconds).OnComplete(fly);
    });
}

void EffectEnemyGhost::DeActive() {
    if (gameObject()) gameObject()->SetActive(false);
}

}  // namespace game

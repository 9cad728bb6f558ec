#include "battle/actors/EffectEnemyGhost.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/TweenTransform.h"

namespace game {

void EffectEnemyGhost::Init(engine::Vector3 target) {
    targetPos = target;
    RotateToTarget();
    if (gameObject()) gameObject()->SetActive(true);
    MoveToTarget();
}

void EffectEnemyGhost::RotateToTarget() {
    engine::Vector3 p = transform().position();
    float angle = std::atan2(targetPos.y - p.y, targetPos.x - p.x) * 57.29578f;
    transform().SetEulerAngles({0, 0, angle});
}

void EffectEnemyGhost::MoveToTarget() {
    engine::DOScale(transform(), 1.1f, 0.5f).OnComplete([this] {
        engine::DOScale(transform(), 1.0f, 0.5f).OnComplete([this] {
            engine::DOMove(transform(), targetPos, 1).OnComplete([this] { DeActive(); });
        });
    });
}

void EffectEnemyGhost::DeActive() {
    if (gameObject() && gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace game

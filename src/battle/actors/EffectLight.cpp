#include "battle/actors/EffectLight.h"

#include "engine/GameObject.h"
#include "engine/TweenTransform.h"

namespace game {

void EffectLight::Init(game::EffectType kind) {
    Effect::Init(kind);
    AnimDefult();
}

void EffectLight::AnimDefult() {
    engine::DORotate(transform(), {0, 0, 0}, Duration * 1.2f).From(engine::Vector3{0, 0, -20}).SetEase(engine::Ease::OutElastic);
    engine::DOScale(transform(), 1.0f, Duration / 3).From(1.15f);
}

}  // namespace game

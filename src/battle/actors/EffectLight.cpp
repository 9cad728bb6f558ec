/*
 * Starts a lightning flash in a fixed order: the base show, then the tint, then the tweens. The
 * tint reads the EffectType member rather than the argument, so it relies on the base Init having
 * run.
 */
#include "battle/actors/EffectLight.h"

#include "data/EnumText.h"
#include "engine/Ease.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenTransform.h"
#include "shell/ColorCtrl.h"

namespace game {

void EffectLight::Init(game::EffectType kind) {
    Effect::Init(kind);
    FixColor();
    AnimDefult();
}

void EffectLight::FixColor() {
    if (!colorCtrl) colorCtrl = ColorCtrl::Instance;
    colorKey_.assign("EffectLight_");
    colorKey_ += EnumText::Name(EffectType);
    Color32 c = colorCtrl ? colorCtrl->GetColor(colorKey_) : Color32{};
    if (engine::SpriteRenderer* r = Background.get()) r->SetColor(c.ToColor());
}

// With a Duration of 0.3 the twist takes 0.36 s and the pop 0.1 s.
void EffectLight::AnimDefult() {
    engine::DORotate(transform(), {0, 0, 0}, Duration * 1.2f)
        .From(engine::Vector3{0, 0, kStartAngle})
        .SetEase(engine::Ease::OutElastic);
    engine::DOScale(transform(), 1.0f, Duration / 3).From(kStartScale);
}

}  // namespace game

#pragma once
// The chain-lightning flash each enemy carries: shown by a lightning hit in the colour of the
// kind that fired ("EffectLight_<kind>" of the theme colours), with a small twist and pop.
#include <string>

#include "battle/actors/Effect.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ColorCtrl;

class EffectLight : public Effect {
public:
    EffectLight() { colorKey_.reserve(32); }
    static constexpr float kStartAngle = -20;
    static constexpr float kStartScale = 1.15f;

    // The base show, then the kind's colour and the twist-and-pop.
    void Init(game::EffectType kind) override;
    // Paints `Background` with the kind's theme colour (white when the table has none).
    void FixColor();
    // Rotation from -20 degrees about z to 0 over 1.2 x Duration (elastic), scale from 1.15 to 1
    // over Duration / 3.
    void AnimDefult();
    void AnimLightningMage() { AnimDefult(); }
    void AnimTesla() { AnimDefult(); }

    engine::Ref<engine::SpriteRenderer> Background;
    // Taken from the scene's instance on first use.
    engine::Ref<ColorCtrl> colorCtrl;

private:
    std::string colorKey_;  // "EffectLight_<kind>", kept between flashes
};

}  // namespace game

#pragma once
// The chain-lightning flash each enemy carries: shown by a delayed lightning hit, with a short
// twist and settle.
#include "battle/actors/Effect.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class EffectLight : public Effect {
public:
    void Init(game::EffectType kind) override;
    // The twist (from -20 degrees) and the settle (from scale 1.15) of the flash.
    void AnimDefult();

    engine::Ref<engine::SpriteRenderer> Background;
};

}  // namespace game

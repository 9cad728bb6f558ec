#pragma once
// Base of a timed effect on an enemy: shown by Init for `Duration` seconds, then hidden.
#include "battle/actors/EffectType.h"
#include "engine/Behaviour.h"

namespace game {

class Effect : public engine::Behaviour {
public:
    // Registers EndEffect for the delayed call.
    void Awake() override;
    // Shows the effect of that kind and hides it after `Duration` seconds of game time.
    virtual void Init(game::EffectType kind);
    void EndEffect();

    bool CanEffect = true;  // hidden, free to show
    float Duration = 0.3f;
    game::EffectType EffectType = game::EffectType::Tesla;
};

}  // namespace game

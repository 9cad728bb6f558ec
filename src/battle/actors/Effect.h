#pragma once
// Base of a timed effect on an enemy: shown by Init for `Duration` seconds of game time, then
// hidden again. `CanEffect` is true while it is hidden.
#include "battle/actors/EffectType.h"
#include "engine/Behaviour.h"

namespace game {

class Effect : public engine::Behaviour {
public:
    static constexpr const char* kEndEffect = "EndEffect";

    // The end is registered as the effect is made (a copy registers its own at its first show):
    // effects are pooled parts of enemies shown again and again.
    Effect();

    // Shows the effect as `kind` and schedules its end after `Duration` (a second show does not
    // move the end of the first).
    virtual void Init(game::EffectType kind);
    // Hides it.
    void EndEffect();

    bool CanEffect = true;
    float Duration = 0.35f;
    game::EffectType EffectType = game::EffectType::Tesla;
};

}  // namespace game

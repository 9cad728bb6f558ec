/*
 * A show activates the object and schedules the end by name; the end hides it and sets CanEffect
 * again. The name needs a registered method before Invoke uses it, hence the check in Init.
 */
#include "battle/actors/Effect.h"

#include "engine/GameObject.h"

namespace game {

Effect::Effect() { RegisterMethod(kEndEffect, [this] { EndEffect(); }); }

void Effect::Init(game::EffectType kind) {
    if (!HasMethod(kEndEffect)) RegisterMethod(kEndEffect, [this] { EndEffect(); });
    EffectType = kind;
    if (gameObject()) gameObject()->SetActive(true);
    CanEffect = false;
    Invoke(kEndEffect, Duration);
}

void Effect::EndEffect() {
    if (gameObject()) gameObject()->SetActive(false);
    CanEffect = true;
}

}  // namespace game

#include "battle/actors/Effect.h"

#include "engine/GameObject.h"

namespace game {

void Effect::Awake() { RegisterMethod("EndEffect", [this] { EndEffect(); }); }

void Effect::Init(game::EffectType kind) {
    EffectType = kind;
    if (gameObject()) gameObject()->SetActive(true);
    CanEffect = false;
    CancelInvoke("EndEffect");
    Invoke("EndEffect", Duration);
}

void Effect::EndEffect() {
    CancelInvoke("EndEffect");
    if (gameObject() && gameObject()->activeSelf()) gameObject()->SetActive(false);
    CanEffect = true;
}

}  // namespace game

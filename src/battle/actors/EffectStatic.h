#pragma once
// A cell effect that stays shown until its cell switches it off (states such as sleep or stun).
#include "battle/actors/EffectGamePlay.h"
#include "engine/GameObject.h"

namespace game {

class EffectStatic : public EffectGamePlay {
public:
    void Init() {
        if (gameObject() && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    }
};

}  // namespace game

#pragma once
// A test scene of the counting label: AnimationText counts txtCoin from Current to
// Current + IncCoin in 1 s with the chosen ease, then adds IncCoin to Current.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class Test_AnimationText : public engine::Behaviour {
public:
    void AnimationText();

    engine::Ref<engine::ui::Label> txtCoin;
    int32_t Current = 0;
    int32_t IncCoin = 100;
    engine::Ease Ease = engine::Ease::OutQuad;
};

}  // namespace game

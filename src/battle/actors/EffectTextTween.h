#pragma once
// The rising mana text (a mana glyph and the amount at 150 %). Two shows within 0.2 s of real time
// merge into one text with the sum.
#include <cstdint>

#include "battle/actors/EffectGamePlay.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class WorldText;
}

namespace game {

class EffectTextTween : public EffectGamePlay {
public:
    // Shows `mana` rising from the position's height.
    void Init(int32_t mana, engine::Vector2 position);

    engine::Ref<engine::WorldText> txtMana;
    int32_t lastMana = 0;
    float lastTime = 0;
};

}  // namespace game

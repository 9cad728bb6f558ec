#pragma once
// The rising mana text: shows "+mana" with the mana glyph, rises half a unit in a second and hides.
// Gains shown on the same text within 0.2 s of real time are merged into one number, and the rise
// starts again.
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
    // Real seconds within which a second gain is added to the text still rising.
    static constexpr float kMergeWindow = 0.2f;

    // Shows `mana` rising from the height of `position` (x and z of the text stay where they are).
    void Init(int32_t mana, engine::Vector2 position);

    // The label (the first text under the object when the scene leaves it empty).
    engine::Ref<engine::WorldText> txtMana;
    int32_t lastMana = 0;
    float lastTime = 0;  // real time of the last show
};

}  // namespace game

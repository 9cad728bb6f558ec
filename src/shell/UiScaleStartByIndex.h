#pragma once
// Pops a list item in when it is shown: from `minScale` to `maxScale`, later (or slower) the
// further down its siblings it stands, so a list appears one item after another.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace game {

class UiScaleStartByIndex : public engine::Behaviour {
public:
    // With `isActive`: completes the last pop and pops in again; without it: at full size.
    void OnEnable() override;
    // Back to `minScale`.
    void OnDisable() override;

    // Sets the delay mode, the start scale and the two durations (card lists pop with delays).
    void Init(bool delay, engine::Vector3 min, float defaultDuration, float extraDuration);

    float fixScaleDefaultDuration = 0.4f;
    float fixScaleExtraDuration = 0.09f;
    engine::Vector3 minScale{0.1f, 0.1f, 0.1f};
    engine::Vector3 maxScale{1, 1, 1};
    bool isActive = true;
    // The running pop.
    engine::Tween tween;
    // True: every item pops over the default duration after the extra duration times its index;
    // false: at once, over the default duration plus the extra times its index.
    bool isDelay = false;
};

}  // namespace game

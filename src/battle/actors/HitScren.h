#pragma once
// One side's full-screen damage flash: translucent red fading out over 1 s when the side loses a
// heart and still has some. A new flash during one starts again from full red.
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace game {

class HitScren : public engine::Behaviour {
public:
    static constexpr float kAlpha = 140.0f / 255.0f;
    static constexpr float kDuration = 1.0f;

    // Plays the flash (from the start when one runs).
    void Init();
    // Ends the flash at once and hides it.
    void Stop();
    // Fades the flash out, then hides it.
    engine::Routine ColorHit();

    // The running flash, or none.
    engine::Coroutine colorHit;
};

}  // namespace game

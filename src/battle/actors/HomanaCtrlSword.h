#pragma once
// The sword gauge on a Zealot unit: slides its blade out along -x in proportion to an amount
// (0 to 1 of its travel `max`).
#include "engine/Behaviour.h"

namespace game {

class HomanaCtrlSword : public engine::Behaviour {
public:
    // Moves the gauge to `amount` of its travel (clamped to 0..1) over `seconds`; a move still
    // running is not stopped.
    void SetHomana(float amount, float seconds);
    void SetHomana(float amount) { SetHomana(amount, duration); }
    // Back to 0 in 0.05 s.
    void Defult() { SetHomana(0, 0.05f); }

    float max = 0.25f;       // full travel in local units
    float duration = 0.1f;   // seconds per move
};

}  // namespace game

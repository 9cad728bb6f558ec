#pragma once
// The sleep clock a boss throws at a unit of its side: it flies to the unit, pulses on the way and
// puts the unit to sleep when it lands (if the unit still stands), then hides. Taken from a pool.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace game {

class Unit;

class Clock : public engine::Behaviour {
public:
    // Shows the clock and flies it to `target` in `time` seconds; the unit sleeps on arrival.
    void init(float time, Unit* target);
    // Puts the unit to sleep when it exists and is not destroyed.
    void SleepUnit(Unit* unit);

    float duration = 0;  // half of the flight

private:
    engine::Routine Fly(engine::Ref<Unit> target);
};

}  // namespace game

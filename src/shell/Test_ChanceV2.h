#pragma once
// A test scene of the probability dice: 3 s after it is enabled it rolls the chance 0.1 `count`
// times with each of the three dice and logs every result.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace game {

class Test_ChanceV2 : public engine::Behaviour {
public:
    void OnEnable() override;

    int32_t count = 1000;
    float chance = 0.1f;
    // Successes of the last run, per die: ChanceV2::Dice, Chance::Dice, ChanceV2::DiceV1.
    int32_t good = 0, shet = 0, dice = 0;
    bool done = false;

private:
    engine::Routine Roll();
};

}  // namespace game

#pragma once
// The attack-animation timing of a unit kind at one merge level: the speed range, the moment the
// attack starts and the default speed.
#include <cstdint>

#include "data/ICheck.h"
#include "data/JsonNode.h"

namespace game {

class BaseAnimAttack : public ICheck<int> {
public:
    BaseAnimAttack() = default;
    // "lvlMerge" (integer), "min", "max", "startAttack", "speed"; absent or unreadable = 0.
    explicit BaseAnimAttack(const JsonNode& js);

    bool Check(int _lvl) const override { return lvlMerge == _lvl; }
    float GetStartedAttack() const { return startAttack; }
    float GetDefultSpeed() const { return speed; }
    // `_speed` limited to the range: min when at or below it, else max when at or above it.
    float GetChangedSpeed(float _speed) const {
        if (_speed <= min) return min;
        if (_speed >= max) return max;
        return _speed;
    }

    int32_t lvlMerge = 0;
    float min = 0;
    float max = 0;
    float startAttack = 0;
    float speed = 0;
};

}  // namespace game

#pragma once
// One enemy kind's entry of a wave: its kind, health at the wave's start, kill mana, seconds
// between two launches and the health ramp (amounts and waits, each used cyclically).
#include <cstdint>
#include <vector>

#include "battle/actors/EnemyType.h"
#include "data/JsonNode.h"

namespace game {

class EnemyWave {
public:
    EnemyWave() = default;
    // DataError when "type" is missing or names no member (the wave table stops loading there).
    explicit EnemyWave(const JsonNode& js);

    EnemyType Type() const { return _type; }
    int32_t StartHealth() const { return _startHealth; }
    int32_t Mana() const { return _mana; }
    float TimePlant() const { return _timePlant; }
    const std::vector<int32_t>& IncAmountHealth() const { return _incAmountHealth; }
    const std::vector<int32_t>& NextStepTimeIncHealth() const { return _nextStepTimeIncHealth; }

    EnemyType _type = EnemyType::common;
    int32_t _startHealth = 0;
    int32_t _mana = 0;
    float _timePlant = 0.5f;
    std::vector<int32_t> _incAmountHealth;
    std::vector<int32_t> _nextStepTimeIncHealth;
};

}  // namespace game

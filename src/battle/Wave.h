#pragma once
// One wave of the wave table: its number, the boss's base health and kill mana, the seconds its
// enemies come for, a list of launch delays kept with the wave (the cycle does not use it) and
// one entry per enemy kind.
#include <cstdint>
#include <vector>

#include "battle/EnemyWave.h"
#include "battle/actors/EnemyType.h"
#include "data/JsonNode.h"

namespace game {

class Wave {
public:
    Wave() = default;
    // Missing numbers read as 0, missing lists as empty. DataError when an entry's "type" is
    // missing or names no enemy kind.
    explicit Wave(const JsonNode& js);

    int32_t Index() const { return _index; }
    int32_t Health() const { return _health; }
    int32_t Mana() const { return _mana; }
    int32_t TimeLength() const { return _timeLength; }
    const std::vector<float>& DelayForNextPlant() const { return _delayForNextPlant; }
    const std::vector<game::EnemyWave>& EnemyWave() const { return enemyWave; }
    // The first entry of that kind, or null.
    const game::EnemyWave* GetEnemyWave(EnemyType type) const;

    int32_t _index = 0;
    int32_t _health = 0;
    int32_t _mana = 0;
    int32_t _timeLength = 0;
    std::vector<float> _delayForNextPlant;
    std::vector<game::EnemyWave> enemyWave;
};

}  // namespace game

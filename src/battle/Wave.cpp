/*
 * Builds a wave from its JSON node, keeping delays and enemy entries in their listed order, and
 * finds an entry by enemy kind.
 */
#include "battle/Wave.h"

#include "data/ExtensionMethods.h"

namespace game {

Wave::Wave(const JsonNode& js) {
    _index = ExtensionMethods::GetJsonValue(js["index"], int32_t{0});
    _health = ExtensionMethods::GetJsonValue(js["health"], int32_t{0});
    _mana = ExtensionMethods::GetJsonValue(js["mana"], int32_t{0});
    _timeLength = ExtensionMethods::GetJsonValue(js["timeLength"], int32_t{0});
    const JsonNode delays = js["delayForNextPlant"];
    for (size_t i = 0; i < delays.Count(); ++i)
        _delayForNextPlant.push_back(ExtensionMethods::GetJsonValue(delays[i], 0.0f));
    const JsonNode entries = js["enemyWave"];
    for (size_t i = 0; i < entries.Count(); ++i) enemyWave.emplace_back(entries[i]);
}

// The pointer goes into the wave's own vector, so it holds only while the wave lives and enemyWave
// is not changed.
const game::EnemyWave* Wave::GetEnemyWave(EnemyType type) const {
    for (const game::EnemyWave& entry : enemyWave)
        if (entry.Type() == type) return &entry;
    return nullptr;
}

}  // namespace game

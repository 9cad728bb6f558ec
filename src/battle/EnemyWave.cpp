/*
 * Builds one wave entry from its JSON node; only the kind is mandatory, and the other fields have
 * defaults to fall back on.
 */
#include "battle/EnemyWave.h"

#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"

namespace game {

EnemyWave::EnemyWave(const JsonNode& js) {
    const JsonNode type = js["type"];
    if (type.IsNull()) throw DataError("wave entry without \"type\"");
    _type = EnumText::Parse<EnemyType>(type.Text());
    _startHealth = ExtensionMethods::GetJsonValue(js["startHealth"], int32_t{0});
    _mana = ExtensionMethods::GetJsonValue(js["mana"], int32_t{0});
    _timePlant = ExtensionMethods::GetJsonValue(js["timePlant"], 0.5f);
    // The default is an empty ramp, so code cycling through it must check the size first.
    _incAmountHealth = ExtensionMethods::GetJsonValue(js["incAmountHealth"], std::vector<int32_t>{});
    _nextStepTimeIncHealth = ExtensionMethods::GetJsonValue(js["nextStepTimeIncHealth"], std::vector<int32_t>{});
}

}  // namespace game

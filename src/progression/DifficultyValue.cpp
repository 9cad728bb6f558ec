/*
 * Reads a difficulty's target range from JSON, draws a random target from it and writes the range
 * back under the same keys.
 */
#include "progression/DifficultyValue.h"

#include <climits>

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Random.h"

namespace game {

DifficultyValue::DifficultyValue(const JsonNode& js)
    : min(ExtensionMethods::GetJsonValue(js["min"], 0)),
      max(ExtensionMethods::GetJsonValue(js["max"], 0)),
      difficulty(ExtensionMethods::ToEnum(ExtensionMethods::GetJsonValue(js["difficulty"], ""), Difficulty::easy)) {}

int32_t DifficultyValue::GetRandomValue() const {
    if (min >= max) return min;
    // A range of 3 to 5 calls Range(3, 6) and yields 3, 4 or 5. At INT_MAX adding one would
    // overflow, so that value itself is never drawn.
    return engine::Random::Range(min, max == INT_MAX ? max : max + 1);  // the upper bound is exclusive
}

engine::Json DifficultyValue::ToJson() const {
    engine::Json js = engine::Json::MakeObject();
    js.Set("min", min);
    js.Set("max", max);
    js.Set("difficulty", EnumText::Name(difficulty));
    return js;
}

}  // namespace game

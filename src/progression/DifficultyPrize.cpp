/*
 * Builds one difficulty's prize set from JSON, keeping the prize lines in array order; a missing
 * or non-array "prizes" leaves the set empty.
 */
#include "progression/DifficultyPrize.h"

#include "data/ExtensionMethods.h"

namespace game {

DifficultyPrize::DifficultyPrize(const JsonNode& js)
    : Difficulty(ExtensionMethods::ToEnum(ExtensionMethods::GetJsonValue(js["difficulty"], ""), game::Difficulty::easy)) {
    JsonNode prizes = js["prizes"];
    if (!prizes.IsArray()) return;
    for (size_t i = 0; i < prizes.Count(); ++i) Prize.push_back(ExtensionMethods::CreateInstance<game::Prize>(prizes[i]));
}

}  // namespace game

/*
 * Builds an arena record from JSON, scalar fields and unlocks first, then one reward step per
 * array entry.
 */
#include "progression/ArenaStepData.h"

#include "data/ExtensionMethods.h"

namespace game {

ArenaStepData::ArenaStepData(const JsonNode& js)
    : Index(ExtensionMethods::GetJsonValue(js["index"], 0)),
      NeedCup(ExtensionMethods::GetJsonValue(js["needCup"], 0)),
      NameArena(ExtensionMethods::GetJsonValue(js["nameArena"], "")),
      Unlock(js["unlock"]) {
    JsonNode steps = js["step"];
    // A missing or non-array value leaves Step empty; the other fields are already set.
    if (!steps.IsArray()) return;
    Step.reserve(steps.Count());
    for (size_t i = 0; i < steps.Count(); ++i) Step.emplace_back(steps[i]);
}

}  // namespace game

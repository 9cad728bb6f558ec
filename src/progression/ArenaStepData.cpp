#include "progression/ArenaStepData.h"

#include "data/ExtensionMethods.h"

namespace game {

ArenaStepData::ArenaStepData(const JsonNode& js)
    : Index(ExtensionMethods::GetJsonValue(js["index"], 0)),
      NeedCup(ExtensionMethods::GetJsonValue(js["needCup"], 0)),
      NameArena(ExtensionMethods::GetJsonValue(js["nameArena"], "")) {}

}  // namespace game

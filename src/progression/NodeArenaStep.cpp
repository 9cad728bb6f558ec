#include "progression/NodeArenaStep.h"

#include "data/ExtensionMethods.h"

namespace game {

NodeArenaStep::NodeArenaStep(const JsonNode& js)
    : Index(ExtensionMethods::GetJsonValue(js["index"], 0)), NeedCup(ExtensionMethods::GetJsonValue(js["needCup"], 0)) {
    JsonNode prizes = js["prizes"];
    if (!prizes.IsArray()) return;
    PrizeCollection.reserve(prizes.Count());
    for (size_t i = 0; i < prizes.Count(); ++i) PrizeCollection.emplace_back(prizes[i]);
}

}  // namespace game

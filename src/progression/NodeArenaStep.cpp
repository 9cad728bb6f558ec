/*
 * Builds one reward step from its JSON node, passing the number it has just read to the prize
 * reader as a log label.
 */
#include "progression/NodeArenaStep.h"

#include "data/ExtensionMethods.h"
#include "progression/PrizeLines.h"

namespace game {

NodeArenaStep::NodeArenaStep(const JsonNode& js)
    : Index(ExtensionMethods::GetJsonValue(js["index"], 0)),
      NeedCup(ExtensionMethods::GetJsonValue(js["needCup"], 0)),
      PrizeCollection(PrizeLines::Read(js["prizes"], "arenaV3 reward step " + std::to_string(Index))) {}

}  // namespace game

/*
 * Builds one league step from its JSON node; Index is declared before PrizeCollection, so the
 * prize reader's log label can already use it.
 */
#include "progression/NodeArenaLeagueStep.h"

#include "data/ExtensionMethods.h"
#include "progression/PrizeLines.h"

namespace game {

NodeArenaLeagueStep::NodeArenaLeagueStep(const JsonNode& js)
    : Index(ExtensionMethods::GetJsonValue(js["index"], 0)),
      CanSave(ExtensionMethods::GetJsonValue(js["canSave"], false)),
      PrizeCollection(PrizeLines::Read(js["prizes"], "arenaV3 league step " + std::to_string(Index))) {}

}  // namespace game

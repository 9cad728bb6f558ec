/*
 * Builds one step of the league table from its JSON node; League is stored as read, without a
 * check that such a league exists.
 */
#include "progression/NodeLeagueStep.h"

#include <string>

#include "data/ExtensionMethods.h"
#include "progression/PrizeLines.h"

namespace game {

NodeLeagueStep::NodeLeagueStep(const JsonNode& js)
    : Index(ExtensionMethods::GetJsonValue(js["index"], 0)),
      League(ExtensionMethods::GetJsonValue(js["league"], 0)),
      CanSave(ExtensionMethods::GetJsonValue(js["canSave"], false)),
      PrizeCollection(PrizeLines::Read(js["prizes"], "leagueV2 step " + std::to_string(Index))) {}

}  // namespace game

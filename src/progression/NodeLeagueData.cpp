/*
 * Builds one league from its JSON node; Index is set first because the label given to the prize
 * reader contains it.
 */
#include "progression/NodeLeagueData.h"

#include <string>

#include "data/ExtensionMethods.h"
#include "progression/PrizeLines.h"

namespace game {

NodeLeagueData::NodeLeagueData(const JsonNode& js)
    : Index(ExtensionMethods::GetJsonValue(js["index"], 0)),
      EnterPrizeCollection(PrizeLines::Read(js["enterPrize"], "leagueV2 league " + std::to_string(Index))) {}

}  // namespace game

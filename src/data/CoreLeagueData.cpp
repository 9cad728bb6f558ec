/*
 * Fills a league record straight from JSON in the initializer list, so it needs no later loading
 * step.
 */
#include "data/CoreLeagueData.h"

#include "data/ExtensionMethods.h"

namespace game {

CoreLeagueData::CoreLeagueData(const JsonNode& js)
    : Index(ExtensionMethods::GetJsonValue(js["Index"], 0)),
      Name(ExtensionMethods::GetJsonValue(js["Name"], "")),
      Icon(ExtensionMethods::GetJsonValue(js["Icon"], "")) {}

}  // namespace game

/*
 * Reads an arena entry field by field, each with its own default, so a missing key leaves the
 * others intact.
 */
#include "data/CoreArenaData.h"

#include "data/ExtensionMethods.h"

namespace game {

CoreArenaData::CoreArenaData(const JsonNode& js)
    : Index(ExtensionMethods::GetJsonValue(js["Index"], 0)),
      Name(ExtensionMethods::GetJsonValue(js["Name"], "")),
      Icon(ExtensionMethods::GetJsonValue(js["Icon"], "")) {}

}  // namespace game

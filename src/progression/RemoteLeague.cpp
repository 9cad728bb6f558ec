/*
 * Turns the "seasion" node of the remote configuration into season settings, passing each member's
 * current value as the fallback for its key; when there is no RemoteConfig instance, FromConfig
 * returns the plain defaults without reading any JSON.
 */
#include "progression/RemoteLeague.h"

#include "backend/RemoteConfig.h"
#include "data/ExtensionMethods.h"

namespace game {

RemoteLeague::RemoteLeague(const JsonNode& js) {
    Id = ExtensionMethods::GetJsonValue(js["id"], Id);
    Name = ExtensionMethods::GetJsonValue(js["name"], Name);
    StartUnix = ExtensionMethods::GetJsonValue(js["startUnix"], StartUnix);
    NextSeasionUnix = ExtensionMethods::GetJsonValue(js["nextSeasionUnix"], NextSeasionUnix);
    LenDay = ExtensionMethods::GetJsonValue(js["lenDay"], LenDay);
    IsActive = ExtensionMethods::GetJsonValue(js["active"], IsActive);
}

RemoteLeague RemoteLeague::FromConfig() {
    return RemoteConfig::ins ? RemoteLeague(RemoteConfig::ins->FindConfigJson("seasion")) : RemoteLeague();
}

}  // namespace game

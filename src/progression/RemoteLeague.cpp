#include "progression/RemoteLeague.h"

#include "backend/RemoteConfig.h"
#include "data/ExtensionMethods.h"

namespace game {

RemoteLeague::RemoteLeague(const JsonNode& js)
    : Id(ExtensionMethods::GetJsonValue(js["id"], int32_t{0})),
      Name(ExtensionMethods::GetJsonValue(js["name"], std::string("Thornwake"))),
      StartUnix(ExtensionMethods::GetJsonValue(js["startUnix"], int32_t{0})),
      NextSeasionUnix(ExtensionMethods::GetJsonValue(js["nextSeasionUnix"], int32_t{0})),
      LenDay(ExtensionMethods::GetJsonValue(js["lenDay"], int32_t{0})),
      IsActive(ExtensionMethods::GetJsonValue(js["active"], false)) {}

RemoteLeague RemoteLeague::FromConfig() {
    return RemoteConfig::ins ? RemoteLeague(RemoteConfig::ins->FindConfigJson(KEY)) : RemoteLeague();
}

}  // namespace game

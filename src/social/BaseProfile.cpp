#include "social/BaseProfile.h"

#include "data/ExtensionMethods.h"

namespace game {

BaseProfile::BaseProfile(const JsonNode& json)
    : Nam(ExtensionMethods::GetJsonValue(json["nam"], "")),
      Level(ExtensionMethods::GetJsonValue(json["level"], int32_t{0})),
      CountKill(ExtensionMethods::GetJsonValue(json["KZD_KillLeaderBoard"], int32_t{0})) {}

}  // namespace game

/*
 * Reads the settings of the damage term; each missing member falls back separately to the same
 * default as in the header.
 */
#include "ai/DPS.h"

#include "data/ExtensionMethods.h"

namespace game {

DPS::DPS(const JsonNode& js)
    : factor(ExtensionMethods::GetJsonValue(js["factor"], int32_t{53})),
      minDif(ExtensionMethods::GetJsonValue(js["minDif"], 0.5f)),
      minFactor(ExtensionMethods::GetJsonValue(js["minFactor"], int32_t{10})),
      minClamp(ExtensionMethods::GetJsonValue(js["minClamp"], 0.5f)),
      maxClamp(ExtensionMethods::GetJsonValue(js["maxClamp"], 2.0f)) {}

}  // namespace game

/*
 * Reads the merge desirability settings, each missing member taking the header's default.
 */
#include "ai/Desirability.h"

#include "data/ExtensionMethods.h"

namespace game {

Desirability::Desirability(const JsonNode& js)
    : factor(ExtensionMethods::GetJsonValue(js["factor"], 53.0f)),
      disiblityMerge(ExtensionMethods::GetJsonValue(js["disiblityMerge"], 1.0f)) {}

}  // namespace game

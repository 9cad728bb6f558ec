/*
 * Reads one dialog record from JSON. A record without a step number gets -1, so lookups for real
 * steps pass it by.
 */
#include "tutorial/Tutorial.h"

#include "data/ExtensionMethods.h"

namespace game {

Tutorial::Tutorial(const JsonNode& node)
    : dialog(ExtensionMethods::GetJsonValue(node["dialog"], std::string())),
      descriptionDialog(ExtensionMethods::GetJsonValue(node["description"], std::string())),
      step(ExtensionMethods::GetJsonValue(node["step"], int32_t{-1})) {}

}  // namespace game

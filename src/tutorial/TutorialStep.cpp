/*
 * Reads one banner record from JSON, with -1 as the number when none is given.
 */
#include "tutorial/TutorialStep.h"

#include "data/ExtensionMethods.h"

namespace game {

TutorialStep::TutorialStep(const JsonNode& node)
    : step(ExtensionMethods::GetJsonValue(node["step"], int32_t{-1})),
      strDescription(ExtensionMethods::GetJsonValue(node["description"], std::string())) {}

}  // namespace game

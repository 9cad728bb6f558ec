/*
 * Parses each field from its own node's text, so one unreadable number falls back to 0 while the
 * others keep the values given for them.
 */
#include "data/BaseAnimAttack.h"

#include "data/ExtensionMethods.h"

namespace game {

BaseAnimAttack::BaseAnimAttack(const JsonNode& js)
    : lvlMerge(ExtensionMethods::ParseInt(js["lvlMerge"].Text()).value_or(0)),
      min(ExtensionMethods::ParseFloat(js["min"].Text()).value_or(0.0f)),
      max(ExtensionMethods::ParseFloat(js["max"].Text()).value_or(0.0f)),
      startAttack(ExtensionMethods::ParseFloat(js["startAttack"].Text()).value_or(0.0f)),
      speed(ExtensionMethods::ParseFloat(js["speed"].Text()).value_or(0.0f)) {}

}  // namespace game

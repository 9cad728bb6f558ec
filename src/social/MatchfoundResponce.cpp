/*
 * Turns the JSON of a match offer into its two text fields during construction.
 */
#include "social/MatchfoundResponce.h"

#include "data/ExtensionMethods.h"

namespace game {

MatchfoundResponce::MatchfoundResponce(const JsonNode& json)
    : status(ExtensionMethods::GetJsonValue(json["status"], "")), matchid(ExtensionMethods::GetJsonValue(json["matchId"], "")) {}

}  // namespace game

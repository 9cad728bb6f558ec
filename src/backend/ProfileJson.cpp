/*
 * Reads single profile values from their text, with two separate fallbacks: the caller's default
 * stands in for an absent key, and a fixed zero for a number that is present but unreadable.
 */
#include "backend/ProfileJson.h"

#include "engine/Log.h"

namespace game {

// With a default of 5, an absent key gives 5 but a key holding "abc" gives 0.
int32_t ProfileJson::Int(const JsonNode& node, int32_t def) {
    if (!node.Exists()) return def;
    return ExtensionMethods::ParseInt(node.Text()).value_or(0);
}

bool ProfileJson::Bool(const JsonNode& node, bool def) {
    if (!node.Exists()) return def;
    return ExtensionMethods::ParseBool(node.Text());
}

float ProfileJson::Float(const JsonNode& node, float def) {
    if (!node.Exists()) return def;
    return ExtensionMethods::ParseFloat(node.Text()).value_or(0.0f);
}

std::string ProfileJson::Text(const JsonNode& node, const std::string& def) {
    if (!node.Exists()) return def;
    std::string_view t = node.Text();
    // An empty object's text is treated like an empty string, so neither replaces the default.
    if (t.empty() || t == "{}") return def;
    return std::string(t);
}

std::string ProfileJson::Text(const JsonNode& node) { return std::string(node.Text()); }

void ProfileJson::LogEnumParse(std::string_view text) { engine::Log::Error("Enum Parse: " + std::string(text)); }

}  // namespace game

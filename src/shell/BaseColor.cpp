/*
 * Reads a colour entry from JSON and compares its key with lower-case text.
 */
#include "shell/BaseColor.h"

#include <algorithm>

#include "data/ExtensionMethods.h"
#include "engine/StringUtil.h"

namespace game {

namespace {
// Clamped before the cast, which would wrap 300 to 44.
uint8_t Channel(const JsonNode& node) {
    return static_cast<uint8_t>(std::clamp(ExtensionMethods::GetJsonValue(node, int32_t{255}), 0, 255));
}
}  // namespace

BaseColor::BaseColor(const JsonNode& node) : key(ExtensionMethods::GetJsonValue(node["key"], "")) {
    JsonNode c = node["Color"];
    Color = {Channel(c["r"]), Channel(c["g"]), Channel(c["b"]), Channel(c["a"])};
}

// Equal sizes keep the index valid in both texts. Only the stored key is folded: "Red" matches
// "red", not "RED".
bool BaseColor::IsCheck(std::string_view lowerKey) const {
    if (key.size() != lowerKey.size()) return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (engine::AsciiLower(key[i]) != lowerKey[i]) return false;
    return true;
}

}  // namespace game

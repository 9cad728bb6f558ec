#pragma once
// One entry of the theme colour table: a key and its colour.
#include <string>
#include <string_view>

#include "data/JsonNode.h"
#include "shell/Color32.h"

namespace game {

class BaseColor {
public:
    BaseColor() = default;
    BaseColor(std::string k, Color32 c) : Color(c), key(std::move(k)) {}
    // {"key": text, "Color": {"r": 0..255, "g": .., "b": .., "a": ..}}; a missing channel is 255,
    // a channel out of range is clamped.
    explicit BaseColor(const JsonNode& node);

    // True when the key, lower-cased, equals `lowerKey`.
    bool IsCheck(std::string_view lowerKey) const;

    Color32 Color;
    std::string key;
};

}  // namespace game

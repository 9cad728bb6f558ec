#pragma once
// One entry of the shortcut table of the bot's rule codes: an abbreviation and the full text it
// stands for.
#include <string>
#include <string_view>

#include "data/ICheck.h"
#include "data/JsonNode.h"

namespace game {

class ShortcutData : public ICheck<std::string_view> {
public:
    ShortcutData() = default;
    ShortcutData(std::string shortcut, std::string key) : shortcut(std::move(shortcut)), key(std::move(key)) {}
    // Reads {"shortcut": text, "key": text}; a missing field reads as the empty text.
    explicit ShortcutData(const JsonNode& js);

    // Whether this entry's abbreviation is the text.
    bool Check(std::string_view value) const override { return shortcut == value; }
    const std::string& GetValue() const { return key; }

    std::string shortcut;
    std::string key;
};

}  // namespace game

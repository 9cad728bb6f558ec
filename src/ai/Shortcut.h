#pragma once
// The shortcut table of the bot's rule codes: abbreviations in table order, the first entry of an
// abbreviation winning.
#include <string_view>
#include <vector>

#include "ai/IGeyValue.h"
#include "ai/ShortcutData.h"
#include "data/ICheck.h"
#include "data/JsonNode.h"

namespace game {

class Shortcut : public IGeyValue<std::string_view>, public ICheck<std::string_view> {
public:
    Shortcut() = default;
    // Reads a JSON array of {"shortcut", "key"} objects in order; anything else gives no entries.
    explicit Shortcut(const JsonNode& js);

    // The key of the first entry with that abbreviation, else the text itself (never nothing).
    std::optional<std::string> GetValue(std::string_view shortcut) const override;
    // Whether an entry has that abbreviation.
    bool Check(std::string_view shortcut) const override;

    std::vector<ShortcutData> shortcut;
};

}  // namespace game

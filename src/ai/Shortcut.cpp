/*
 * Looks abbreviations up by a linear scan in table order, so the earlier of two entries with the
 * same shortcut answers.
 */
#include "ai/Shortcut.h"

namespace game {

Shortcut::Shortcut(const JsonNode& js) {
    if (!js.IsArray()) return;
    for (size_t i = 0; i < js.Count(); ++i) shortcut.emplace_back(js[i]);
}

std::optional<std::string> Shortcut::GetValue(std::string_view text) const {
    for (const ShortcutData& entry : shortcut)
        if (entry.Check(text)) return entry.GetValue();
    // The result alone doesn't show whether the text was listed; Check does.
    return std::string(text);
}

bool Shortcut::Check(std::string_view text) const {
    for (const ShortcutData& entry : shortcut)
        if (entry.Check(text)) return true;
    return false;
}

}  // namespace game

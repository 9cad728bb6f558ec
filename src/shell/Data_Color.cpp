/*
 * Reads the theme colours from a JSON asset into a list and answers a key by scanning that list
 * from the front. Loading and lookup both fall back to a default value, so a caller needs no
 * failure path of its own.
 */
#include "shell/Data_Color.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/StringUtil.h"

namespace game {

Data_Color::Data_Color(const JsonNode& node) {
    JsonNode list = node["data"];
    for (size_t i = 0; i < list.Count(); ++i)
        if (JsonNode entry = list[i]; entry.IsObject()) data.emplace_back(entry);
}

std::shared_ptr<Data_Color> Data_Color::LoadShipped() {
    std::string error;
    auto js = engine::Assets::LoadJson(kAsset, &error);
    if (!js) {
        engine::Log::Error("Data_Color: " + error);
        return std::make_shared<Data_Color>();
    }
    return std::make_shared<Data_Color>(JsonNode(*js));
}

Color32 Data_Color::GetColor(std::string_view key) const {
    // Compared letter by letter, ignoring case, with no lowered copy: effects ask every frame.
    auto same = [key](std::string_view entryKey) {
        // Must come first: the loop indexes both texts up to the key's length. It also keeps "red"
        // from matching "redDark".
        if (entryKey.size() != key.size()) return false;
        for (size_t i = 0; i < key.size(); ++i)
            if (engine::AsciiLower(entryKey[i]) != engine::AsciiLower(key[i])) return false;
        return true;
    };
    for (const BaseColor& entry : data)
        if (same(entry.key)) return entry.Color;
    return {};
}

}  // namespace game

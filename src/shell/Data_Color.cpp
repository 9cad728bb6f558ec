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
    std::string lower(key);
    for (char& c : lower) c = engine::AsciiLower(c);
    for (const BaseColor& entry : data)
        if (entry.IsCheck(lower)) return entry.Color;
    return {};
}

}  // namespace game

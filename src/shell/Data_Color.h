#pragma once
// The theme colour table, a data asset shipped with the client: colours by key, looked up without
// regard to case; the first of two equal keys counts.
#include <memory>
#include <string_view>
#include <vector>

#include "data/JsonNode.h"
#include "shell/BaseColor.h"

namespace game {

class Data_Color {
public:
    static constexpr const char* kAsset = "data/Data_Color.json";

    Data_Color() = default;
    // {"data": [entry, ...]}; entries that are not objects are skipped.
    explicit Data_Color(const JsonNode& node);
    // The shipped table; an empty one (every key white) when the asset is unreadable, with an error.
    static std::shared_ptr<Data_Color> LoadShipped();

    // The colour of the first entry of that key; opaque white when none has it.
    Color32 GetColor(std::string_view key) const;

    std::vector<BaseColor> data;
};

}  // namespace game

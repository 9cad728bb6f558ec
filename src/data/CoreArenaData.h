#pragma once
// One arena's designer entry: its number, display name and icon (a value record of the interface
// data; the icon is a picture address).
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class CoreArenaData {
public:
    CoreArenaData() = default;
    // Reads {"Index", "Name", "Icon"}; missing keys give 0 and empty texts.
    explicit CoreArenaData(const JsonNode& js);

    int32_t Index = 0;
    std::string Name;
    std::string Icon;
};

}  // namespace game

#pragma once
// One league's designer entry: its number, display name and icon (a value record of the interface
// data; the icon is a picture address).
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class CoreLeagueData {
public:
    CoreLeagueData() = default;
    // Reads {"Index", "Name", "Icon"}; missing keys give 0 and empty texts.
    explicit CoreLeagueData(const JsonNode& js);

    int32_t Index = 0;
    std::string Name;
    std::string Icon;
};

}  // namespace game

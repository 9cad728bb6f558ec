#pragma once
// Designer colour of inactive items (a value record of the interface data).
#include "data/JsonNode.h"
#include "engine/Math.h"

namespace game {

class CoreGrayColor {
public:
    CoreGrayColor() = default;
    // Reads {"DeActiveColor": "#RRGGBB" or "#RRGGBBAA"}; a missing or malformed text keeps grey.
    explicit CoreGrayColor(const JsonNode& js);

    engine::Color DeActiveColor{0.55f, 0.55f, 0.55f, 1.0f};
};

}  // namespace game

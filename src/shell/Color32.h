#pragma once
// A colour of four 8-bit channels, as the theme colour table stores it.
#include <cstdint>

#include "engine/Math.h"

namespace game {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color32&) const = default;
    // Each channel divided by 255.
    constexpr engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace game

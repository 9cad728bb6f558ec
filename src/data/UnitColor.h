#pragma once
// The two colours of a unit card's frame: the background and the border, read from texts of
// three whole numbers 0..255 separated by commas ("255,0,0" is red). Card views and board units
// tint the merge-level sprites with BG and Border.
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/JsonNode.h"
#include "engine/Math.h"

namespace game {

class UnitColor {
public:
    // Both colours (0, 0, 0, 0).
    UnitColor() = default;
    // "bgColor" (absent: opaque white) and "borderColor". Without "borderColor" the error log line
    // "UnitColor" is written, the background goes back to opaque white and the border stays
    // (0, 0, 0, 0). A colour text with fewer than three parts, or a part that is no whole number
    // 0..255, raises DataError.
    explicit UnitColor(const JsonNode& js);

    // The bytes of a comma-separated text, every part a whole number 0..255 (surrounding white
    // space allowed); DataError otherwise.
    static std::vector<uint8_t> GetColor(std::string_view color);

    // Quantised to 8 bits per channel (clamped to 0..1, x 255, rounded half to even, / 255).
    engine::Color BG() const { return Quantise(_bgRGB); }
    engine::Color Border() const { return Quantise(_borderRGB); }

    engine::Color _bgRGB{0, 0, 0, 0};
    engine::Color _borderRGB{0, 0, 0, 0};

private:
    static engine::Color FromText(std::string_view text);
    static engine::Color Quantise(const engine::Color& c);
};

}  // namespace game
